/*
 * Drives one zone round its cycle. The countdown under KEY_GOODS_ZONE reports to
 * OnCountDownTimeUpdate and OnCountDownEnd, and its end makes the produce available.
 * StartCollection then hands over to the states, which set up walks and step them through
 * MoveCollector. Once the load is stored, OnResourcesTransferComplete fixes and saves the next
 * growth time, but the countdown starts only when the collector is home. The states read their
 * flags and capacity from StateDoc, while m_RemainingActionTime links the harvest, the countdown
 * and the panel. Initialize comes first, and its later steps read what the earlier ones set.
 */
#include "game/production/goods_zones/GoodsZoneV2.h"

#include "engine/spline/Spline.h"
#include "game/production/collectors/GoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneGrowStates.h"
#include "game/production/goods_zones/GoodsZoneSingularPanelUIUser.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/IStock.h"
#include "game/production/warehouses/WarehouseZone.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/support/Helper.h"
#include "game/town/stations/IStation.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/panels/UIPanelPainter.h"

namespace Tovak {

REGISTER_CLASS(GoodsZoneV2);

namespace {

constexpr UIPanelType k_Panel = UIPanelType::UpgradePanelSingular;

// With more, fewer would be placed than a harvest needs.
constexpr int k_MostShrimp = 12;

} // namespace

void GoodsZoneV2::Payload::Describe(Fields& fields) {
    fields("IsFirstTime", IsFirstTime);
    fields("LastActionTime", LastActionTime);
    fields("InstantLuckActive", InstantLuckActive);
}

void GoodsZoneV2::Describe(Fields& fields) {
    IStateBehaviour::Describe(fields);
    fields.Required("KEY_GOODS_ZONE", KEY_GOODS_ZONE);
    fields.Required("m_ItemToGrow", m_ItemToGrow);
    fields.Required("m_FirstServiceTime", m_FirstServiceTime);
    fields("m_DefaultGrowthTime", m_DefaultGrowthTime);
    fields.Required("m_ZoneUpgradeHandler", m_ZoneUpgradeHandler);
    fields.Required("m_GoodsZoneSingularPanelUIUser", m_GoodsZoneSingularPanelUIUser);
    fields.Required("m_ResourceBillboard", m_ResourceBillboard);
    fields.Required("HandTargetTM", HandTargetTM);

    fields.Required("m_ResourcesStockSystem", m_ResourcesStockSystem);
    fields("MaxFishPerRun", MaxFishPerRun);
    fields("SwimHeight", SwimHeight);
    // The checks come after the fields they test, the produce included, because they look at the
    // values just read.
    fields.Check(MaxFishPerRun >= 1, "MaxFishPerRun", "at least 1");
    fields.Check(m_ItemToGrow != Item::Type::Shrimp || MaxFishPerRun <= k_MostShrimp, "MaxFishPerRun",
                 "at most 12 shrimp");

    fields.Required("m_GoodsCollector", m_GoodsCollector);
    fields.Required("CollectorSplinePath", CollectorSplinePath);
    fields("m_ResourceAreaMinMax", m_ResourceAreaMinMax);
    fields("m_DoZoneExitTracking", m_DoZoneExitTracking);
    fields("m_ZoneExitPoint", m_ZoneExitPoint);

    fields("m_WithTruck", m_WithTruck);
    // Neither is required by itself, but GetWarehouseStockSystem needs one of them. If both are
    // set, the warehouse zone's stock is used.
    fields("m_WarehouseZone", m_WarehouseZone);
    fields("m_WarehouseStockSystem", m_WarehouseStockSystem);
    fields("WarehouseStockPickupPosition", WarehouseStockPickupPosition);
    fields("StoredItemScale", StoredItemScale);

    fields.Required("m_CameraTarget", m_CameraTarget);
    fields("m_UseCollectionCam", m_UseCollectionCam);
    fields("m_CollectionCamBinding", m_CollectionCamBinding);
    fields("m_CollectionCamTarget", m_CollectionCamTarget);
}

StateMap GoodsZoneV2::CreateStates() {
    return MakeStates<GoodsZoneIdle, GoodsZoneAvailableForCollection, GoodsZoneCollectionInProgress,
                      GoodsZoneOrangeCollectionInProgress, GoodsZoneCollectionComplete, GoodsZoneLoadingWarehouse,
                      GoodsZoneReset>(MakeGrowStates());
}

// Set-up

void GoodsZoneV2::Initialize(Ref<IStationZone> stationZone) {
    // Assigning a whole new document also puts both collecting flags back to false. The capacity
    // taken here is replaced further down if the zone has a truck and a warehouse zone.
    StateDoc = {.CurrentWarehouseCapacity = stationZone.As<ICollectionZone>()->GetCurrentMaxZoneCollectionCount(),
                .LevelPool = GameManager::Instance()->GetManager<LevelPool>()};
    m_CountDownManager = GameManager::Instance()->GetManager<CountDownManager>();
    m_StationZone = stationZone;
    if (m_ItemToGrow == Item::Type::Wheat)
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_WheatZonePointerTM, HandTargetTM);

