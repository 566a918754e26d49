/*
 * Runs the cycle of a field: a countdown lets the produce grow, the collector goes out to harvest
 * it, its pile is unloaded into the rack, and then the next growth starts while the collector goes
 * home. The time of the last action is saved, so growth goes on while the game is closed. A
 * harvest starts from the panel's button or by itself under a boost, and only once the countdown
 * is over. Other code takes the finished items from the rack.
 */
#include "game/production/collectors/dormant/GoodsFieldStation.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "game/production/collectors/dormant/IResourceCollector.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/stations/IStation.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/ui/UIPanelType.h"
#include "game/ui/panels/UIPanelPainter.h"

#include <cmath>

namespace Tovak {

REGISTER_CLASS(GoodsFieldStation);

namespace {

constexpr UIPanelType k_Panel = UIPanelType::OneActionButtonPanel;
constexpr double k_PanelRefreshSeconds = 0.3;
constexpr double k_UnloadSeconds = 0.15;

} // namespace

void GoodsFieldStation::Payload::Describe(Fields& fields) {
    fields("IsFirstTime", IsFirstTime);
    fields("LastActionTime", LastActionTime);
}

void GoodsFieldStation::Describe(Fields& fields) {
    fields("m_UpgradeForDeliveryTime", m_UpgradeForDeliveryTime);
    fields("m_FirstServiceTime", m_FirstServiceTime);
    fields.Required("m_RackStockSystem", m_RackStockSystem);
    fields.Required("m_ResourceBillboard", m_ResourceBillboard);
    fields.Required("m_ResourceCollector", m_ResourceCollector);
    fields("m_CameraTarget", m_CameraTarget);
    fields("m_AutoCollectEnabled", m_AutoCollectEnabled);
    fields("m_CurrentCapacity", m_CurrentCapacity);
    fields.Method("OnStationActionStart", [this] { OnStationActionStart(); });
    fields.Method("OnStationActionEnd", [this] { OnStationActionEnd(); });
}

Item::Type GoodsFieldStation::ItemToGrow() const {
    return m_ResourceCollector->GetGrowingItem();
}

// The key comes from the item alone, so two stations that grow the same item would share one saved
// time.
std::string GoodsFieldStation::GetDBKey() const {
    return std::string(EnumName(ItemToGrow())) + "_time";
}

void GoodsFieldStation::SavePayload() const {
    TovakSDK::DB->SetPayload(GetDBKey(), m_Payload);
}

// Set-up

void GoodsFieldStation::Initialize(Ref<IStationZone> stationZone) {
    m_Payload = TovakSDK::DB->GetPayload(GetDBKey(), Payload{.LastActionTime = DateTime::Now()});
    m_StationZone = stationZone;
    // Null for a zone of another kind, and then the capacity from the station's fields stands.
    m_ICollectionZone = stationZone ? dynamic_cast<ICollectionZone*>(&*stationZone) : nullptr;
    // OnEnable skips the connection while there is no zone, so an enabled station makes it up
    // here. A disabled one connects when it is enabled.
    if (m_StationZone && IsEnabled())
        m_StationZone->OnStationStateChangedInZone.Connect(this, &GoodsFieldStation::OnStationStateChanged);

    m_ResourceCollector->Init();
    m_ResourceCollector->OnEndReached.Connect(this, &GoodsFieldStation::EndReached);
    m_ResourceCollector->OnBeginningReached.Connect(this, &GoodsFieldStation::BeginningReached);

    if (m_ICollectionZone)
        m_CurrentCapacity = m_ICollectionZone->GetCurrentMaxZoneCollectionCount();
    // Without an upgrade manager, each growth takes as long as the first.
    m_CurrentActionTime =
        TovakSDK::Secondary ? TovakSDK::Secondary->GetUpgradeValue(m_UpgradeForDeliveryTime) : m_FirstServiceTime;
    // Reads the flag and clears it in one step; the cleared flag is saved at once, so the first
    // service time is given only once.
    if (std::exchange(m_Payload.IsFirstTime, false)) {
        SavePayload();
        m_RemainingActionTime = m_FirstServiceTime;
    } else {
        m_RemainingActionTime = RemainingTimeFromPayload();
    }
    // Until a collector has first reached its end, this fixed time replaces whatever was worked
    // out above.
    if (!TovakSDK::GameData->IsGameStateActive(GameStates::HasCollectedFromWheatStation))
        m_RemainingActionTime = k_FirstHarvestSeconds;

    // The billboard is bound first, as the growth shows it.
    m_ResourceBillboard->Initialize(this);
    // With the first station still closed nothing grows yet; OnStationStateChanged starts the
    // growth when it opens.
    if (!m_StationZone || IsFirstStationAvailable())
        StartCountdownAndStartGrowth();
    m_ResourceBillboard->Show();

    // The signal tells only of changes, so boosts that are already running are applied by hand.
    if (TovakSDK::StackedPowerUp) {
        StackedPowerUpManager& boosts = *TovakSDK::StackedPowerUp;
        if (boosts.IsPowerUpActive(PowerUp::Train_Speed_2x))
            m_TimeStep = 2;
        if (boosts.IsPowerUpActive(PowerUp::Automate_Stocking)) {
            m_AutoCollectEnabled = true;
            OnStationActionStart();
        }
        boosts.OnPowerUpStateChange.Connect(this, &GoodsFieldStation::OnPowerUpStateChange);
    }
}

// The elapsed time counts in whole seconds. A clock set back gives a whole growth, never more.
float GoodsFieldStation::RemainingTimeFromPayload() const {
    // With a growth of 60 seconds, 42.7 elapsed count as 42 and leave 18; 100 elapsed leave 0. A
    // clock set back by 100 would leave 160, which is cut to 60.
    const double elapsed = std::trunc((DateTime::Now() - m_Payload.LastActionTime).TotalSeconds());
    return std::clamp(m_CurrentActionTime - static_cast<float>(elapsed), 0.0f, m_CurrentActionTime);
}

bool GoodsFieldStation::IsFirstStationAvailable() const {
    const std::vector<Ref<IStation>> stations = m_StationZone->Stations();
    return !stations.empty() && stations.front() &&
           stations.front()->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
}

void GoodsFieldStation::OnEnable() {
    if (m_StationZone)
        m_StationZone->OnStationStateChangedInZone.Connect(this, &GoodsFieldStation::OnStationStateChanged);
}

void GoodsFieldStation::OnDisable() {
    if (m_StationZone)
        m_StationZone->OnStationStateChangedInZone.Disconnect(this, &GoodsFieldStation::OnStationStateChanged);
}

void GoodsFieldStation::OnStationStateChanged(Ref<IStation> station, IBAvailabilityState,
                                              IBAvailabilityState newState) {
    const std::vector<Ref<IStation>> stations = m_StationZone->Stations();
    // Only the zone's first station sets off the growth; the opening of any other changes nothing
    // here.
    if (newState == IBAvailabilityState::AVAILABLE && !stations.empty() && stations.front() == station)
        StartCountdownAndStartGrowth();
}

// Growth

void GoodsFieldStation::StartCountdownAndStartGrowth() {
    // Two countdowns would both subtract from the same remaining time and make it run out too
    // early.
    m_CountdownRoutine.Stop();
    m_CountdownRoutine = StartRoutine(Countdown(m_RemainingActionTime));
    m_ResourceCollector->GrowResource(m_RemainingActionTime);
    m_ResourceBillboard->Show();
}

Routine GoodsFieldStation::Countdown(float seconds) {
    m_RemainingActionTime = seconds;
    m_IsResourceReady = false;
    while (m_RemainingActionTime > 0) {
        co_await NextFrame();
        // The remaining time and the step are read anew each frame, so a skip or a boost takes
        // effect in the middle of a growth.
        m_RemainingActionTime -= Time::Delta() * m_TimeStep;
    }
    m_IsResourceReady = true;
    m_ResourceBillboard->UpdateUI();
    // Growth and the way home overlap. If the collector is back first, the harvest starts here; if
    // the growth ends first, it starts in BeginningReached.
    if (m_AutoCollectEnabled && m_IsResourceCollectorAtBeginning)
        OnStationActionStart();
}

void GoodsFieldStation::OnSkipClicked(bool isRewarded) {
    if (!isRewarded)
        return;
    m_ResourceCollector->SkipResourceCollectorWaitTime();
    m_RemainingActionTime = 0;
    // Dates the last action a whole growth back, so that RemainingTimeFromPayload gives 0 if the
    // game is closed before the harvest.
    m_Payload.LastActionTime = DateTime::Now().AddSeconds(-m_CurrentActionTime);
    SavePayload();
}

// Harvest

void GoodsFieldStation::OnStationActionStart() {
    // The produce stays ready until the next countdown begins, so the collector can be stopped and
    // started again on its way out.
    if (m_IsResourceReady)
        m_ResourceCollector->TryMoveResourceCollector();
}

void GoodsFieldStation::OnStationActionEnd() {
    m_ResourceCollector->StopResourceCollector();
}

void GoodsFieldStation::EndReached() {
    m_IsResourceCollectorAtEnd = true;
    // Cleared only here, not at the start, so the flag holds all the way out. On the way home
    // neither flag is set.
    m_IsResourceCollectorAtBeginning = false;
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::HasCollectedFromWheatStation);
    // Two unloading routines would draw on the same pile.
    m_LoadWarehouseRoutine.Stop();
    m_LoadWarehouseRoutine = StartRoutine(LoadWarehouseRoutine());
}

