/*
 * Runs a town zone from set-up through building, selection and upgrades. Initialize connects the
 * signals first, then brings the stations into line with the saved upgrades and shows the matching
 * displays. A locked zone puts up a button whose callback leads to Unlock, while upgrades come
 * back from ZoneUpgradeHandler through OnZoneUpgrade. That path announces the new level at once
 * and leaves the rest to PresentUpgrade, when the coins land. Stations move through HIDDEN,
 * AVAILABLE_FOR_UNLOCK and AVAILABLE, and much of the logic here turns on the state of the first
 * one.
 */
#include "game/town/zones/IStationZone.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/town/income/ZoneIncomeCollector.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/StationZoneSingularPanelUIUser.h"
#include "game/town/zones/UIBasedUnlocker.h"
#include "game/town/zones/ZoneHelper.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/panels/UIPanelPainter.h"
#include "game/ui/world/zones/ZoneUI.h"
#include "game/ui/world/zones/ZoneUINextStationUnlockUI.h"

namespace Tovak {

namespace {

void Apply(const std::vector<IStationZone::UnlockConfig>& configs) {
    for (const IStationZone::UnlockConfig& config : configs)
        config.Station->ChangeAvailabilityState(config.State);
}

TransactionPublisher& Transactions() {
    return *GameManager::Instance()->GetManager<TransactionPublisher>();
}

} // namespace

void IStationZone::UnlockConfig::Describe(Fields& fields) {
    fields.Required("Station", Station);
    fields.Required("State", State);
}

// A zone that is to be offered for unlocking needs ZoneUpgradeHandler, m_ZoneUnlockTM and
// m_ZonePointerTM, because AvailableForUnlock uses them without a check.
void IStationZone::Describe(Fields& fields) {
    fields.Required("ServiceType", ServiceType);
    fields("ZoneUpgradeHandler", ZoneUpgradeHandler);
    fields("ZoneIncomeCollector", ZoneIncomeCollector);
    fields("m_PanelUIUser", m_PanelUIUser);
    fields("m_UIPanelType", m_UIPanelType);
    fields("m_ZoneDisplays", m_ZoneDisplays);
    fields("m_HiddenZoneDisplay", m_HiddenZoneDisplay);
    fields("m_CameraCenter", m_CameraCenter);
    fields("m_EnterCamera", m_EnterCamera);
    fields("m_ExitCamera", m_ExitCamera);
    fields("m_BuildZoneCamTarget", m_BuildZoneCamTarget);
    fields("m_ZoneUnlockTM", m_ZoneUnlockTM);
    fields("m_ZonePointerTM", m_ZonePointerTM);
    fields("m_AvailableForUnlockConfigs", m_AvailableForUnlockConfigs);
    fields("m_UnlockConfigs", m_UnlockConfigs);
}

// Inactive children are searched too, so a ZoneUI that starts switched off is still found. The
// result may be null, and its users here test for that.
void IStationZone::Cache() {
    m_ZoneUI = Object().GetComponentInChildren<ZoneUI>(Inactive::Include);
}

// Set-up

void IStationZone::Initialize() {
    Cache();
    if (m_PanelUIUser)
        m_PanelUIUser->Initialize(this);
    if (ZoneUpgradeHandler) {
        // Connected before the handler is initialized, so that an upgrade it raises while starting
        // up is not missed.
        ZoneUpgradeHandler->OnUpgrade.Connect(this, &IStationZone::OnZoneUpgrade);
        ZoneUpgradeHandler->Initialize({.UniqueID = Object().Name()});
    }
    // The relay must be in place before RestoreDisplays and OfferEarnedStations, which may both
    // change station states that subclasses hear of through it.
    RelayStationChanges();
    OnInitialize();

    // Repair has to come before the offer. Offering first would turn a hidden first station into
    // AVAILABLE_FOR_UNLOCK, and RestoreDisplays would then no longer recognise the broken state.
    const bool isAvailable = RestoreDisplays();
    OfferEarnedStations();
    StartRoutine(InitializeZoneUI());
    if (AsksCardAtStart())
        IsZoneAutomated(!isAvailable);
    if (ServiceType == Tovak::ServiceType::Service_Passenger_1)
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_Zone1WorldLocationTM, m_BuildZoneCamTarget);
}

void IStationZone::RelayStationChanges() {
    // The lambda keeps its own copy of the station, since the signal passes just the states and
    // the loop variable is gone by then.
    for (const Ref<IStation>& station : Stations())
        station->OnAvailabilityStateChange.Connect(this, [this, station](auto, auto oldState, auto newState) {
            OnStationStateChangedInZone(station, oldState, newState);
        });
}

bool IStationZone::RestoreDisplays() {
    // An unlocked zone whose first station is still hidden contradicts itself. A zone without
    // stations never counts as broken, because IsFirstStationHidden is false for it.
    const bool isBroken = IsFirstStationHidden() && IsUnlocked();
    if (isBroken)
        RepairBrokenState();
    // Asked again rather than reused from above, because the repair may just have revealed the
    // station.
    const bool isAvailable = !IsFirstStationHidden();
    ShowDisplays(isAvailable);
    return isAvailable;
}