    InitializeStateBehaviour();
    // This has to precede RestoreGrowth, which reads the growth time from the handler's Speed
    // value, and the panel user's set-up, which binds the handler.
    m_ZoneUpgradeHandler->Initialize({.UniqueID = Object().Name()});
    m_ZoneUpgradeHandler->OnUpgrade.Connect(this, &GoodsZoneV2::OnUgrade);
    m_GoodsZoneSingularPanelUIUser->Initialize(this);
    m_GoodsCollector->Initialise();
    m_ResourceBillboard->Initialize(this);
    if (m_WarehouseZone)
        m_WarehouseZone->Initialise();
    UpdateFromWarehouseSize();
    // Must run before either call that starts a growth, as those count down from the remaining
    // time it works out.
    RestoreGrowth();

    // Only the first station counts; later ones opening must not restart a growth that is under
    // way. No instant roll is made on this path.
    stationZone->OnStationStateChangedInZone.Connect(this, [this, stationZone](auto station, auto, auto newState) {
        if (IsEnabled() && station == stationZone->GetFirstStation() && newState == IBAvailabilityState::AVAILABLE)
            StartCountdownAndStartGrowth(false);
    });
    if (stationZone->IsFirstStationUnlocked()) {
        StartCountdownAndStartGrowth(false);
        Unlock();
    } else {
        ChangeState<GoodsZoneIdle>();
        ShowAwaitedStation();
    }
    InitializeAutomation();
    m_ResourceBillboard->Show();
}

// Unlocking a second time would take the zone back to level 1.
void GoodsZoneV2::Unlock() {
    if (!m_ZoneUpgradeHandler->IsUnlocked())
        m_ZoneUpgradeHandler->Unlock();
}

bool GoodsZoneV2::IsPartOf3VectorSystem() const {
    return m_ZoneUpgradeHandler->ZoneSO()->IsPartOf3VectorSystem;
}

// Wheat is saved under "Wheat_time". The key comes from the enumerator's name, so renaming one
// loses its saved growth, and two zones with the same produce would share a record.
std::string GoodsZoneV2::GetDBKey() const {
    return std::string(EnumName(m_ItemToGrow)) + "_time";
}

void GoodsZoneV2::SavePayload() const {
    TovakSDK::DB->SetPayload(GetDBKey(), m_Payload);
}

// Growth

void GoodsZoneV2::RestoreGrowth() {
    m_Payload = TovakSDK::DB->GetPayload(GetDBKey(), Payload{.LastActionTime = DateTime::Now()});
    FetchCurrentActionTime();
    const auto elapsed = static_cast<float>(ToInt((DateTime::Now() - m_Payload.LastActionTime).TotalSeconds()));
    // With a growth time of 300, 100 seconds away leave 200, and 400 away give -100, raised to 0,
    // so the produce is ripe at once. The inner min matters when the clock was set back: -50
    // seconds elapsed would give 350 and is held to 300. A first growth ignores the clock and
    // takes m_FirstServiceTime.
    m_RemainingActionTime = m_Payload.IsFirstTime
                                ? m_FirstServiceTime
                                : std::max(std::min(m_CurrentActionTime - elapsed, m_CurrentActionTime), 0.0f);
}

// A zone that counts its goods has a fixed time, since its upgrades do not alter the speed. The
// result is kept in a field, so a changed value takes effect only when this is called again.
void GoodsZoneV2::FetchCurrentActionTime() {
    m_CurrentActionTime =
        IsPartOf3VectorSystem()
            ? m_DefaultGrowthTime
            : static_cast<float>(m_ZoneUpgradeHandler->CurrentValueForProperty(UpgradeProperty::Speed));
}

