#include "game/tutorials/onboarding/steps/OneActionButtonStep.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/stations/IStation.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

void OneActionButtonStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("stationID", stationID);
    fields("oneActionButtonOBType", oneActionButtonOBType);
    fields("OnboardingType", OnboardingType);
}

void OneActionButtonStep::Prepare() {
    // TODO(OneActionButtonPanelUI): for PanelButton, m_HandTarget = the panel's GetActionButtonTM
    if (m_Config.oneActionButtonOBType != OneActionButtonOBType::OpenPoint)
        return;
    if (const Ref<GoodsTrainZone> zone = StationOf(m_Config.stationID)->AssociatedZone.As<GoodsTrainZone>()) {
        m_Space = UISpace::World;
        m_HandTarget = zone->GetResourceZoneTarget();
    }
}

bool OneActionButtonStep::IsComplete() {
    if (m_Config.oneActionButtonOBType == OneActionButtonOBType::OpenPoint)
        return TovakSDK::UIPanel->IsPanelOpen(UIPanelType::OneActionButtonPanel);
    return false; // TODO(OneActionButtonPanelUI): the panel's IsButtonPressed
}

} // namespace Tovak
