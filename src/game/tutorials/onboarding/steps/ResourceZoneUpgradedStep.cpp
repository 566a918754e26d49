#include "game/tutorials/onboarding/steps/ResourceZoneUpgradedStep.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/tutorials/onboarding/OnboardingManager.h"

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

void ResourceZoneUpgradedStep::Prepare() {
    if (m_Config.ZoneOBTypeEnum == ZoneUnlock || m_Config.ZoneOBTypeEnum == ZoneEnter)
        m_Space = UISpace::World;
    // TODO(TownResourceSystem): for those two, m_HandTarget = its ResourceZone's GetZoneUnlockTM; for
    // ResourceJobPanelClickBtnWithID, its miningArea's ResourceJobSelector's GetButtonTransformWithID(JobSelectorBtnID)
}

void ResourceZoneUpgradedStep::OnConditionMet() {
    if (m_Config.ZoneOBTypeEnum == ZoneUnlock) {
        m_Config.OnboardingManager->ZoomInOnObj(m_HandTarget, Bindings::Cameras::BuildCam);
    } else {
        if (m_Config.ZoneOBTypeEnum == ZoneEnter)
            TovakSDK::Cam->PlayCam({.ForceDeselectUI = true});
        ShowHint();
    }
    ShowHintAfter(k_HintDelay);
}

bool ResourceZoneUpgradedStep::IsComplete() {
    // TODO(TownResourceSystem): by ZoneOBTypeEnum, with its miningArea and ResourceZone:
    //   ZoneUnlock                      the area's availability state is AVAILABLE
    //   ZoneEnter                       the JoystickActionPanel's canvas is enabled
    //   ResourceJobPanelOpen            the area's job selector is shown
    //   ResourceJobPanelClickBtnWithID  the selector's WasButtonWithIDPressed(JobSelectorBtnID)
    //   StockCheck                      the area's GetResourceCountFor(StockType) is at least NeededAmt
    //   ZoneOBHelper                    true, after the zone's ResourceOnboardingHandler has done PlayNextOB
    //   ConverterStockCheck             the ConverterStockType stock of the zone's GetTransformerAreaFor(ConverterType)
    //                                   holds at least NeededAmt, counting items in flight
    return false;
}

} // namespace Tovak