void GoodsZoneV2::StartCountdownAndStartGrowth(bool rollInstantChance) {
    // The flag is cleared and saved as the first growth begins, so m_FirstServiceTime is granted
    // once and not again after a restart.
    if (std::exchange(m_Payload.IsFirstTime, false))
        SavePayload();
    // Produce without a grow state leaves the zone in its present state, though the countdown
    // still runs.
    if (const StateType growState = GrowStateOf(m_ItemToGrow))
        ChangeState(growState);
    m_ResourceBillboard->Show();
    StartCountdown();
    // The walk home asks for this roll, while set-up and the opening of the first station do not,
    // so restarting the game gives no further try.
    if (rollInstantChance)
        TryRollInstantProduction();
}

void GoodsZoneV2::StartCountdown() {
    m_CountDownManager->PlayCountDownByCreateOrUpdate(KEY_GOODS_ZONE, {m_RemainingActionTime, this});
    // Shown at once, so the panel does not keep the old caption until the first tick.
    ShowRemainingTime(TimeSpan::FromSeconds(m_RemainingActionTime));
}

// The record is dated so that a restart finds as much time left. Outside a growth there is no countdown, and one that
// began there would end over an empty field.
void GoodsZoneV2::SetRemainingTime(float seconds) {
    m_RemainingActionTime = seconds;
    if (m_CountDownManager->IsCountDownActive(KEY_GOODS_ZONE))
        StartCountdown();
    // With a growth time of 300 and 120 seconds left, the record is dated 180 seconds ago, and
    // RestoreGrowth gets 300 - 180 = 120 back. m_CurrentActionTime must therefore be up to date
    // before this is called.
    m_Payload.LastActionTime = DateTime::Now().AddSeconds(seconds - m_CurrentActionTime);
    SavePayload();
}

// Ticks are not saved. The date in the record is enough to work out the time left after a restart.
void GoodsZoneV2::OnCountDownTimeUpdate(const std::string&, TimeSpan remaining) {
    m_RemainingActionTime = static_cast<float>(remaining.TotalSeconds());
    m_ResourceBillboard->HandleTimeUI(m_RemainingActionTime);
    ShowRemainingTime(remaining);
}

void GoodsZoneV2::ShowRemainingTime(TimeSpan remaining) {
    const std::string time = Helper::Countdown(remaining);
    const std::string caption =
        TovakSDK::Localization->GetText(StateDoc.IsAutoCollectEnabled ? "AUTO COLLECT in" : "COLLECT in");
    m_ActionStateInfo = {ActionState::ActionNotAllowed, caption + "\n" + time, m_CurrentActionTime,
                         m_RemainingActionTime, time};
    RepaintPanel();
}

bool GoodsZoneV2::AwaitsFirstStation() const {
    // Before the first ChangeState there is no current state, and the billboard is given this zone
    // earlier than that, so the state is tested first.
    return CurrentState() && CurrentState().Is<GoodsZoneIdle>();
}

void GoodsZoneV2::ShowAwaitedStation() {
    m_ActionStateInfo = {ActionState::ActionAllowed, TovakSDK::Localization->GetText("BUILD"), m_CurrentActionTime,
                         m_RemainingActionTime, ""};
    RepaintPanel();
}

void GoodsZoneV2::OnCountDownEnd(const std::string&) {
    m_RemainingActionTime = 0;
    m_ResourceBillboard->UpdateUI();
    const std::string caption = TovakSDK::Localization->GetText(
        StateDoc.IsAutoCollectEnabled ? "AUTOMATED" : "<size=80%>Hold To</size><br>COLLECT");
    // Filled in before the state changes, because with automation on the next state starts the
    // harvest as it is entered. The total time is carried over from the last tick, so the panel
    // keeps its scale.
    m_ActionStateInfo = {ActionState::ActionAllowed, caption, m_ActionStateInfo.TotalActionTime, 0, "00:00"};
    ChangeState<GoodsZoneAvailableForCollection>();
    RepaintPanel();
}

