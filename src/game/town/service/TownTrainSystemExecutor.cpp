/*
 * Runs each customer's request as a coroutine that holds one substation and one station on its way
 * through the railway. The steps that have to wait poll once and again until a place is free or a
 * callback has set its flag, so many jobs can wait side by side. Initialize must come before
 * RunBusiness, and both before the first request, since a job reads both configurations.
 */
#include "game/town/service/TownTrainSystemExecutor.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/town/service/CustomerRequestManager.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

REGISTER_CLASS(TownTrainSystemExecutor);

namespace {

// A station's callback that a job can wait for, whether it comes at once or later.
class Answer {
public:
    Action Callback(Owner owner) const {
        // The callback holds its own share of the flag, so it may still come after the Answer has
        // gone. One that comes during the call it was passed to is not lost, because the flag is
        // already set when the job begins to wait.
        return {owner, [hasCome = m_HasCome] { *hasCome = true; }};
    }
    Wait operator co_await() const {
        return Until([hasCome = m_HasCome] { return *hasCome; });
    }

private:
    std::shared_ptr<bool> m_HasCome = std::make_shared<bool>(false);
};

} // namespace

void TownTrainSystemExecutor::Describe(Fields& fields) {
    fields.Required("m_CustomerRequestManager", m_CustomerRequestManager);
    fields("m_LogExecution", m_LogExecution);
}

void TownTrainSystemExecutor::RunBusiness(const TrainSystemExecutorConfig& config) {
    // Stored before the requests start and before the event goes out, so whoever reacts finds the
    // upgrade manager in place.
    m_ActiveConfig = config;
    m_CustomerRequestManager->Initialize();
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnGameStart);
}

void TownTrainSystemExecutor::ExecuteBusinessServiceDocument(std::shared_ptr<TrainDocument> serviceDocument) {
    StartRoutine(Job_HandleCustomer(std::move(serviceDocument)));
}

Routine TownTrainSystemExecutor::Job_HandleCustomer(std::shared_ptr<TrainDocument> request) {
    const ServiceType service = request->ServiceInfo.ServiceType;
    Log(*request, " starting");
    // The substation is booked first, so a job that waits for a train already holds its place on
    // the line.
    co_await BookSubstation(request);
    const Ref<RailwayLineStation> line = request->RailwayLineStation;

    Log(*request, " is waiting for train");
    Ref<IStation> station;
    co_await Until([&] {
        // Finding and occupying are one call. An empty result means that no station was free, and
        // the search is repeated.
        station = m_Config.StationManager->GetRandomAvailableTrainStationForServiceAndOccupy(service);
        return static_cast<bool>(station);
    });
    // Read after the wait and before the train is assigned, so an upgrade bought while the job was
    // waiting still counts.
    request->ServiceInfo.ServiceSpeed =
        m_ActiveConfig.IBUpgradeManager->GetUpgradeValueForServiceCategory(service, UpgradeCategegory::SERVICE_SPEED);
    const Answer trainIsReady;
    station->AssignService(request, trainIsReady.Callback(this));
    co_await trainIsReady;

    Log(*request, " at station " + station->Object().Name() + " has been assigned");
    const Answer trainIsBack;
    station->BeginService(request, trainIsBack.Callback(this));
    // The line gets an empty callback because only the train's return is waited for.
    line->BeginService(request, {});
    co_await trainIsBack;

    Log(*request, " train is done");
    request->ServiceInfo.IsZoneAutomated = station->AssociatedZone->IsZoneAutomated(false);
    const Answer incomeIsTaken;
    station->EndService(request, incomeIsTaken.Callback(this));
    line->EndService(request, {});
    // Given back before the income is taken, so income left lying does not hold up new requests.
    m_CustomerRequestManager->ReturnService(service);
    co_await incomeIsTaken;

    // Comes last, so a run counts towards the onboarding speed only after its income has been
    // taken.
    GameManager::Instance()->GetManager<TransactionPublisher>()->TrainCompletedService(service);
}

// The booking follows the finding before any other job looks, so no two get the same substation.
Routine TownTrainSystemExecutor::BookSubstation(std::shared_ptr<TrainDocument> request) {
    co_await Until([&] {
        // Both are overwritten at each try, and a line without a substation counts as nothing
        // found.
        std::tie(request->RailwayLineStation, request->TrainSubstation) =
            m_Config.StationManager->GetAvailableRailwayLineForService(request->ServiceInfo.ServiceType);
        return request->RailwayLineStation && request->TrainSubstation;
    });
    Log(*request, " got line and substation " + request->RailwayLineStation->UniqueId() + " and " +
                      request->TrainSubstation->UniqueId());
    const Answer lineIsReady;
    request->RailwayLineStation->AssignService(request, lineIsReady.Callback(this));
    co_await lineIsReady;
}

void TownTrainSystemExecutor::Log(const TrainDocument& request, std::string_view message) const {
    if (m_LogExecution)
        Log::Info("{}{}", request.CustomerName, message);
}

} // namespace Tovak
