#pragma once

#include "game/Game.h"

#include <deque>

namespace Tovak {

class NarrationManager;

NAMED_ENUM(NarratorEmotion, HAPPY, SAD, ANGRY);

// Marks the narrator's object.
class NarrationCharacter : public Component {};

// The narrator's portrait and box. A press anywhere completes the line that is typing, or else moves on. Only the
// manager hands it lines: callers ask the manager, which keeps each request waiting until the box is free.
class NarrationDialogueHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialise(Ref<NarrationManager> manager);

    // Opens the box, and replaces the lines that were left.
    void AddDialogue(const std::vector<std::string>& dialogues, NarratorEmotion narratorEmotion);

    // Closing tells the manager that the narration is over.
    void ShowDialogueBox();
    void HideDialogueBox();

    // The first types the next line, or closes the box after the last.
    void CheckQueue();
    void SkipDialogue();
    void AnimateShowText(std::string_view text);

    // Both show the portrait of the current emotion. Anger has none.
    void Animator_Talk();
    void Animator_Idle() { Animator_Talk(); }

    // The typewriter has begun a line, and has shown all of it.
    void TxtEvt_OnDialogueStart();
    void TxtEvt_OnDialogueEnd();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleFingerDown();
    void SetOpen(bool isOpen);

    float m_TypeWritesSpeed = 1;
    Ref<Label> m_Text;
    Ref<Typewriter> m_TextAnimator;
    Ref<GameObject> m_DialogueHolder;
    Ref<GameObject> m_GirlSetupHolder;
    Ref<GameObject> m_RawImageHolder;
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_NarratorHappy;
    Ref<GameObject> m_NarratorSad;

    Ref<NarrationManager> m_Manager;
    std::deque<std::string> m_DialogueQueue;
    NarratorEmotion m_CurrentEmotion = NarratorEmotion::HAPPY;
    bool m_IsActive = false;
    bool m_IsSpeaking = false;
    bool m_CanMoveToNextDialogue = false;
};

} // namespace Tovak