void GoodsZoneV2::OnResourcesTransferComplete() {
    // The order matters. The luck flag is cleared before SetRemainingTime saves the record, and
    // the growth time is fetched anew first, so that upgrades bought during the cycle count. No
    // countdown is active at this point; the time is only stored, and GoodsZoneReset starts the
    // countdown when the collector is home.
    m_Payload.InstantLuckActive = false;
    FetchCurrentActionTime();
    SetRemainingTime(m_CurrentActionTime);
    ChangeState<GoodsZoneReset>();
}

// The harvest

void GoodsZoneV2::OnStationActionStart() {
    if (AwaitsFirstStation()) {
        m_StationZone->GetFirstStation()->StartBuilding();
        // Leaves before the flag is set, so a press that builds the station does not also count as
        // collecting.
        return;
    }
    if (CurrentState().Is<GoodsZoneAvailableForCollection>())
        StartCollection();
    // Set in whichever state the zone is. During a harvest that was paused by letting go, this
    // alone makes the collector move again.
    StateDoc.IsActionEnabled = true;
}

// Does not check the state itself. Callers make sure that the produce is available, or a growing
// field would be harvested.
void GoodsZoneV2::StartCollection() {
    if (m_ItemToGrow == Item::Type::Orange)
        ChangeState<GoodsZoneOrangeCollectionInProgress>();
    else
        ChangeState<GoodsZoneCollectionInProgress>();
}

bool GoodsZoneV2::IsCollectionInProgress() const {
    return CurrentState().Is<GoodsZoneCollectionInProgress>() ||
           CurrentState().Is<GoodsZoneOrangeCollectionInProgress>();
}

void GoodsZoneV2::SetupSplineMovement(float moveUpUntil, float travelDistance, SplineDirection direction,
                                      Action onReachDestination) {
    // Replaces the whole walk, which also clears its end and sweep flags. Without that,
    // MoveCollector would return at once on the next leg.
    m_Walk = {moveUpUntil, travelDistance, direction, std::move(onReachDestination)};
}

void GoodsZoneV2::MoveCollector() {
    if (m_Walk.HasReachedEndPoint || m_GoodsCollector->IsPaused())
        return;
    const Spline& path = *CollectorSplinePath;
    const bool isForward = m_Walk.Direction == SplineDirection::Forward;
    // The start of each step is taken from where the collector stands, not from a stored percent,
    // so a new walk carries on from wherever the last one ended.
    const double current = path.Project(m_GoodsCollector->Object().Position()).Percent;
    const double next = path.Travel(current, m_Walk.TravelDistance * Time::Delta(), m_Walk.Direction);
    // The step is not cut back to the target. From 0.94 with a step of 0.02 the collector stops at
    // 0.96, past a target of 0.95, and the next walk starts there.
    m_Walk.HasReachedEndPoint = isForward ? next >= m_Walk.MoveUpUntil : next <= m_Walk.MoveUpUntil;

    // One long step can go from before the exit to the end.
    if (current >= m_ZoneExitPoint || m_Walk.HasReachedEndPoint)
        SweepField();

    const SplineSample sample = path.Evaluate(next);
    // On the way back the path's rotation is turned by 180 degrees, so that the collector faces
    // the way it walks.
    m_GoodsCollector->SetPosRot(sample.Position, sample.Rotation() * Euler({0, isForward ? 0 : 180, 0}),
                                IsPointWithinResourceArea(next));
    // The callback is moved out before it runs, since it may change the state and set up a new
    // walk, which would overwrite the very function being run. It comes after the collector has
    // been placed, so it sees the final position.
    if (m_Walk.HasReachedEndPoint)
        std::exchange(m_Walk.OnReachDestination, {})();
}

// Hands the items still in the field's stock to the collector, at most once for each walk. Without
// exit tracking the flag is left untouched and nothing is swept.
void GoodsZoneV2::SweepField() {
    if (!m_DoZoneExitTracking || std::exchange(m_Walk.ZoneExitTrackingDone, true))
        return;
    for (const Ref<Item>& item : m_ResourcesStockSystem->GetAllItems())
        m_GoodsCollector->AddResource(item->Object());
}

void GoodsZoneV2::TellCollectorToWait() {
    m_GoodsCollector->CollectionWaiting();
}

void GoodsZoneV2::TellCollectorItReachedEnd() {
    m_GoodsCollector->CollectorReachedEnd();
}

bool GoodsZoneV2::IsPointWithinResourceArea(double percent) const {
    return percent >= m_ResourceAreaMinMax.x && percent <= m_ResourceAreaMinMax.y;
}