void IStationZone::RepairBrokenState() {
    TovakSDK::Stats->PublishProgression("broken_state",
                                        Format("station_availability_{0}", TovakSDK::GameLevel->CurrentLevelNumber()),
                                        EnumName(ServiceType), {}, {}, true);
    RevealStations(ZoneUpgradeHandler->MilestonesAchievedFor(UpgradeProperty::Income), IBAvailabilityState::AVAILABLE);
    OnBrokenStateRepaired();
}

// A milestone offers its station only when the upgrade's coins land, and the game may have ended before they did.
void IStationZone::OfferEarnedStations() {
    if (IsUnlocked() && ZoneUpgradeHandler->ZoneSO()->UpgradePropertiesDict.Contains(UpgradeProperty::Income))
        RevealStations(ZoneUpgradeHandler->MilestonesAchievedFor(UpgradeProperty::Income),
                       IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
}

// The wait lets Initialize finish, OnInitialize and the station restore included, before the UI
// reads the zone.
Routine IStationZone::InitializeZoneUI() {
    co_await NextFrame();
    if (m_ZoneUI)
        m_ZoneUI->Initialize(this);
}

// Stations

Ref<IStation> IStationZone::GetFirstStation() const {
    const std::vector<Ref<IStation>> stations = Stations();
    return stations.empty() ? nullptr : stations.front();
}

// Stations [reception, A, B] give A, and [A, B] give A as well. A reception with nothing after it
// is returned itself, and an empty zone gives null.
Ref<IStation> IStationZone::GetFirstNonReceptionStation() const {
    const std::vector<Ref<IStation>> stations = Stations();
    return stations.size() >= 2 && stations[0].Is<IReception>() ? stations[1] : GetFirstStation();
}

bool IStationZone::IsFirstStationHidden() const {
    const Ref<IStation> first = GetFirstStation();
    return first && first->CurrentAvailabilityState() == IBAvailabilityState::HIDDEN;
}

// Not the opposite of IsFirstStationHidden: both are false for a station that is
// AVAILABLE_FOR_UNLOCK, and for a zone without stations.
bool IStationZone::IsFirstStationUnlocked() const {
    const Ref<IStation> first = GetFirstStation();
    return first && first->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
}

// Milestones count places from the front, not stations revealed, and the extra one is the first
// station, which needs no milestone. With 1 milestone and [AVAILABLE, HIDDEN, HIDDEN], remaining
// starts at 2: the first station uses one, the second is revealed and the third stays hidden. The
// decrement must therefore stay ahead of the state test.
void IStationZone::RevealStations(int milestonesAchieved, IBAvailabilityState state) {
    int remaining = milestonesAchieved + 1;
    for (const Ref<IStation>& station : Stations())
        if (remaining-- > 0 && station->CurrentAvailabilityState() == IBAvailabilityState::HIDDEN)
            station->ChangeAvailabilityState(state);
}

// Unlocking

void IStationZone::AvailableForUnlock() {
    Apply(m_AvailableForUnlockConfigs);
    MarkUnavailable();

    // The price is taken when the zone is built. Coins spent since UNLOCK was pressed must not make it free.
    const Ref<UIBasedUnlocker> button = UIBasedUnlocker::TakeFromPool(*m_ZoneUnlockTM);
    // The button goes back to the pool before either branch, as a failed payment calls
    // AvailableForUnlock again, which takes a button and starts the whole offer afresh.
    const auto onUnlock = [this, button] {
        button->ReturnToPool();
        if (ZoneUpgradeHandler->CanPayUnlock())
            Unlock();
        else
            AvailableForUnlock();
    };
    button->SetupUnlocker({.UnlockParticle = Bindings::Particles::UnlockBig,
                           .ParticlePos = m_ZonePointerTM->Position(),
                           .UnlockStartDelay = 0,
                           .UnlockEndDelay = 1,
                           .Price = ZoneUpgradeHandler->UnlockCost()},
                          {this, onUnlock});
}

// Does not check the price itself; the button's callback does. The early return keeps a second
// call from granting XP or reporting the unlock twice.
void IStationZone::Unlock() {
    if (IsUnlocked())
        return;
    Apply(m_UnlockConfigs);
    ZoneHelper::PopIn(m_ZoneDisplays);
    ZoneUpgradeHandler->Unlock();
    Transactions().ZoneUnlocked(*this);
    if (m_HiddenZoneDisplay)
        m_HiddenZoneDisplay->SetActive(false);

    if (ServiceType == Tovak::ServiceType::Service_Passenger_1)
        TovakSDK::XP->CollectXPSilent(1);
    else
        TovakSDK::XP->CollectXP(1);
    OnUnlock();
    // Listeners hear of the building as a milestone upgrade to level 1, with 0 milestones
    // achieved.
    AnnounceUpgrade(1, true, 0);
}

void IStationZone::ShowDisplays(bool isAvailable) {
    ZoneHelper::ShowDisplays(m_ZoneDisplays, m_HiddenZoneDisplay, isAvailable);
}

// Selection

void IStationZone::OnSelect(Action onSelectionDone) {
    m_OnSelectionDone = std::move(onSelectionDone);
    Enter();
}

bool IStationZone::IsFirstRideGuided() {
    return (ABTestManager::IS_ACTIVE_FTUE_AB_T1 || ABTestManager::IS_FUNNEL_FIX_AB_T1) &&
           TovakSDK::GameLevel->CurrentLevelNumber() == 1 &&
           !TovakSDK::GameData->IsGameStateActive(GameStates::SecondIncomeCollected);
}

// When this returns early, neither the camera nor the panel changes and OnEnter is not called.
void IStationZone::Enter() {
    if (!TovakSDK::GameData->IsGameStateActive(GameStates::FirstRailLineStationBuilt) || IsFirstRideGuided())
        return;
    TovakSDK::Cam->PlayCam({.Camera = m_EnterCamera, .Target = m_CameraCenter, .DisableWorldSwipe = true});
    UIPanelPainter::PaintPanel(m_UIPanelType, *this);
    if (m_ZoneUI)
        m_ZoneUI->OnZoneEnter();
    OnEnter();
}

void IStationZone::Exit() {
    TovakSDK::Cam->PlayCam({.Camera = m_ExitCamera});
    if (m_ZoneUI)
        m_ZoneUI->OnZoneExit();
    OnExit();
}

void IStationZone::OnPanelClose() {
    Exit();
    m_OnSelectionDone();
}

// Unlike OnPanelClose, this hides the panel itself and does not call m_OnSelectionDone.
void IStationZone::ForceDeselect() {
    Exit();
    UIPanelPainter::HidePanel(m_UIPanelType);
}

void IStationZone::UpdateUIPanel() {
    UIPanelPainter::UpdatePanel(m_UIPanelType, *this);
}

// Upgrades

void IStationZone::OnUpgradeClicked(UpgradeProperty property) {
    ZoneUpgradeHandler->Upgrade(property);
}

void IStationZone::OnUpgradeHeld(UpgradeProperty property) {
    // Stops a repeat that is still running before its handle is overwritten; otherwise
    // OnUpgradeReleased could no longer stop it.
    m_HoldRepeat.Stop();
    m_HoldRepeat = StartRoutine(ZoneHelper::UpgradePropertyEvery(ZoneUpgradeHandler, property));
}

// The property is ignored because a zone has one repeat at a time, whichever property it raises.
void IStationZone::OnUpgradeReleased(UpgradeProperty) {
    m_HoldRepeat.Stop();
}

void IStationZone::OnZoneUpgrade(const ZoneUpgradeInfo& info) {
    // Level 1 is the freshly built zone, so haptics, panel refresh and coins start with level 2.
    // The announcement below goes out for either.
    if (info.CurrentLevel > 1) {
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
        UpdateUIPanel();
        FlyCoins(info);
        if (info.WasMilestoneUpgrade)
            UIPanelPainter::HandleMilestoneEffect(m_UIPanelType);
    }
    AnnounceUpgrade(info.CurrentLevel, info.WasMilestoneUpgrade, info.MilestonesAchieved);
}

// The flight is silent, because the handler has taken the price already.
void IStationZone::FlyCoins(const ZoneUpgradeInfo& info) {
    Ref<GameObject> marker = m_ZonePointerTM;
    if (m_ZoneUI)
        marker = m_ZoneUI->NextStationUnlockUI->Object();
    // `info` is captured by value, because the callback may run long after the caller's reference
    // has ended.
    ZoneHelper::FlyUpgradeCoins(marker, true, {this, [this, info] { PresentUpgrade(info); }});
}

// Runs when the coins land, so whatever HandleZoneUpgrade does comes later than the ZoneUpgrade
// event. The transaction is published after that call, and OnZoneUpgraded comes last.
void IStationZone::PresentUpgrade(const ZoneUpgradeInfo& info) {
    TovakSDK::FX->PlayFX(Bindings::Particles::Upgrade, m_ZonePointerTM->Position());
    HandleZoneUpgrade(info);

    Transaction::Data::ZoneUpgraded upgrade;
    upgrade.ServiceType = ServiceType;
    upgrade.ZoneLevel = info.CurrentLevel;
    upgrade.ZoneName = ZoneUpgradeHandler->ZoneSO()->ZoneTitle;
    upgrade.WasMilestoneUpgrade = info.WasMilestoneUpgrade;
    upgrade.UpgradedProperty = info.UpgradedProperty;
    Transactions().ZoneUpgraded(upgrade);

    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
    OnZoneUpgraded(info);
}

void IStationZone::AnnounceUpgrade(int level, bool isMilestone, int milestone) const {
    ZoneUpgradeEventData data;
    data.ServiceType = ServiceType;
    data.CurrentLevel = level;
    data.IsMilestoneUpgrade = isMilestone;
    data.MilestoneAchieved = milestone;
    TovakSDK::Events->TriggerEvent(TovakEvent::IStationZone::ZoneUpgrade, data);
}

} // namespace Tovak