// The rack may be smaller than the station's capacity, and then its own size is the bound: a full pile would refuse
// the item, which would be lost.
bool GoodsFieldStation::IsRackFull() const {
    return m_RackStockSystem->OccupiedCapacity() >= m_CurrentCapacity || m_RackStockSystem->IsStockFull();
}

Routine GoodsFieldStation::LoadWarehouseRoutine() {
    const Ref<ProceduralStockSystem> harvest = m_ResourceCollector->ResourceStock();
    while (!harvest->IsStockEmpty()) {
        // Room is awaited before the item is removed, so it stays in the collector's pile while
        // the rack is full. The next growth waits too, as it starts only when the pile is empty.
        if (IsRackFull())
            co_await Until([this] { return !IsRackFull(); });
        const Ref<Item> item = harvest->RemoveItemFromStock();
        item->Object().SetParent(nullptr);
        m_RackStockSystem->AddItemWithJump(item);
        // With room in the rack throughout, a pile of 12 takes 12 x 0.15 = 1.8 seconds to unload.
        co_await Seconds(k_UnloadSeconds);
        OnWarehouseCapacityChanged();
    }
    OnResourcesTransferComplete();
}

void GoodsFieldStation::OnResourcesTransferComplete() {
    m_IsResourceCollectorAtEnd = false;
    // The next growth is dated from the end of the unloading, not from the harvest.
    m_Payload.LastActionTime = DateTime::Now();
    SavePayload();
    // Must be set before the call below, which takes its length from it.
    m_RemainingActionTime = m_CurrentActionTime;
    StartCountdownAndStartGrowth();
    m_ResourceCollector->GoBackToBase();
}

