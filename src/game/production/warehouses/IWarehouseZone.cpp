/*
 * Runs a warehouse's life: set-up, unlocking, its panel and camera, and its upgrades. Initialise
 * links it to its upgrade handler and panel user, and must come before the panel is used.
 * Selecting it moves the camera in and paints the panel; the panel's buttons come back here and go
 * on to the handler, whose OnUpgrade signal then drives the effects. The max-level flag links the
 * two halves: upgrades set it, and leaving the panel reads it to decide whether the zone's own UI
 * returns.
 */
#include "game/production/warehouses/IWarehouseZone.h"

#include "engine/content/Fields.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/production/warehouses/WarehouseSingularPanelUIUser.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/effects/FXManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/zones/ZoneHelper.h"
#include "game/ui/panels/UIPanelPainter.h"

namespace Tovak {

REGISTER_CLASS(WarehouseTouchReceiver);

void IWarehouseZone::Describe(Fields& fields) {
    fields.Required("AssociatedServiceType", AssociatedServiceType);
    fields.Required("ZoneUpgradeHandler", ZoneUpgradeHandler);
    fields.Required("PanelUIUser", PanelUIUser);
    fields.Required("m_ZonePointerTM", m_ZonePointerTM);
    fields("m_ZoneDisplays", m_ZoneDisplays);
    fields("m_HiddenZoneDisplay", m_HiddenZoneDisplay);
    fields("m_CameraCenter", m_CameraCenter);
    fields("m_EnterCamera", m_EnterCamera);
    fields("m_ExitCamera", m_ExitCamera);
    fields.Required("m_ZoneUI", m_ZoneUI);
    fields("m_UIPanelType", m_UIPanelType);
}

void IWarehouseZone::Initialise() {
    // Sets the flag and tests its old value in one step, so a second caller neither connects the
    // signal again nor reloads the levels.
    if (std::exchange(m_IsInitialised, true))
        return;
    // Connected before Initialize, so a signal raised while the handler sets itself up is not
    // missed.
    ZoneUpgradeHandler->OnUpgrade.Connect(this, &IWarehouseZone::OnZoneUpgrade);
    ZoneUpgradeHandler->Initialize({.UniqueID = Object().Name()});
    if (IsUnlocked())
        MarkAvailable();
    else
        MarkUnavailable();
    SetAtMaxLevel(ZoneUpgradeHandler->IsAtMaxLevel(UpgradeProperty::Capacity));
    PanelUIUser->Initialise(this);
}

// Unlocking

bool IWarehouseZone::IsUnlocked() const {
    return ZoneUpgradeHandler->IsUnlocked();
}

void IWarehouseZone::Unlock() {
    ZoneUpgradeHandler->Unlock();
    OnUnlock();
    MarkAvailable();
    ZoneHelper::PopIn(m_ZoneDisplays);
}

void IWarehouseZone::MarkAvailable() {
    ZoneHelper::ShowDisplays(m_ZoneDisplays, m_HiddenZoneDisplay, true);
}

void IWarehouseZone::MarkUnavailable() {
    ZoneHelper::ShowDisplays(m_ZoneDisplays, m_HiddenZoneDisplay, false);
}

// Values

double IWarehouseZone::GetCapacityFromGacha() const {
    // The card's value is added to the base, so a card worth 4 gives 6 + 4 = 10 places.
    const GachaCardDetails& card = TovakSDK::Gacha->GetCardDetails(ZoneUpgradeHandler->ZoneSO()->GachaCard);
    return static_cast<double>(card.CurrentValue()) + k_StartingCapacity;
}

double IWarehouseZone::GetIncome(UpgradeProperty upgradeProperty) const {
    return ZoneUpgradeHandler->CurrentValueForProperty(upgradeProperty);
}

// Selection

void IWarehouseZone::OnSelect(Action onSelectionDone) {
    m_OnSelectionDone = std::move(onSelectionDone);
    Enter();
}

// Unlike OnPanelClose, hides the panel itself and does not run the selection callback.
void IWarehouseZone::ForceDeselect() {
    Exit();
    UIPanelPainter::HidePanel(m_UIPanelType);
}

void IWarehouseZone::OnPanelClose() {
    Exit();
    m_OnSelectionDone();
}

void IWarehouseZone::UpdateUIPanel() {
    UIPanelPainter::UpdatePanel(m_UIPanelType, PanelUIUser);
}

void IWarehouseZone::Enter() {
    TovakSDK::Cam->PlayCam({.Camera = m_EnterCamera, .Target = m_CameraCenter, .DisableWorldSwipe = true});
    UIPanelPainter::PaintPanel(m_UIPanelType, PanelUIUser);
    m_ZoneUI->SetActive(false);
}

void IWarehouseZone::Exit() {
    TovakSDK::Cam->PlayCam({.Camera = m_ExitCamera});
    m_ZoneUI->SetActive(!m_IsAtMaxLevel);
}

// Upgrades

void IWarehouseZone::OnUpgradeClicked(UpgradeProperty upgradeProperty) {
    ZoneUpgradeHandler->Upgrade(upgradeProperty);
}

void IWarehouseZone::OnUpgradeHeld(UpgradeProperty upgradeProperty) {
    // Only one handle is kept, so an earlier repeat must end before it is overwritten; a release
    // could no longer stop it.
    m_HoldRepeat.Stop();
    m_HoldRepeat = StartRoutine(ZoneHelper::UpgradePropertyEvery(ZoneUpgradeHandler, upgradeProperty));
}

void IWarehouseZone::OnZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) {
    // At level 1 or below there are no effects; only the max-level flag is refreshed.
    if (upgradeInfo.CurrentLevel > 1) {
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
        UpdateUIPanel();
        // The callback holds its own copy of the info, because it runs when the coins land, after
        // this call has returned.
        ZoneHelper::FlyUpgradeCoins(m_ZonePointerTM, false,
                                    {this, [this, upgradeInfo] { PresentUpgrade(upgradeInfo); }});
        if (upgradeInfo.WasMilestoneUpgrade)
            UIPanelPainter::HandleMilestoneEffect(m_UIPanelType);
    }
    SetAtMaxLevel(upgradeInfo.HasReachedMaxLevel);
}

void IWarehouseZone::PresentUpgrade(const ZoneUpgradeInfo& upgradeInfo) {
    TovakSDK::FX->PlayFX(Bindings::Particles::Upgrade, m_ZonePointerTM->Position());
    // The subclass hook runs before the signal, so listeners find its work done.
    HandleZoneUpgrade(upgradeInfo);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
    OnZoneUpgraded(upgradeInfo);
}

// Only hides the zone's UI; showing it again is left to Exit.
void IWarehouseZone::SetAtMaxLevel(bool isAtMaxLevel) {
    m_IsAtMaxLevel = isAtMaxLevel;
    if (isAtMaxLevel)
        m_ZoneUI->SetActive(false);
}

} // namespace Tovak
