/*
 * Types the lines of a narration into a box, one at a time, and lets finger presses drive it.
 * AddDialogue opens the box, fills the queue and asks CheckQueue for the first line. The signals
 * of the typewriter, which Initialise connects, keep the two flags by which a press skips the line
 * or goes on to the next. When the queue is empty, CheckQueue closes the box and the manager is
 * told.
 */
#include "game/tutorials/onboarding/narration/NarrationDialogueHandler.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"

namespace Tovak {

REGISTER_CLASS(NarrationCharacter);
REGISTER_CLASS(NarrationDialogueHandler);

namespace {

constexpr float k_PopSeconds = 0.15f;
constexpr float k_BoxDelay = 0.1f;

void PopIn(Ref<GameObject> object, float delay) {
    // A tween still running on the object would set its scale as well, against the new one.
    Tween::Kill(object);
    object->SetLocalScale(Vec3(0));
    Tween::Scale(object, 1, k_PopSeconds).Ease(Ease::OutBack).Delay(delay);
}

} // namespace

void NarrationDialogueHandler::Describe(Fields& fields) {
    fields("m_TypeWritesSpeed", m_TypeWritesSpeed);
    fields.Required("m_Text", m_Text);
    fields.Required("m_TextAnimator", m_TextAnimator);
    fields.Required("m_DialogueHolder", m_DialogueHolder);
    fields.Required("m_GirlSetupHolder", m_GirlSetupHolder);
    fields.Required("m_RawImageHolder", m_RawImageHolder);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_NarratorHappy", m_NarratorHappy);
    fields.Required("m_NarratorSad", m_NarratorSad);
}

void NarrationDialogueHandler::Initialise(Ref<NarrationManager> manager) {
    m_Manager = manager;
    m_TextAnimator->SetSpeed(m_TypeWritesSpeed);
    m_TextAnimator->OnStarted.Connect(this, &NarrationDialogueHandler::TxtEvt_OnDialogueStart);
    m_TextAnimator->OnShown.Connect(this, &NarrationDialogueHandler::TxtEvt_OnDialogueEnd);
}

void NarrationDialogueHandler::OnEnable() {
    // The manager switches this object off between narrations, so presses count only during one.
    Input::Get().OnFingerDown.Connect(this, [this](const Finger&) { HandleFingerDown(); });
}

void NarrationDialogueHandler::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this);
}

void NarrationDialogueHandler::HandleFingerDown() {
    if (!m_IsActive)
        return;
    if (m_IsSpeaking)
        SkipDialogue();
    if (m_CanMoveToNextDialogue)
        CheckQueue();
}

void NarrationDialogueHandler::AddDialogue(const std::vector<std::string>& dialogues, NarratorEmotion narratorEmotion) {
    // Set before the first line is typed, because Animator_Talk picks the portrait by it when the
    // typewriter starts.
    m_CurrentEmotion = narratorEmotion;
    ShowDialogueBox();
    m_DialogueQueue.assign(dialogues.begin(), dialogues.end());
    CheckQueue();
}

void NarrationDialogueHandler::ShowDialogueBox() {
    // A box that is already open does not pop in again, and goes on with the new lines.
    if (m_IsActive)
        return;
    // Otherwise the last line of the narration before could show until the typewriter begins.
    m_Text->SetText("");
    SetOpen(true);
    PopIn(m_RawImageHolder, 0);
    PopIn(m_DialogueHolder, k_BoxDelay);
}

void NarrationDialogueHandler::HideDialogueBox() {
    // The box has to be closed first. EndDialogues may start the next request at once, and
    // ShowDialogueBox would then take the box for open and return, and closing it afterwards would
    // hide the new narration.
    SetOpen(false);
    m_Manager->EndDialogues();
}

void NarrationDialogueHandler::SetOpen(bool isOpen) {
    m_IsActive = isOpen;
    m_Canvas->SetEnabled(isOpen);
    m_Canvas->Object().SetActive(isOpen);
    for (const Ref<GameObject>& part : {m_GirlSetupHolder, m_RawImageHolder, m_DialogueHolder})
        part->SetActive(isOpen);
}

void NarrationDialogueHandler::CheckQueue() {
    // AddDialogue with no lines gets here too: the box opens and closes within the same call, and
    // the manager still hears of the end.
    if (m_DialogueQueue.empty()) {
        HideDialogueBox();
        return;
    }
    const std::string line = std::move(m_DialogueQueue.front());
    m_DialogueQueue.pop_front();
    AnimateShowText(line);
}

void NarrationDialogueHandler::SkipDialogue() {
    m_IsSpeaking = false;
    m_TextAnimator->Skip();
}

void NarrationDialogueHandler::AnimateShowText(std::string_view text) {
    m_TextAnimator->ShowText(text);
}

void NarrationDialogueHandler::Animator_Talk() {
    m_NarratorHappy->SetActive(m_CurrentEmotion == NarratorEmotion::HAPPY);
    m_NarratorSad->SetActive(m_CurrentEmotion == NarratorEmotion::SAD);
}

void NarrationDialogueHandler::TxtEvt_OnDialogueStart() {
    m_IsSpeaking = true;
    // Until the whole line has been shown, a press can complete it but not move past it.
    m_CanMoveToNextDialogue = false;
    Animator_Talk();
}

void NarrationDialogueHandler::TxtEvt_OnDialogueEnd() {
    m_IsSpeaking = false;
    m_CanMoveToNextDialogue = true;
}

} // namespace Tovak
