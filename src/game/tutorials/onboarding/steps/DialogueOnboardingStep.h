#pragma once

#include "game/tutorials/onboarding/narration/NarrationDialogueHandler.h"
#include "game/tutorials/onboarding/steps/OnboardingStep.h"

namespace Tovak {

// A line is spoken as written when its key has no translation.
struct DialogueStepConfig : IOnboardinStepConfig {
    std::vector<std::string> Dialogues;
    std::vector<std::string> Dialogues_Localized_Keys;
    Tovak::NarratorEmotion NarratorEmotion = Tovak::NarratorEmotion::HAPPY;

    void Describe(Fields& fields);
};

// The narrator speaks, until the player has tapped the last line away. A condition that comes back while the lines are
// spoken, such as coins spent and earned again, asks for nothing more: the lines are spoken once a step.
class DialogueOnboardingStep : public ConfiguredStep<DialogueStepConfig> {
public:
    void OnConditionMet() override;
    void OnConditionNotMet() override {}
    bool IsComplete() override { return m_AreDialoguesComplete; }
    void Callback() override { OnCompleted(); }

private:
    void Prepare() override {
        m_AreDialoguesComplete = false;
        m_IsNarrationAsked = false;
    }

    bool m_AreDialoguesComplete = false;
    bool m_IsNarrationAsked = false;
};

} // namespace Tovak
