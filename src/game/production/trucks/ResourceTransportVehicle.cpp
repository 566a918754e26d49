/*
 * Does the work of a truck's round, which its states call upon. DeliveryOrderFor stores the order,
 * the loading routine moves items from the warehouse to m_Stock, and DriveTo then sends the truck
 * to the drop point, where StartUnloading hands it to the loading area manager. The stock is the
 * source of the item count, and SaveCount copies it to the payload before writing the record.
 * Initialize reads that record, so it must run before StartAt or a new order.
 */
#include "game/production/trucks/ResourceTransportVehicle.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/trucks/TruckStates.h"
#include "game/production/warehouses/WarehouseZone.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/progress/GameData.h"
#include "game/trains/goods/ResourceLoadingAreaManager.h"
#include "game/ui/world/stock/CounterUIManager.h"

namespace Tovak {

namespace {

// What PersistState writes: the state's name, or nothing before the first state.
bool IsTruckStateName(const std::string& name) {
    // Keep this list in step with CreateStates: a truck state added there but not here would have
    // a name that this check rejects. The array size grows with it.
    static const std::array<std::string, 9> k_Names{TypeName(typeid(TruckMoveToWarehouseForPickup)),
                                                    TypeName(typeid(TruckMoving)),
                                                    TypeName(typeid(TruckWaitingForOrder)),
                                                    TypeName(typeid(TruckLoading)),
                                                    TypeName(typeid(TruckUnloading)),
                                                    TypeName(typeid(TruckReturnToStart)),
                                                    TypeName(typeid(TruckStartAtPickupPoint)),
                                                    TypeName(typeid(TruckStartAtDeliveryPoint)),
                                                    std::string("null")};
    return name.empty() || std::ranges::find(k_Names, name) != k_Names.end();
}

} // namespace

REGISTER_CLASS(ResourceTransportVehicle);

namespace {

constexpr double k_LoadIntervalSeconds = 0.1;

constexpr float k_Speed = 40;
constexpr float k_Deceleration = 25;
constexpr float k_BoostSpeed = 80;
constexpr float k_BoostDeceleration = 75;

} // namespace

void ResourceTransportVehicle::Payload::Describe(Fields& fields) {
    fields("TotalItemsToBeLoaded", TotalItemsToBeLoaded, AtLeast(0));
    fields("CurrentItemCount", CurrentItemCount, AtLeast(0));
    fields("LastState", LastState, std::function<bool(const std::string&)>(IsTruckStateName),
           "the name of a truck's state");
}

void ResourceTransportVehicle::Describe(Fields& fields) {
    ITransportVehicle::Describe(fields);
    // Trucks need different values here, since DBKey builds the record's key from it: TR1 gives
    // Key_TR1, and two trucks with one id would overwrite each other's record.
    fields("UniqueId", UniqueId);
    fields.Required("m_Stock", m_Stock);
    fields.Required("MovementTarget", MovementTarget);
    fields.Required("RotationTarget", RotationTarget);
    fields.Required("Spline", Spline);
    fields.Required("VehicleMover", VehicleMover);
    fields("WaitBeforeMoveTime", WaitBeforeMoveTime);
    fields.Required("PickupSplinePoint", PickupSplinePoint);
    fields.Required("DropSplinePoint", DropSplinePoint);
    fields.Required("m_AssociatedWarehouseZone", m_AssociatedWarehouseZone);
    fields("m_ItemScale", m_ItemScale);
    fields("m_CounterUIScale", m_CounterUIScale);
    fields("m_CounterUIHeight", m_CounterUIHeight);
}

StateMap ResourceTransportVehicle::CreateStates() {
    // The base's map is passed in so that the hidden and available states remain;
    // SetAvailabilityState changes to them.
    return MakeStates<TruckMoveToWarehouseForPickup, TruckMoving, TruckWaitingForOrder, TruckLoading, TruckUnloading,
                      TruckStartAtDeliveryPoint, TruckStartAtPickupPoint, TruckReturnToStart>(
        ITransportVehicle::CreateStates());
}

// The boosts wake after the town, so their slot is still empty.
void ResourceTransportVehicle::Initialize(Ref<TownManager>) {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
    GameManager::Instance()->GetManager<StackedPowerUpManager>()->OnPowerUpStateChange.Connect(
        this, &ResourceTransportVehicle::OnPowerUpStateChange);
    m_CounterUI = TovakSDK::CounterUI->GetCounterUI({.ParentTM = m_Stock->Object(),
                                                     .Position = Axis::Up * m_CounterUIHeight,
                                                     .Scale = Vec3(m_CounterUIScale),
                                                     .Stock = m_Stock,
                                                     .ItemType = TransportingItem()});
}

void ResourceTransportVehicle::OnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    if (powerUp != PowerUp::Train_Speed_2x)
        return;
    // Any state but Active restores normal driving. Speed doubles but deceleration triples: with
    // even braking the stopping length is 40 * 40 / (2 * 25) = 32 normally and 80 * 80 / (2 * 75),
    // about 43, when boosted.
    if (state == PowerUpState::Active)
        VehicleMover->SetMaxSpeedAndDeceleration(k_BoostSpeed, k_BoostDeceleration);
    else
        VehicleMover->SetMaxSpeedAndDeceleration(k_Speed, k_Deceleration);
}

