/*
 * Aims the hand at a boost's button and completes in one of two ways: the ActivateBtn kind waits
 * for OnPressed to set a flag, the others for the canvas to be enabled.
 */
#include "game/tutorials/onboarding/steps/StackedRVStep.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

void StackedRVStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("powerUp", powerUp);
    fields("OnboardingType", OnboardingType);
    fields("ButtonType", ButtonType);
}

void StackedRVStep::Prepare() {
    m_HandTarget = TovakSDK::StackedPowerUp->GetOnboardingTarget(m_Config.powerUp, m_Config.ButtonType);
    // Keeps a press from before this preparation from completing the step.
    m_IsPressed = false;
}

bool StackedRVStep::IsComplete() {
    if (m_Config.ButtonType == StackedRVUIType::ActivateBtn)
        return m_IsPressed;
    return TovakSDK::StackedPowerUp->GetCanvas()->IsEnabled();
}

} // namespace Tovak
