/*
 * Runs a goods train that is loaded by deliveries. Passing the loading area registers each wagon
 * as a receiver for one order, requests the orders and halts the train; each wagon's stock then
 * signals when it is full, and the last one lets the train go. The loading flag blocks every start
 * in between. At the substation the items fly out one by one, and whatever is left aboard returns
 * to the pool when the service ends.
 */
#include "game/trains/goods/GoodsTrainV3.h"

#include "engine/content/Fields.h"
#include "game/production/resources/OrderInfoUI.h"
#include "game/production/trucks/TransportVehicleZone.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/progress/GameData.h"
#include "game/services/online/CloudDBManager.h"
#include "game/town/GoodsTrainDocument.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/goods/ResourceLoadingAreaManager.h"
#include "game/trains/goods/ResourceWagonV3.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

REGISTER_CLASS(GoodsTrainV3);

namespace {

constexpr float k_UnloadFlightSeconds = 0.5f;
constexpr double k_UnloadIntervalSeconds = 0.1;

} // namespace

void GoodsTrainV3::Describe(Fields& fields) {
    TownTrainV2::Describe(fields);
    fields.Required("m_OrderRequestPosTM", m_OrderRequestPosTM);
}

void GoodsTrainV3::Build(std::shared_ptr<IServiceDocument> serviceDocument) {
    TownTrainV2::Build(std::move(serviceDocument));
    m_OrderInfoUIManager = GameManager::Instance()->GetManager<OrderInfoUIManager>();
    for (const Ref<TrainWagon>& piece : GetMovementConfig().TrainPieces) {
        if (const Ref<ResourceWagonV3> wagon = piece.As<ResourceWagonV3>()) {
            m_ResourceWagons.push_back(wagon);
            // The handler captures its wagon because the signal itself does not say whose stock is
            // full.
            wagon->Stock()->OnStockFull.Connect(this, [this, wagon] { OnWagonStockFull(wagon); });
        }
    }
}

// The service

void GoodsTrainV3::AssignService(std::shared_ptr<IServiceDocument> serviceDocument) {
    // The document is passed on as a copy of the pointer, not moved, because the next line still
    // needs it.
    TownTrainV2::AssignService(serviceDocument);
    // A document of another kind gives null here. That goes unnoticed until BeginLoading, which
    // throws on it.
    m_GoodsTrainDocument = std::dynamic_pointer_cast<GoodsTrainDocument>(serviceDocument);
}

void GoodsTrainV3::BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) {
    TownTrainV2::BeginService(std::move(serviceDocument), std::move(onServiceComplete));
    // Armed before the train sets off, so that the first loading area on its way counts.
    m_IsDueToLoad = true;
    ChangeState<TownTrainV2Moving>();
    StartTrain();
}

void GoodsTrainV3::EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone) {
    TownTrainV2::EndService(std::move(serviceDocument), onDone);

    // Another train may have served its customers. Wagons that came home full could never report full again.
    const Ref<LevelPool> pool = GameManager::Instance()->GetManager<LevelPool>();
    for (const Ref<ResourceWagonV3>& wagon : m_ResourceWagons)
        while (!wagon->IsEmpty())
            pool->ReturnItemToPool(wagon->GetResource());

    // The callback is moved only at this last use; the base class was given a copy above.
    HandleIncomeCollectionAndCallback(ThisTrainDocument(), std::move(onDone));
}

void GoodsTrainV3::StartTrain() {
    if (!m_IsLoading)
        TownTrainV2::StartTrain();
}

// Loading

void GoodsTrainV3::ReachedLoadingArea(GameObject& trigger) {
    const Ref<ResourceLoadingAreaTrigger> area = trigger.GetComponent<ResourceLoadingAreaTrigger>();
    // The component is tested first, so a trigger that is no loading area does not use up the one
    // chance of this service.
    if (area && std::exchange(m_IsDueToLoad, false))
        EnterResourceLoadingArea(area);
}