void GoodsFieldStation::BeginningReached() {
    m_IsResourceCollectorAtBeginning = true;
    m_IsResourceCollectorAtEnd = false;
    if (m_AutoCollectEnabled)
        OnStationActionStart();
}

// Only items that have landed can be taken: one still in the air would fly on into the rack after it was handed out.
Ref<Item> GoodsFieldStation::TryConsumeFromCapacity() {
    // The result may be null although ResourceAvailableAtWarehouse gives 1 or more, as that also
    // counts items in the air.
    if (m_RackStockSystem->OccupiedCapacityRespectingTweens() < 1)
        return nullptr;
    const Ref<Item> item = m_RackStockSystem->RemoveItemAtIndex(0);
    OnWarehouseCapacityChanged();
    return item;
}

int GoodsFieldStation::ResourceAvailableAtWarehouse() const {
    return m_RackStockSystem->OccupiedCapacity();
}

// The panel and the camera

void GoodsFieldStation::OnSelect(Action onSelectionDone) {
    // Under automatic collection there is nothing to press, so the selection is ignored and its
    // callback isn't kept.
    if (m_AutoCollectEnabled)
        return;
    m_OnSelectionDone = std::move(onSelectionDone);
    if (TovakSDK::Cam)
        TovakSDK::Cam->PlayCam(
            {.Camera = Bindings::Cameras::ActionCam, .Target = m_CameraTarget, .DisableWorldSwipe = true});
    UIPanelPainter::PaintPanel(k_Panel, Ref<IUIPanelUser>(this));
    m_ResourceBillboard->Hide();
    m_PanelRefresh.Stop();
    // The countdown, the rack and the collector all change while the panel is open, so its text
    // and button are brought up to date every 0.3 seconds.
    m_PanelRefresh = Every(k_PanelRefreshSeconds, k_PanelRefreshSeconds,
                           [this] { UIPanelPainter::UpdatePanel(k_Panel, Ref<IUIPanelUser>(this)); });
}

