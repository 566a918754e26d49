/*
 * Once a second it adds at most one customer, as long as the total is below the value of the
 * customers upgrade. A service is drawn by its number of stations, with the first passenger
 * service as fallback, and the request goes to the executor as a document. AddCustomer raises the
 * count of the service and ReturnService lowers it, so every finished customer must be returned
 * under the same service or its place stays taken.
 */
#include "game/town/service/CustomerRequestManager.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "game/production/trucks/TransportVehicleZone.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/town/GoodsTrainDocument.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/service/TownTrainSystemExecutor.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"

namespace Tovak {

REGISTER_CLASS(CustomerRequestManager);

namespace {

constexpr double k_TickSeconds = 1;
constexpr ServiceType k_FallbackService = ServiceType::Service_Passenger_1;
// The fallback service may have this many more open requests than stations: with 3 stations it is
// still chosen at 4 requests, but not at 5.
constexpr int k_FallbackSpareRequests = 2;

constexpr std::size_t k_OrdersPerRequest = 3;
constexpr int k_PiecesPerOrder = 2;

// What the three goods services order, in the eras that have trucks.
struct EraGoods {
    int Era;
    Item::Type First, Second, Third;

    // Whatever is not the first or second goods service gets the third item, so this is meant for
    // goods services only.
    Item::Type OrderedBy(ServiceType service) const {
        if (service == ServiceType::Service_Goods_1)
            return First;
        return service == ServiceType::Service_Goods_2 ? Second : Third;
    }
};

// An era without a row, such as 1, gives goods requests without orders.
constexpr EraGoods k_EraGoods[] = {
    {2, Item::Type::Coal, Item::Type::Iron, Item::Type::Coal},
    {3, Item::Type::WatermelonCollectable, Item::Type::Orange, Item::Type::CottonCollectable},
    {4, Item::Type::OatsPacket, Item::Type::StrawberryCollectable, Item::Type::OatsPacket},
    {5, Item::Type::CarScrapCollectible, Item::Type::OilCollectible, Item::Type::WoodCollectible},
    {6, Item::Type::WeedCollectible, Item::Type::ComputerCollectible, Item::Type::WeedCollectible},
    {7, Item::Type::Shrimp, Item::Type::CellphoneCollectible, Item::Type::TreeCollectible},
};

} // namespace

void CustomerRequestManager::Describe(Fields& fields) {
    fields.Required("m_TownTrainSystem", m_TownTrainSystem);
    fields.Required("m_IBUpgradeManager", m_IBUpgradeManager);
    fields.Required("m_StationManager", m_StationManager);
    fields.Required("m_Executor", m_Executor);
    fields("m_SpawnSpecificService", m_SpawnSpecificService);
    fields("m_SpecificService", m_SpecificService);
}

void CustomerRequestManager::Initialize() {
    Every(k_TickSeconds, k_TickSeconds, [this] { CheckAndCreateCustomers(); });
}

void CustomerRequestManager::CheckAndCreateCustomers() {
    if (GetTotalCustomersSpawnedCount() >= MaxNumberOfCustomers())
        return;
    // A negative surplus means that the service has fewer open requests than stations that are not
    // hidden.
    const auto surplusOf = [this](ServiceType service) {
        return OpenRequestsOf(service) - GetTotalNonHiddenStationsOfType(service);
    };
    // A drawn service that has no room is not drawn again in this tick; the fallback gets the
    // turn, or nobody does.
    if (const std::optional<ServiceType> drawn = DrawService(); drawn && surplusOf(*drawn) < 0)
        AddCustomer(*drawn);
    else if (surplusOf(k_FallbackService) < k_FallbackSpareRequests)
        AddCustomer(k_FallbackService);
}

std::optional<ServiceType> CustomerRequestManager::DrawService() const {
    const auto weightOf = [this](ServiceType service) {
        return service == k_FallbackService ? 0.f : static_cast<float>(GetTotalNonHiddenStationsOfType(service));
    };
    float total = 0;
    for (const ServiceType service : m_TownTrainSystem->ActiveServices())
        total += weightOf(service);

    const float draw = Random::Value() * total;
    float passed = 0;
    for (const ServiceType service : m_TownTrainSystem->ActiveServices()) {
        passed += weightOf(service);
        // The strict comparison keeps a service of weight 0 from being picked. When all weights
        // are 0 the draw is 0 as well, nothing matches, and the result is empty.
        if (draw < passed)
            return service;
    }
    return std::nullopt;
}

void CustomerRequestManager::AddCustomer(ServiceType serviceType) {
    // The override replaces the service after the caller's checks, so only the cap on the total
    // still limits it.
    const ServiceType service = m_SpawnSpecificService ? m_SpecificService : serviceType;
    if (!IsPassengerService(service) && !IsGoodsService(service))
        return;
    // Counted under the service that is really requested, after unsuitable ones are turned away
    // and before the executor runs, so code called from there sees the new total.
    ++m_ServiceToCurrentCustomerCountDict[service];

    const auto request = IsGoodsService(service) ? NewGoodsDocument(service) : std::make_shared<TrainDocument>();
    request->CustomerName = Format("C_{0}", Random::Range(0, 100));
    request->ServiceInfo.ServiceType = service;
    m_Executor->ExecuteBusinessServiceDocument(request);
}

// The result has the base type so that both branches in AddCustomer yield the same pointer type.
std::shared_ptr<TrainDocument> CustomerRequestManager::NewGoodsDocument(ServiceType serviceType) {
    auto request = std::make_shared<GoodsTrainDocument>();
    const auto* goods = std::ranges::find(k_EraGoods, TovakSDK::GameLevel->CurrentLevelNumber(), &EraGoods::Era);
    if (goods != std::end(k_EraGoods)) {
        // Makes three equal orders of two pieces, six in all. In era 4, Service_Goods_2 gets three
        // orders of StrawberryCollectable. The truck zone is looked up only in eras that have a
        // row.
        request->ResourceOrders.assign(k_OrdersPerRequest, {goods->OrderedBy(serviceType), k_PiecesPerOrder});
        request->TransportVehicleZone = TovakSDK::Town->GetTownSystem<TransportVehicleSystem>()->TransportVehicleZone();
    }
    return request;
}

void CustomerRequestManager::ReturnService(ServiceType serviceType) {
    // A service that was never counted is ignored, and the count stops at 0. A negative count
    // would lower the total and let in more customers than the cap allows.
    if (int* count = m_ServiceToCurrentCustomerCountDict.Find(serviceType))
        *count = std::max(*count - 1, 0);
}

int CustomerRequestManager::MaxNumberOfCustomers() const {
    return ToInt(m_IBUpgradeManager->GetUpgradeValue(IBUpgrade::SERVICE_1_CUSTOMER));
}

int CustomerRequestManager::GetTotalCustomersSpawnedCount() const {
    int total = 0;
    for (const auto& [service, count] : m_ServiceToCurrentCustomerCountDict)
        total += count;
    return total;
}

int CustomerRequestManager::GetTotalNonHiddenStationsOfType(ServiceType serviceType) const {
    return m_StationManager->GetTotalNonHiddenStationsOfType(serviceType);
}

int CustomerRequestManager::GetFreeStationsCount(ServiceType serviceType) const {
    return m_StationManager->GetTotalAvailableStationsOfType(serviceType);
}

// Shows the same two totals that CheckAndCreateCustomers compares: once the first reaches the
// second, no customer is added.
std::string CustomerRequestManager::DebugLog() const {
    std::string text = Format("Current Customers - {0}\n\nMax Customers - {1}\n\n**Active Services**\n",
                              GetTotalCustomersSpawnedCount(), MaxNumberOfCustomers());
    for (const ServiceType service : m_TownTrainSystem->ActiveServices())
        text += Format("{0},", service);
    text += "\n\n**Current Customer Count**\n";
    for (const auto& [service, count] : m_ServiceToCurrentCustomerCountDict)
        text += Format("{0}->{1},", service, count);
    return text;
}

} // namespace Tovak