void GoodsTrainV3::EnterResourceLoadingArea(Ref<ResourceLoadingAreaTrigger> trigger) {
    try {
        BeginLoading(*trigger);
    } catch (const std::exception& failure) {
        const auto flag = [](bool isSet) { return isSet ? "true" : "false"; };
        // The keys speak of null, but the entry for the wagons tells whether their list is empty.
        CloudDBManager::ReportNonFatal(failure, {{"error_location", "GoodsTrainV3.EnterResourceLoadingArea"},
                                                 {"gameobject_name", Object().Name()},
                                                 {"m_GoodsTrainDocument_null", flag(!m_GoodsTrainDocument)},
                                                 {"m_ResourceWagons_null", flag(m_ResourceWagons.empty())},
                                                 {"m_OrderInfoUIManager_null", flag(!m_OrderInfoUIManager)},
                                                 {"resourceLoadingAreaTrigger_null", flag(!trigger)}});
        // Throws the same exception on, with its type intact. The chance to load is already spent
        // by then, so a second trigger in this service does not try again.
        throw;
    }
}

void GoodsTrainV3::BeginLoading(ResourceLoadingAreaTrigger& trigger) {
    // Checked first, so that no wagon stays registered for a train that drives on.
    if (!m_GoodsTrainDocument || m_GoodsTrainDocument->ResourceOrders.size() < m_ResourceWagons.size())
        throw std::logic_error("a goods train needs an order for each of its wagons");

    // Emptied before the wagons are registered, so those that filled up in the last service do not
    // count towards this one.
    m_FullyOccupiedWagons.Clear();
    const std::vector<ResourceOrder>& orders = m_GoodsTrainDocument->ResourceOrders;
    // Order and wagon are matched by index: the first order goes to the first wagon behind the
    // head that carries resources, and so on. The size check above keeps the index within the
    // orders.
    for (std::size_t index = 0; index < m_ResourceWagons.size(); ++index)
        trigger.Manager->AddReceiver(orders[index].Item, m_ResourceWagons[index]);
    m_GoodsTrainDocument->TransportVehicleZone->RequestOrders(orders);

    // Set before the stop, so that from here on a start request from elsewhere is refused.
    m_IsLoading = true;
    StopTrain();
    ShowOrder();
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstResourceOrderReceived);
}

void GoodsTrainV3::ShowOrder() {
    m_OrderInfoUI = m_OrderInfoUIManager->GetOrderInfoUI();
    m_OrderInfoUI->Object().SetPosition(m_OrderRequestPosTM->Position());
    m_OrderInfoUI->Setup(m_GoodsTrainDocument->ResourceOrders);
    m_OrderInfoUI->SetCustomerIcon(m_GoodsTrainDocument->TrainSubstation->CustomerRequestSprite());
    m_OrderInfoUI->Show();
}

void GoodsTrainV3::OnWagonStockFull(Ref<ResourceWagonV3> wagon) {
    // A set, so a wagon that reports twice counts once. With three wagons, reports from the first,
    // the second and the second again make two, and the train goes on waiting.
    m_FullyOccupiedWagons.Add(wagon);
    if (m_FullyOccupiedWagons.Count() < std::ssize(m_ResourceWagons))
        return;
    // Cleared before StartTrain, which does nothing while the flag is set.
    m_IsLoading = false;
    StartTrain();
    // The exchange drops the train's handle as the panel goes back, so the train does not keep
    // hold of one that may serve another order.
    m_OrderInfoUIManager->ReturnOrderInfoUI(std::exchange(m_OrderInfoUI, nullptr));
}

// Unloading

void GoodsTrainV3::HandleSubstationAction(Ref<TrainSubStation> subStation) {
    StartRoutine(UnloadTo(subStation->Object()));
}

Routine GoodsTrainV3::UnloadTo(Ref<GameObject> target) {
    const Ref<LevelPool> pool = GameManager::Instance()->GetManager<LevelPool>();
    for (const Ref<ResourceWagonV3>& wagon : m_ResourceWagons) {
        // An empty wagon yields null, which ends its loop. Each item leaves the wagon before its
        // flight, so the wagon is empty while the last items are still in the air.
        while (const Ref<Item> item = wagon->GetResource()) {
            item->LocalMoveToWithY({}, {}, target, {pool, [pool, item] { pool->ReturnItemToPool(item); }},
                                   k_UnloadFlightSeconds);
            // Spaces out the starts, not the landings: with 0.1 seconds between items and half a
            // second of flight, about five are in the air at once.
            co_await Seconds(k_UnloadIntervalSeconds);
        }
    }
}

} // namespace Tovak