void GoodsFieldStation::Leave() {
    if (TovakSDK::Cam)
        TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default});
    m_PanelRefresh.Stop();
    m_ResourceBillboard->Show();
}

void GoodsFieldStation::OnPanelClose() {
    Leave();
    // The callback is taken out before it runs, so it runs once, and a new selection made from
    // within it isn't wiped.
    std::exchange(m_OnSelectionDone, {})();
}

// Unlike OnPanelClose, this hides the panel itself and doesn't call the selection's callback.
void GoodsFieldStation::ForceDeselect() {
    Leave();
    UIPanelPainter::HidePanel(k_Panel);
}

Ref<Sprite> GoodsFieldStation::ActionIcon() const {
    return m_StationZone && m_StationZone->ZoneUpgradeHandler ? m_StationZone->ZoneUpgradeHandler->ZoneIcon() : nullptr;
}

std::string GoodsFieldStation::ActionText() const {
    return "COLLECT\n";
}

std::string GoodsFieldStation::ActionUnavailableText() const {
    return ResourceAvailableAtWarehouse() < m_CurrentCapacity ? "Stocking In Progress" : "Warehouse is full";
}

bool GoodsFieldStation::IsActionEnabled() const {
    // The button works all the way out, so a halted collector can be sent on. It goes off once the
    // harvest is complete, even if the collector has yet to reach the end.
    return m_RemainingActionTime <= 0 && m_IsResourceCollectorAtBeginning &&
           !m_ResourceCollector->IsCollectionComplete();
}

// Boosts

void GoodsFieldStation::OnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    if (powerUp == PowerUp::Automate_Stocking) {
        // Switching it off keeps further harvests from starting by themselves, but doesn't halt
        // one under way.
        m_AutoCollectEnabled = state == PowerUpState::Active;
        if (m_AutoCollectEnabled && m_IsResourceCollectorAtBeginning) {
            if (m_IsResourceReady)
                m_ResourceBillboard->Hide();
            // Does nothing while the produce is still growing; the end of the countdown then
            // starts the harvest.
            OnStationActionStart();
        }
    } else if (powerUp == PowerUp::Train_Speed_2x) {
        // Here the boost speeds up growth: 30 seconds left pass in 15. Any state other than Active
        // brings back the normal pace.
        m_TimeStep = state == PowerUpState::Active ? 2 : 1;
    }
}

} // namespace Tovak
