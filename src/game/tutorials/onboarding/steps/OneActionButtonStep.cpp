/*
 * Aims the hand at a goods train zone in the world or at a panel's action button, as the config
 * says, and completes when the panel is open or its button has been pressed.
 */
#include "game/tutorials/onboarding/steps/OneActionButtonStep.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/stations/IStation.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/dormant/OneActionButtonPanelUI.h"

namespace Tovak {

void OneActionButtonStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("stationID", stationID);
    fields("oneActionButtonOBType", oneActionButtonOBType);
    fields("OnboardingType", OnboardingType);
}

namespace {

Ref<OneActionButtonPanelUI> Panel() {
    return TovakSDK::UIPanel->GetUpgradePanelUIFor(UIPanelType::OneActionButtonPanel).As<OneActionButtonPanelUI>();
}

} // namespace

void OneActionButtonStep::Prepare() {
    if (m_Config.oneActionButtonOBType == OneActionButtonOBType::PanelButton) {
        // Without a panel the hand target is left as it was.
        if (const Ref<OneActionButtonPanelUI> panel = Panel())
            m_HandTarget = panel->GetActionButtonTM();
        return;
    }
    // The station is dereferenced unchecked, so the ID must name one that exists. Only a goods
    // train zone sets a target and the world space.
    if (const Ref<GoodsTrainZone> zone = StationOf(m_Config.stationID)->AssociatedZone.As<GoodsTrainZone>()) {
        m_Space = UISpace::World;
        m_HandTarget = zone->GetResourceZoneTarget();
    }
}

bool OneActionButtonStep::IsComplete() {
    if (m_Config.oneActionButtonOBType == OneActionButtonOBType::OpenPoint)
        return TovakSDK::UIPanel->IsPanelOpen(UIPanelType::OneActionButtonPanel);
    const Ref<OneActionButtonPanelUI> panel = Panel();
    // No panel counts as not pressed, so the step goes on waiting.
    return panel && panel->IsButtonPressed();
}

} // namespace Tovak
