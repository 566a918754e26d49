/*
 * Takes the player through a resource zone, with the config's type choosing the task: unlocking,
 * entering, picking a job or reaching an amount of stock. Prepare looks for a hand target for the
 * unlock, enter and job button types, OnConditionMet shows the hint, and IsComplete reads the
 * zone's current state on each call.
 */
#include "game/tutorials/onboarding/steps/ResourceZoneUpgradedStep.h"

#include "engine/content/Fields.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/mine/MiningArea.h"
#include "game/production/resources/ItemTransformerArea.h"
#include "game/production/resources/ResourceOnboardingHandler.h"
#include "game/production/resources/ResourceZone.h"
#include "game/production/resources/TownResourceSystem.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/town/TownManager.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

using enum ResourceZoneOBType;

void ResourceZoneUpgradeStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("ZoneOBTypeEnum", ZoneOBTypeEnum);
    fields("JobSelectorBtnID", JobSelectorBtnID);
    fields("StockType", StockType);
    fields("ConverterType", ConverterType);
    fields("ConverterStockType", ConverterStockType);
    fields("NeededAmt", NeededAmt);
}

namespace {

// Null when there is no town, which both callers check before they ask for the zone.
Ref<TownResourceSystem> Resources() {
    return TovakSDK::Town ? TovakSDK::Town->GetTownSystem<TownResourceSystem>() : nullptr;
}

} // namespace

void ResourceZoneUpgradedStep::Prepare() {
    const Ref<TownResourceSystem> resources = Resources();
    const Ref<IResourceZone> zone = resources ? resources->ResourceZone() : nullptr;
    if (m_Config.ZoneOBTypeEnum == ZoneUnlock || m_Config.ZoneOBTypeEnum == ZoneEnter) {
        m_Space = UISpace::World;
        if (zone)
            m_HandTarget = zone->ZoneUnlockTM();
    } else if (m_Config.ZoneOBTypeEnum == ResourceJobPanelClickBtnWithID && zone && zone->miningArea) {
        // A widget, so the space stays as it was, unlike for the two types above.
        m_HandTarget = zone->miningArea->ResourceJobSelector()->GetButtonTransformWithID(m_Config.JobSelectorBtnID);
    }
}

void ResourceZoneUpgradedStep::OnConditionMet() {
    if (m_Config.ZoneOBTypeEnum == ZoneUnlock) {
        // The camera travels to the target first, so no hint is shown at once for this type. The
        // delayed one at the end gives it half a second.
        m_Config.OnboardingManager->ZoomInOnObj(m_HandTarget, Bindings::Cameras::BuildCam);
    } else {
        if (m_Config.ZoneOBTypeEnum == ZoneEnter)
            TovakSDK::Cam->PlayCam({.ForceDeselectUI = true});
        ShowHint();
    }
    // Runs for each type. Those that have shown their hint already show it once more, when a
    // camera or panel has had time to settle.
    ShowHintAfter(k_HintDelay);
}

// A town without a mine completes none of these.
bool ResourceZoneUpgradedStep::IsComplete() {
    const Ref<TownResourceSystem> resources = Resources();
    // Each link in this chain may be null, and a null anywhere ends in the return of false below.
    const Ref<ResourceZone> zone = resources ? resources->ResourceZone().As<ResourceZone>() : nullptr;
    const Ref<MiningArea> area = zone ? zone->miningArea : nullptr;
    if (!area)
        return false;
    switch (m_Config.ZoneOBTypeEnum) {
    case ZoneUnlock: return area->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
    case ZoneEnter: return TovakSDK::UIPanel->IsPanelOpen(UIPanelType::JoystickActionPanel);
    case ResourceJobPanelOpen: return area->ResourceJobSelector()->IsShown();
    case ResourceJobPanelClickBtnWithID:
        return area->ResourceJobSelector()->WasButtonWithIDPressed(m_Config.JobSelectorBtnID);
    // Reaching the amount is enough: with NeededAmt at 3, a count of 2 waits, while 3 or 5
    // completes.
    case StockCheck: return area->GetResourceCountFor(m_Config.StockType) >= m_Config.NeededAmt;
    // Acts instead of judging: a call with a guide plays its next part, and the result is true
    // even without one. Calling IsComplete just to look would therefore set the guide going.
    case ZoneOBHelper:
        if (const Ref<ResourceOnboardingHandler> guide = zone->ResourceOnboardingHandler())
            guide->PlayNextOB();
        return true;
    case ConverterStockCheck: {
        const Ref<ItemTransformerArea> converter = zone->GetTransformerAreaFor(m_Config.ConverterType);
        if (!converter)
            return false;
        // Any value other than Input reads the output stock.
        const Ref<ProceduralStockSystem> stock =
            m_Config.ConverterStockType == ConverterStock::Input ? converter->InputStock() : converter->OutputStock();
        return stock->OccupiedCapacity() >= m_Config.NeededAmt;
    }
    }
    return false;
}

} // namespace Tovak
