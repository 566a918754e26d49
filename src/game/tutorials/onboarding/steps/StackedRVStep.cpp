#include "game/tutorials/onboarding/steps/StackedRVStep.h"

#include "engine/content/Fields.h"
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
    m_IsPressed = false;
}

bool StackedRVStep::IsComplete() {
    if (m_Config.ButtonType == StackedRVUIType::ActivateBtn)
        return m_IsPressed;
    return false; // TODO(StackedPowerUpPanelUI): TovakSDK::StackedPowerUp->GetCanvas() is enabled
}

} // namespace Tovak
