/*
 * Walks each customer of a walk-in business through its steps, and opens stations as a zone
 * reaches milestones. The executor polls for a customer and starts a CustomerJob routine for it,
 * so several jobs can overlap while sharing the stored config and its managers. A job makes a
 * fresh service document for each step, and ServeAtStation hands that one document to both the
 * customer and the employee. The zone's build, initialize and upgrade hooks all work from the one
 * ordered station list that Setup fills.
 */
#include "game/templates/business/TownBusiness.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/templates/business/IBCustomer.h"
#include "game/town/TownManager.h"
#include "game/town/stations/StationManager.h"

#include <fmt/format.h>

namespace Tovak {

REGISTER_CLASS(TownBusinessArea);
REGISTER_CLASS(TownBusinessStation);
REGISTER_CLASS(TownBusinessZone);
REGISTER_CLASS(ExampleIBStation);
REGISTER_CLASS(TownEmployee);
REGISTER_CLASS(TownBusinessExecutor);

void TownBusinessAreaConfig::Describe(Fields& fields) {
    fields("EmployeeSupportedGroup", EmployeeSupportedGroup);
    fields("CustomerSpawnPoint", CustomerSpawnPoint);
    fields("CameraTransform", CameraTransform);
    fields("RoofObjects", RoofObjects);
}

void TownBusinessArea::Describe(Fields& fields) {
    fields("m_TownBusinessAreaConfig", m_TownBusinessAreaConfig);
    fields("m_TownBusinessZones", m_TownBusinessZones);
    fields("m_TownManager", m_TownManager);
}

// Replaces the whole list, inactive zones included, so it has to run again after a zone is added
// or removed.
void TownBusinessArea::CacheReferences() {
    m_TownBusinessZones = Object().GetComponentsInChildren<TownBusinessZone>(Inactive::Include);
}

void TownBusinessArea::Enter() {
    for (const Ref<GameObject>& roof : m_TownBusinessAreaConfig.RoofObjects)
        roof->SetActive(false);
}

// Sets each roof active whatever its state was, so one Exit undoes any number of Enter calls.
void TownBusinessArea::Exit() {
    for (const Ref<GameObject>& roof : m_TownBusinessAreaConfig.RoofObjects)
        roof->SetActive(true);
}

// The one-argument overload does the assigning; onReady then runs before this returns, so a caller
// must be ready for it at once.
void TownBusinessStation::AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) {
    AssignService(serviceDocument);
    onReady();
}

// The station keeps no clock: the length of a service is waited out in ServeAtStation.
void TownBusinessStation::BeginService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action onCompleted) {
    onCompleted();
}

void TownBusinessStation::EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) {
    EndService(serviceDocument);
    onCompleted();
}

void TownBusinessZone::Describe(Fields& fields) {
    IBusinessZone::Describe(fields);
    fields("IdPrefix", IdPrefix);
    fields("m_BusinessStations", m_BusinessStations);
}

// Ids follow the order of the children: with the prefix "Desk" the first two are "Desk0" and
// "Desk1". Moving or inserting a station therefore renumbers those after it.
void TownBusinessZone::Setup() {
    m_BusinessStations = Object().GetComponentsInChildren<TownBusinessStation>(Inactive::Include);
    for (std::size_t i = 0; i < m_BusinessStations.size(); ++i)
        m_BusinessStations[i]->SetUniqueId(IdPrefix + std::to_string(i));
}

void TownBusinessZone::OnBuild() {
    // Cleared so that a second build does not list the stations twice.
    m_IStations.clear();
    for (const Ref<TownBusinessStation>& station : m_BusinessStations) {
        station->Build(this);
        m_IStations.emplace_back(station);
    }
}

void TownBusinessZone::OnInitialize() {
    for (const Ref<TownBusinessStation>& station : m_BusinessStations)
        station->Initialize(this);
}

// Counts from the start of the list at each milestone, not from the last one opened. With a
// reception in front and 2 milestones, first is 1 and count is 3, so stations 1, 2 and 3 are
// considered; without a reception they are 0, 1 and 2.
void TownBusinessZone::HandleZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) {
    if (!upgradeInfo.WasMilestoneUpgrade || m_BusinessStations.empty())
        return;
    const std::size_t first = dynamic_cast<const IReception*>(&*m_BusinessStations.front()) ? 1 : 0;
    // Clamped at 0 before the cast, as a negative number would become a huge unsigned count.
    const std::size_t count = static_cast<std::size_t>(std::max(upgradeInfo.MilestonesAchieved + 1, 0));
    // Only hidden stations change, so one that is already unlocked is not put back up for
    // unlocking.
    for (std::size_t i = first; i < m_BusinessStations.size() && i < first + count; ++i)
        if (m_BusinessStations[i]->CurrentAvailabilityState() == IBAvailabilityState::HIDDEN)
            m_BusinessStations[i]->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
}

// The callback is dropped, so whoever waits for onReady gets no answer from this station.
void ExampleIBStation::AssignService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action /*onReady*/) {
    LogNotImplemented("ExampleIBStation", "AssignService");
}

void ExampleIBStation::BeginService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action /*onCompleted*/) {
    LogNotImplemented("ExampleIBStation", "BeginService");
}

