#pragma once

#include "game/progression/boosts/PowerUp.h"
#include "game/tutorials/onboarding/steps/OnboardingStep.h"

namespace Tovak {

struct StackedRVStepConfig : IOnboardinStepConfig {
    PowerUp powerUp = PowerUp::NONE;
    TutorialType OnboardingType = TutorialType::Tap;
    StackedRVUIType ButtonType = StackedRVUIType::IngressBtn;

    void Describe(Fields& fields);
};

// Points at a boost's menu button until its popup is open, or at the popup's button until it is pressed.
class StackedRVStep : public ConfiguredStep<StackedRVStepConfig> {
public:
    void OnConditionMet() override { ShowHintAfter(k_HintDelay, m_Config.OnboardingType, k_HoldToStock); }
    bool IsComplete() override;

    void OnPressed() { m_IsPressed = true; }

private:
    void Prepare() override;

    bool m_IsPressed = false;
};

} // namespace Tovak
