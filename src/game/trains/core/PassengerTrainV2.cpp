/*
 * Turns the stages of a service into state changes and plays the boarding and leaving of
 * passengers. Each stage calls its base method first, because that stores the document and route
 * which the next state works from. Pickup and end of run share one coroutine that sends pooled
 * figures from one object to another; they differ in direction and in whether the seated riders
 * appear or vanish. The end of the run also hands over the income after a short delay.
 */
#include "game/trains/core/PassengerTrainV2.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/core/TownTrainV2States.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/trains/core/TrainWagon.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

REGISTER_CLASS(PassengerTrainV2);

namespace {

constexpr std::size_t k_DoorPiece = 2;
constexpr int k_PassengerCount = 5;
constexpr double k_PassengerIntervalSeconds = 0.1;
constexpr float k_PassengerMoveSeconds = 0.5f;
constexpr float k_PassengerSpread = 2;
constexpr double k_IncomeDelaySeconds = 0.5;

} // namespace

void PassengerTrainV2::Describe(Fields& fields) {
    TownTrainV2::Describe(fields);
    fields("m_Riders", m_Riders);
    // PassengerMoveTransform reads index 2 with at(), which throws on a shorter train, so the
    // length is checked here.
    fields.Check(GetMovementConfig().TrainPieces.size() > k_DoorPiece, "m_MovementConfig", "at least three pieces");
}

void PassengerTrainV2::AssignService(std::shared_ptr<IServiceDocument> serviceDocument) {
    TownTrainV2::AssignService(std::move(serviceDocument));
    ChangeState<TownTrainV2Idle>();
}

void PassengerTrainV2::BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) {
    TownTrainV2::BeginService(std::move(serviceDocument), std::move(onServiceComplete));
    ChangeState<TownTrainV2Moving>();
}

void PassengerTrainV2::EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone) {
    TownTrainV2::EndService(std::move(serviceDocument), onDone);
    const std::shared_ptr<TrainDocument> document = ThisTrainDocument();
    ShowRiders(false);
    StartRoutine(
        PassengerMoveRoutine(document->TrainStation->AssociatedZone->GetZonePointerTM(), PassengerMoveTransform()));
    // The lambda keeps its own hold on the document, so the income belongs to this run even if
    // m_TrainDocument is replaced during the half second. Figures are still walking then: they set
    // out at 0 to 0.4 seconds and the last needs until about 0.9.
    After(k_IncomeDelaySeconds, [this, document, onDone] { HandleIncomeCollectionAndCallback(document, onDone); });
}

Ref<GameObject> PassengerTrainV2::PassengerMoveTransform() {
    return GetMovementConfig().TrainPieces.at(k_DoorPiece)->Object();
}

void PassengerTrainV2::HandleSubstationAction(Ref<TrainSubStation> subStation) {
    StartRoutine(PassengerMoveRoutine(PassengerMoveTransform(), subStation->Object()));
    // IsPickupDone is read when the timer fires, about when the first figure lands. If the run has
    // ended by then, EndService has cleared it and the riders stay hidden.
    After(k_PassengerMoveSeconds, [this] { ShowRiders(IsPickupDone); });
}

Vec3 PassengerTrainV2::GetRandomOffset() {
    return {Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
}

// Both objects are taken by value because the coroutine goes on after its caller has returned.
Routine PassengerTrainV2::PassengerMoveRoutine(Ref<GameObject> to, Ref<GameObject> from) {
    const Ref<LevelPool> pool = GameManager::Instance()->GetManager<LevelPool>();
    for (int count = 0; count < k_PassengerCount; ++count) {
        const Ref<Item> passenger = pool->GetItemFromPool(Item::Type::Passenger);
        passenger->Object().SetPosition(from->Position());
        passenger->Object().SetActive(true);
        passenger->LocalMoveToWithY(GetRandomOffset() * k_PassengerSpread, {}, to,
                                    {pool, [pool, passenger] { pool->ReturnItemToPool(passenger); }},
                                    k_PassengerMoveSeconds);
        co_await Seconds(k_PassengerIntervalSeconds);
    }
}

void PassengerTrainV2::ShowRiders(bool areAboard) {
    for (const Ref<GameObject>& riders : m_Riders)
        riders->SetActive(areAboard);
}

} // namespace Tovak