void ExampleIBStation::EndService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action /*onCompleted*/) {
    LogNotImplemented("ExampleIBStation", "EndService");
}

void TownBusinessExecutor::Describe(Fields& fields) {
    fields("m_HasReception", m_HasReception);
}

void TownBusinessExecutor::RunBusinessOn(const Config& config) {
    // Stored before the checks start, because they and the jobs they start read it from the
    // member.
    m_ActiveConfig = config;
    Every(0, k_CustomerCheckSeconds, [this] { CheckForNewCustomers(); });
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnGameStart);
}

void TownBusinessExecutor::CheckForNewCustomers() {
    const Ref<IBCustomer> customer = m_ActiveConfig.IBCustomerManager->GetCustomer(ServiceType::Service_Passenger_1);
    if (!customer)
        return;
    // Placed at the door before the job starts, so that the first walk begins there.
    const PosRot& door = m_ActiveConfig.TownBusinessArea->TownBusinessAreaConfig().CustomerSpawnPoint;
    customer->Object().SetPositionAndRotation(door.LocalPos, door.LocalRot);
    StartRoutine(CustomerJob(customer));
}

// Both walk to the station; once both are there the service runs its time, and the employee walks back to wait.
Routine TownBusinessExecutor::ServeAtStation(Ref<IBCustomer> customer,
                                             std::shared_ptr<BusinessServiceDocument> document,
                                             Ref<IBEmployee> employee) {
    // The flags are shared with the arrival callbacks, which may come in either order and on later
    // frames.
    auto customerReady = std::make_shared<bool>(false);
    auto employeeReady = std::make_shared<bool>(false);
    // MoveToStation is passed no target, so the document has to be assigned first.
    customer->AssignService(document);
    customer->MoveToStation({customer, [customerReady] { *customerReady = true; }});
    if (!employee) {
        // Nobody is free yet: the customer keeps its place while one is looked for, frame by frame.
        const bool isReception = document->CurrentServiceType == IBServiceType::CustomerHandling;
        while (!employee) {
            // A reception prefers its receptionist and falls back on any free employee; other
            // services ask for a free employee only.
            employee = isReception ? m_ActiveConfig.IBEmployeeManager->GetReceptionist() : nullptr;
            if (!employee)
                employee = m_ActiveConfig.IBEmployeeManager->GetFreeEmployee();
            if (!employee)
                co_await NextFrame();
        }
    }
    if (document->CurrentServiceType == IBServiceType::CustomerHandling)
        document->Employee = employee;
    employee->AssignService(document);
    employee->MoveToStation({employee, [employeeReady] { *employeeReady = true; }});
    co_await Until([customerReady, employeeReady] { return *customerReady && *employeeReady; });
    // Either may have gone during the wait; the service is then dropped without telling the
    // caller.
    if (!customer || !employee)
        co_return;
    customer->BeginService(document);
    employee->BeginService(document);
    co_await Seconds(document->ServiceTime);
    // Checked one by one, so that the one who remains is still released if the other has gone.
    if (customer)
        customer->EndService(document);
    if (employee)
        employee->EndService(document);
}

Routine TownBusinessExecutor::CustomerJob(Ref<IBCustomer> customer) {
    if (m_HasReception) {
        auto reception = std::make_shared<BusinessServiceDocument>();
        reception->Customer = customer;
        // This value makes ServeAtStation look for the receptionist first; the actual type already
        // names the security check that follows.
        reception->CurrentServiceType = IBServiceType::CustomerHandling;
        reception->ActualServiceType = IBServiceType::SecurityCheckSmall;
        reception->Station = m_ActiveConfig.StationManager->GetRandomStationOfType(ServiceType::Service_Passenger_1);
        reception->ServiceTime = k_ServiceSeconds;
        co_await ServeAtStation(customer, reception, nullptr);
    }
    Log::Info("Done With Reception");
    co_await NextFrame();

    auto security = std::make_shared<BusinessServiceDocument>();
    security->Customer = customer;
    security->CurrentServiceType = IBServiceType::SecurityCheckSmall;
    security->ActualServiceType = IBServiceType::SecurityCheckSmall;
    security->ServiceTime = k_ServiceSeconds;
    // Stores the station and tests it in one go, trying again each frame until one is found.
    while (!(security->Station = m_ActiveConfig.StationManager->GetRandomStationOfType(ServiceType::Service_Goods_1)))
        co_await NextFrame();
    if (!customer)
        co_return;
    // May be null, in which case ServeAtStation goes on looking.
    co_await ServeAtStation(customer, security, m_ActiveConfig.IBEmployeeManager->GetFreeEmployee());
    // If only the employee was lost, the customer still goes on to the exit.
    if (!customer)
        co_return;

    auto exit = std::make_shared<BusinessServiceDocument>();
    exit->Customer = customer;
    exit->IsExiting = true;
    customer->AssignService(exit);
    // The job ends here while the customer is still walking; the callback keeps its own reference
    // and clears the customer on arrival.
    customer->MoveToStation({customer, [customer] { customer->ClearCustomer(); }});
}

} // namespace Tovak
