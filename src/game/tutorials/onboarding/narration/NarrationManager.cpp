/*
 * Keeps requests for narration in a queue and plays them one at a time through the dialogue
 * handler. A request is queued first, and StartNextRequest takes the one at the front if no
 * narration is running. When the handler closes its box it calls EndDialogues, which runs the
 * callback of the finished request and starts the next.
 */
#include "game/tutorials/onboarding/narration/NarrationManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"

namespace Tovak {

REGISTER_CLASS(NarrationManager);

void NarrationManager::Describe(Fields& fields) {
    fields.Required("m_DialogueHandler", m_DialogueHandler);
}

void NarrationManager::OnAwake() {
    m_DialogueHandler->Initialise(this);
    m_DialogueHandler->Object().SetActive(false);
    TovakSDK::RegisterGameManagerComponent(this);
}

void NarrationManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void NarrationManager::CreateInstructionsNarration(NarrationType, std::vector<std::string> dialogues,
                                                   NarratorEmotion narratorEmotion, Action callback) {
    m_WaitingRequests.push_back({std::move(dialogues), narratorEmotion, std::move(callback)});
    StartNextRequest();
}

void NarrationManager::CreateInstructionsNarration(NarrationType narrationType, std::vector<std::string>& dialogues,
                                                   const std::vector<std::string>& dialoguesLocalizedKeys,
                                                   NarratorEmotion narratorEmotion, Action callback) {
    // Translates in place, so the caller's lines change too. With 3 lines and 2 keys the third
    // line keeps its text, and keys beyond the last line are ignored.
    for (std::size_t i = 0; i < std::min(dialogues.size(), dialoguesLocalizedKeys.size()); ++i)
        dialogues[i] = TovakSDK::Localization->GetTextOrDefault(dialoguesLocalizedKeys[i], dialogues[i]);
    CreateInstructionsNarration(narrationType, dialogues, narratorEmotion, std::move(callback));
}

void NarrationManager::StartNextRequest() {
    // A request that comes during a narration stays in the queue until EndDialogues calls this
    // again.
    if (IsNarrating() || m_WaitingRequests.empty())
        return;
    const Request request = std::move(m_WaitingRequests.front());
    m_WaitingRequests.pop_front();
    // Set before the dialogues start, because a request without lines ends within StartDialogues
    // and its callback is run there.
    m_ActionCallback = request.Callback;
    StartDialogues(request.Dialogues, request.Emotion);
}

void NarrationManager::StartDialogues(const std::vector<std::string>& dialogues, NarratorEmotion narratorEmotion) {
    m_DialogueHandler->Object().SetActive(true);
    m_DialogueHandler->AddDialogue(dialogues, narratorEmotion);
}

// The handler goes first, because the callback may ask for another narration.
void NarrationManager::EndDialogues() {
    m_DialogueHandler->Object().SetActive(false);
    // The member is emptied before the call, so a narration that the callback starts can store its
    // own callback there.
    std::exchange(m_ActionCallback, {})();
    StartNextRequest();
}

} // namespace Tovak
