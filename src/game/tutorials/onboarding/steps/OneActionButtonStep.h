#pragma once

#include "game/tutorials/onboarding/steps/OnboardingStep.h"

namespace Tovak {

NAMED_ENUM(OneActionButtonOBType, OpenPoint, PanelButton);

struct OneActionButtonStepConfig : IOnboardinStepConfig {
    std::string stationID;
    OneActionButtonOBType oneActionButtonOBType = OneActionButtonOBType::OpenPoint;
    TutorialType OnboardingType = TutorialType::Tap;

    void Describe(Fields& fields);
};

// Points at a goods zone's warehouse until its one-action panel is open, or at that panel's button until it is pressed.
class OneActionButtonStep : public ConfiguredStep<OneActionButtonStepConfig> {
public:
    void OnConditionMet() override { ShowHintAfter(k_HintDelay, m_Config.OnboardingType, k_HoldToStock); }
    bool IsComplete() override;

private:
    void Prepare() override;
};

} // namespace Tovak