// The warehouse

Ref<IStock> GoodsZoneV2::GetWarehouseStockSystem() const {
    return m_WarehouseZone ? m_WarehouseZone->WarehouseStock : m_WarehouseStockSystem;
}

void GoodsZoneV2::UpdateFromWarehouseSize() {
    if (!m_WithTruck || !m_WarehouseZone)
        return;
    // The stock and the zone get the same size, because the loading states go by the smaller of
    // the two. The stock comes first, so that it already fits when SetCapacity announces the
    // change.
    GetWarehouseStockSystem()->SetStockSize(m_WarehouseZone->WarehouseSize());
    SetCapacity(m_WarehouseZone->WarehouseSize());
}

int GoodsZoneV2::ResourceAvailableAtWarehouse() const {
    return GetWarehouseStockSystem()->OccupiedCapacity();
}

void GoodsZoneV2::SetCapacity(int amount) {
    StateDoc.CurrentWarehouseCapacity = amount;
    OnWarehouseCapacityChanged();
}

Ref<Item> GoodsZoneV2::TryConsumeFromCapacity() {
    IStock& warehouse = *GetWarehouseStockSystem();
    // Counts only what has landed, unlike ResourceAvailableAtWarehouse. HasPickupItemCount may
    // thus be true while this still returns null, and callers must be ready for that.
    if (warehouse.OccupiedCapacityRespectingTweens() < 1)
        return nullptr;
    const Ref<Item> item = StateDoc.LevelPool->TakeFromStock(warehouse, GoodsCollector::YieldOf(m_ItemToGrow));
    OnWarehouseCapacityChanged();
    return item;
}

// Selection

void GoodsZoneV2::OnSelect(Action onSelectionDone) {
    m_OnSelectionDone = std::move(onSelectionDone);
    Enter();
}

void GoodsZoneV2::Enter() {
    PlayShot(Bindings::Cameras::ActionCam, m_CameraTarget);
    // Has to be set before CheckCollectionCam, which does nothing while the panel is closed. That
    // call comes last, so a harvest by hand already under way takes the camera over from the shot
    // above.
    m_IsPanelOpened = true;
    UIPanelPainter::PaintPanel(k_Panel, m_GoodsZoneSingularPanelUIUser);
    m_ResourceBillboard->Hide();
    CheckCollectionCam(true);
}

void GoodsZoneV2::Exit() {
    m_IsPanelOpened = false;
    // During the walk home the billboard stays hidden; StartCountdownAndStartGrowth shows it when
    // the next growth begins.
    if (CurrentState() && !CurrentState().Is<GoodsZoneReset>())
        m_ResourceBillboard->Show();
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default});
}

void GoodsZoneV2::OnPanelClose() {
    Exit();
    // Taken out before it is run, so it runs once, and a new selection made inside it keeps its
    // own callback.
    std::exchange(m_OnSelectionDone, {})();
}

void GoodsZoneV2::ForceDeselect() {
    Exit();
    UIPanelPainter::HidePanel(k_Panel);
}

// Countdown ticks come here whether or not the zone is selected. Without the test they would paint
// this zone's figures into a panel it has not opened.
void GoodsZoneV2::RepaintPanel() const {
    if (m_IsPanelOpened)
        UIPanelPainter::UpdatePanel(k_Panel, m_GoodsZoneSingularPanelUIUser);
}

// Without the panel the player would have no way to get the camera back.
void GoodsZoneV2::CheckCollectionCam(bool enable) {
    if (!m_UseCollectionCam || !m_IsPanelOpened)
        return;
    // Going back needs no look at automation or state: the zone's own shot is right whenever its
    // panel is open. Going to the harvest does, and without a target of its own that shot uses the
    // zone's.
    if (!enable)
        PlayShot(Bindings::Cameras::ActionCam, m_CameraTarget);
    else if (!StateDoc.IsAutoCollectEnabled && CurrentState().Is<GoodsZoneCollectionInProgress>())
        PlayShot(m_CollectionCamBinding, m_CollectionCamTarget ? m_CollectionCamTarget : m_CameraTarget);
}

void GoodsZoneV2::PlayShot(Bindings::Cameras camera, Ref<GameObject> target) const {
    TovakSDK::Cam->PlayCam({.Camera = camera, .Target = target, .DisableWorldSwipe = true});
}

} // namespace Tovak
