/*
 * Runs a goods train through a service: it sets off, halts at the pickup, fills its wagons from
 * the zone's warehouse, and drives on. Two flags steer this, one for having reached the pickup and
 * one for having collected the items, and StartTrain consults both. Assigning a service resets the
 * second and ending it resets the first, so both steps are needed before the train can load again.
 * The flying items are for show and go back to the pool on landing.
 */
#include "game/trains/goods/GoodsTrainV2.h"

#include "engine/content/Fields.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/trains/goods/ResourceWagon.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

REGISTER_CLASS(GoodsTrainV2);

namespace {

constexpr std::size_t k_MiddlePiece = 2;
constexpr float k_PauseSeconds = 0.1f;
constexpr std::size_t k_CarriedItemCount = 6;
constexpr float k_CarrySeconds = 0.5f;

} // namespace

void GoodsTrainV2::Describe(Fields& fields) {
    TownTrainV2::Describe(fields);
    fields("m_CarryCapacity", m_CarryCapacity);
    fields.Required("m_ItemCarryType", m_ItemCarryType);
    fields("m_ItemScaleAdjust", m_ItemScaleAdjust);
}

void GoodsTrainV2::Build(std::shared_ptr<IServiceDocument> serviceDocument) {
    TownTrainV2::Build(std::move(serviceDocument));
    // Building again starts the list afresh, so no wagon is listed, and filled, twice.
    m_ResourceWagons.clear();
    for (const Ref<TrainWagon>& piece : GetMovementConfig().TrainPieces)
        if (const Ref<ResourceWagon> wagon = piece.As<ResourceWagon>())
            m_ResourceWagons.push_back(wagon);
}

void GoodsTrainV2::AssignService(std::shared_ptr<IServiceDocument> serviceDocument) {
    TownTrainV2::AssignService(std::move(serviceDocument));
    GetMovementConfig().HasCollectedItems = false;
    for (const Ref<ResourceWagon>& wagon : m_ResourceWagons)
        wagon->Init(GoodsZone()->ItemToGrow());
}

void GoodsTrainV2::BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) {
    TownTrainV2::BeginService(std::move(serviceDocument), std::move(onServiceComplete));
    // The moving state is entered before the start request, so that it is there to act on it.
    ChangeState<TownTrainV2Moving>();
    StartTrain();
}

void GoodsTrainV2::EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone) {
    TownTrainV2::EndService(std::move(serviceDocument), onDone);
    m_HasEnteredResourceCollection = false;
    for (const Ref<ResourceWagon>& wagon : m_ResourceWagons)
        wagon->ClearFill();
    HandleIncomeCollectionAndCallback(ThisTrainDocument(), onDone);
}

void GoodsTrainV2::StartTrain() {
    // Start requests are refused just between reaching the pickup and the end of loading. Before
    // the pickup the first test lets them through, after loading the second does.
    if (!m_HasEnteredResourceCollection || GetMovementConfig().HasCollectedItems)
        TownTrainV2::StartTrain();
}

void GoodsTrainV2::TriggerResourceEntered() {
    // The order of the tests matters: a train out of service returns before the exchange and
    // leaves the flag unset. In service the first trigger sets it, and later ones return here, so
    // only one loading routine starts.
    if (!IsInService || std::exchange(m_HasEnteredResourceCollection, true))
        return;
    StopTrain();
    StartRoutine(Load());
}

Ref<GameObject> GoodsTrainV2::GoodsMoveTransform() {
    // Counts from the head at 0, so this is the third piece. A train with fewer than three pieces
    // makes at() throw.
    return GetMovementConfig().TrainPieces.at(k_MiddlePiece)->Object();
}

Ref<GoodsZoneV2> GoodsTrainV2::GoodsZone() const {
    return TrainStationZone.As<GoodsTrainZone>()->GoodsResourceZone();
}

Routine GoodsTrainV2::Load() {
    // Loading waits for a full load in the warehouse first, then fills the wagons one after
    // another, not side by side.
    co_await Until([this] { return GoodsZone()->HasPickupItemCount(m_CarryCapacity); });
    for (const Ref<ResourceWagon>& wagon : m_ResourceWagons)
        co_await Fill(wagon);
    // Must be set before StartTrain, which would otherwise still refuse.
    GetMovementConfig().HasCollectedItems = true;
    OnGoodsTrainReady();
    StartTrain();
}

Routine GoodsTrainV2::Fill(Ref<ResourceWagon> wagon) {
    while (!wagon->IsWagonFull()) {
        co_await Seconds(k_PauseSeconds);
        Ref<Item> item;
        // Asks again until the warehouse gives an item, so one that runs dry halfway delays the
        // train but does not end the loading.
        co_await Until([this, &item] { return static_cast<bool>(item = GoodsZone()->TryConsumeFromCapacity()); });
        // The wagon counts the item before it lands, so the loop's test is right at once and no
        // extra item is taken during the flight.
        wagon->AddItem();
        FlyAndPool(item, wagon->Object(), Item::k_MoveSeconds);
        co_await Seconds(k_PauseSeconds);
    }
}

void GoodsTrainV2::HandleSubstationAction(Ref<TrainSubStation> subStation) {
    StartRoutine(CarryGoodsTo(subStation->Object()));
    for (const Ref<ResourceWagon>& wagon : m_ResourceWagons)
        wagon->BeginFill(1, 0, k_PauseSeconds);
}

Routine GoodsTrainV2::CarryGoodsTo(Ref<GameObject> destination) {
    // Six items leave in turn from the wagons: with two wagons the indices run 0, 1, 0, 1, 0, 1.
    // Testing for an empty list first keeps the modulo from dividing by zero.
    for (std::size_t index = 0; index < k_CarriedItemCount && !m_ResourceWagons.empty(); ++index) {
        const Ref<ResourceWagon> wagon = m_ResourceWagons[index % m_ResourceWagons.size()];
        wagon->ClearFill();
        // These items are spawned for the flight, not taken out of what the train loaded.
        const Ref<Item> item = GoodsZone()->StateDoc.LevelPool->Spawn(m_ItemCarryType, wagon->Object().Position());
        item->Object().SetLocalScale(Vec3(m_ItemScaleAdjust));
        FlyAndPool(item, destination, k_CarrySeconds);
        co_await Seconds(k_PauseSeconds);
    }
}

void GoodsTrainV2::FlyAndPool(Ref<Item> item, Ref<GameObject> destination, float seconds) const {
    const Ref<LevelPool> pool = GoodsZone()->StateDoc.LevelPool;
    // Returns at once, while the item is still on its way. The callback holds both pool and item,
    // so it needs nothing of the caller's when the item lands.
    item->LocalMoveToWithY({}, {}, destination, {pool, [pool, item] { pool->ReturnItemToPool(item); }}, seconds);
}

} // namespace Tovak