// Driving

void ResourceTransportVehicle::MoveToPickup() {
    ChangeState<TruckMoveToWarehouseForPickup>();
}

void ResourceTransportVehicle::DriveTo(double percent, StateType arrivalState) {
    // The leg is filled in before the state changes, so that it is ready when TruckMoving is
    // entered. The arrival state is captured by value because the action can run after this call
    // has returned.
    Doc = {Spline, percent, {this, [this, arrivalState] { ChangeState(arrivalState); }}};
    ChangeState<TruckMoving>();
}

void ResourceTransportVehicle::StartAt(double percent) {
    const SplineSample place = Spline->Evaluate(percent);
    MovementTarget->SetPosition(place.Position);
    RotationTarget->SetRotation(LookRotation(place.Forward));

    const Ref<LevelPool> pool = GameManager::Instance()->GetManager<LevelPool>();
    // Puts the recorded load back, as far as it fits: a count of 6 with room for 4 spawns 4. The
    // record itself is not rewritten here.
    for (int count = 0; count < m_Payload.CurrentItemCount && !m_Stock->IsStockFull(); ++count)
        m_Stock->AddItemWithoutTween(pool->Spawn(TransportingItem(), place.Position));
}

void ResourceTransportVehicle::TriggerOBCheck() const {
    if (TransportingItem() == Item::Type::Charcoal && !IsEmpty())
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstCharcoalProduced);
}

// Loading

void ResourceTransportVehicle::DeliveryOrderFor(int quantity) {
    // Replaces whatever was left of the former order rather than adding to it.
    m_Payload.TotalItemsToBeLoaded = quantity;
    SaveCount();
    ChangeState<TruckLoading>();
}

void ResourceTransportVehicle::StartLoading() {
    // Ends a loading still in progress, as two routines would both count down the same order.
    m_LoadingRoutine.Stop();
    m_LoadingRoutine = StartRoutine(LoadTruckFromWarehouse());
}

Routine ResourceTransportVehicle::LoadTruckFromWarehouse() {
    // With an order of 5 and room for 3, three items are loaded and the truck leaves with
    // TotalItemsToBeLoaded at 2. While the warehouse has nothing to collect, the truck stays in
    // the wait below, without a time limit.
    while (m_Payload.TotalItemsToBeLoaded > 0 && !m_Stock->IsStockFull()) {
        co_await Until([this] { return m_AssociatedWarehouseZone->CanCollectItem(); });
        LoadItem();
        if (m_Payload.TotalItemsToBeLoaded > 0)
            co_await Seconds(k_LoadIntervalSeconds);
    }
    co_await Seconds(WaitBeforeMoveTime);
    DriveTo(DropSplinePoint, typeid(TruckUnloading));
}

// Does not test for a missing item, so CanCollectItem must hold on entry; the routine has no wait
// between the two.
void ResourceTransportVehicle::LoadItem() {
    const Ref<Item> item = m_AssociatedWarehouseZone->CollectItem(TransportingItem());
    // A tween still running on the item could overwrite the scale set next.
    Tween::Kill(item->Object());
    item->Object().SetLocalScale(Vec3(m_ItemScale));
    m_Stock->AddItem(item);
    --m_Payload.TotalItemsToBeLoaded;
    SaveCount();
}

// Unloading

void ResourceTransportVehicle::StartUnloading() {
    GameManager::Instance()->GetManager<ResourceLoadingAreaManager>()->AddLoader(this);
}

Ref<Item> ResourceTransportVehicle::TryGetItem() {
    const Ref<Item> item = GetResource();
    SaveCount();
    return item;
}

Ref<Item> ResourceTransportVehicle::GetResource() {
    return m_Stock->RemoveItemFromStock();
}

bool ResourceTransportVehicle::IsEmpty() const {
    return m_Stock->IsStockEmpty();
}

// The record

void ResourceTransportVehicle::PersistState() {
    m_Payload.LastState = CurrentState().Name();
    SaveCount();
}

// Writes the whole payload, so the order and the last state go with the count. Call it after the
// stock has changed.
void ResourceTransportVehicle::SaveCount() {
    m_Payload.CurrentItemCount = m_Stock->OccupiedCapacity();
    TovakSDK::DB->SetPayload(DBKey(), m_Payload);
}

} // namespace Tovak
