#pragma once

#include "game/sdk/core/IManager.h"
#include "game/tutorials/onboarding/narration/NarrationDialogueHandler.h"

namespace Tovak {

// Either kind is narrated in the same way.
NAMED_ENUM(NarrationType, Instructions, NPC_Conversation);

// Has the narrator speak. Requests are narrated one after another, and each is called back when its box has closed.
//
//     TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, lines, HAPPY, {this, &Step::End});
class NarrationManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // The second first replaces, in the caller's own list, each line whose key has a translation.
    void CreateInstructionsNarration(NarrationType narrationType, std::vector<std::string> dialogues,
                                     NarratorEmotion narratorEmotion, Action callback);
    void CreateInstructionsNarration(NarrationType narrationType, std::vector<std::string>& dialogues,
                                     const std::vector<std::string>& dialoguesLocalizedKeys,
                                     NarratorEmotion narratorEmotion, Action callback);

    bool IsNarrating() const { return m_DialogueHandler->Object().IsActive(); }

    // The handler reports that its box has closed.
    void EndDialogues();

protected:
    void OnDestroy() override;

private:
    struct Request {
        std::vector<std::string> Dialogues;
        NarratorEmotion Emotion = NarratorEmotion::HAPPY;
        Action Callback;
    };

    void StartNextRequest();
    void StartDialogues(const std::vector<std::string>& dialogues, NarratorEmotion narratorEmotion);

    Ref<NarrationDialogueHandler> m_DialogueHandler;

    std::deque<Request> m_WaitingRequests;
    Action m_ActionCallback;
};

} // namespace Tovak
