/*
 * Turns completed requests into SimulationCoin and grows the stations and employees that limit how
 * many run at once. Awake fetches the managers and connects the upgrade events, so it must run
 * before Initialise, which sets up the zone handler and adds the first employees and station.
 * After that a derived TickUpdate sets m_Tick and moves requests through TakeQueuedWithStation,
 * StartNow and CompleteRequests. Levels and costs come from the zone handler, while employee
 * numbers, speed and the profit multiplier come from the secondary upgrades.
 */
#include "game/simulation/economy/IGenerator.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/simulation/economy/BrainV2.h"
#include "game/simulation/economy/Secondary.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "platform/Log.h"

namespace Tovak::Simulation {

using Bindings::Currency;

void GeneratorDependency::Describe(Fields& fields) {
    fields("Generator", Generator);
    fields("MinLevel", MinLevel);
}

void SecondaryUpgradeDependency::Describe(Fields& fields) {
    fields("Secondary", Secondary);
    fields("MinIndex", MinIndex);
}

void IGenerator::Describe(Fields& fields) {
    fields("m_GeneratorDependency", m_GeneratorDependency);
    fields("m_SecondaryUpgradeDependency", m_SecondaryUpgradeDependency);
    fields.Required("ZoneUpgradeHandler", ZoneUpgradeHandler);
    fields("ServiceType", ServiceType);
    fields("ServiceTimeMultiplier", ServiceTimeMultiplier);
    fields("AddEmployeeAtUnlock", AddEmployeeAtUnlock);
}

void IGenerator::Awake() {
    m_CurrencyManager = TovakSDK::Currency.Get();
    m_IBUpgradeManager = TovakSDK::Secondary.Get();
    m_IBUpgradeManager->OnUpgradeDone.Connect(this, &IGenerator::OnUpgradeDone);
    ZoneUpgradeHandler->OnUpgrade.Connect(this, &IGenerator::OnZoneUpgrade);
}

void IGenerator::OnDestroy() {}

void IGenerator::Initialise(Ref<BrainV2> brain) {
    m_Brain = brain;
    ZoneUpgradeHandler->Initialize({.UniqueID = Name(), .Currency = Currency::SimulationCoin});
    const float employees = SecondaryValue(UpgradeCategegory::EMPLOYEES);
    // The value is a float and a fraction rounds up: 2 adds two employees, 2.5 adds three.
    for (int k = 0; static_cast<float>(k) < employees; ++k)
        AddEmployee();
    AddStationsFor(MilestonesAchieved());
}

float IGenerator::SecondaryValue(UpgradeCategegory category) const {
    return m_IBUpgradeManager->GetUpgradeValueForServiceCategory(ServiceType, category);
}

void IGenerator::AddEmployee() {
    const int employee = Employees.Count();
    Employees.Add(employee);
    AvailableEmployees.Add(employee);
}

// Adds at most one station per call, and only while the count is not above the milestones. Zero
// milestones give station 0, the first milestone gives station 1, and a repeated call with the
// same number adds nothing.
void IGenerator::AddStationsFor(int milestones) {
    if (milestones < Stations.Count())
        return;
    const int station = Stations.Count();
    Stations.Add(station);
    AvailableStations.Add(station);
}

// Returns false with nothing changed when a dependency is not reached or the coins fall short; a
// balance equal to the cost is enough. A dependency that is unset, or that points to no object,
// counts as met.
bool IGenerator::Unlock(double tick) {
    if (m_GeneratorDependency && m_GeneratorDependency->Generator &&
        m_GeneratorDependency->Generator->CurrentLevel() < m_GeneratorDependency->MinLevel)
        return false;
    if (m_SecondaryUpgradeDependency && m_SecondaryUpgradeDependency->Secondary &&
        m_SecondaryUpgradeDependency->Secondary->CurrentUpgradeIndex() < m_SecondaryUpgradeDependency->MinIndex)
        return false;
    if (m_CurrencyManager->GetCurrencyCount(Currency::SimulationCoin) < ZoneUpgradeHandler->UnlockCost())
        return false;
    ZoneUpgradeHandler->Unlock();
    for (int i = 0; i < AddEmployeeAtUnlock; ++i)
        AddEmployee();
    // A tick is one simulated second, so tick 90 is logged as 1.5 minutes.
    Platform::Log::Info("UNLOCK : {} at tick: {}mins", EnumName(ServiceType), Format("{0}", tick / 60));
    OnUnlocked();
    return true;
}

double IGenerator::Cost() const {
    return ZoneUpgradeHandler->CostForNextUpgrade(UpgradeProperty::Income);
}

double IGenerator::Income() const {
    // A zone at level 0 earns nothing, whatever the handler reports as its current value.
    if (CurrentLevel() == 0)
        return 0;
    return ZoneUpgradeHandler->CurrentValueForProperty(UpgradeProperty::Income) *
           SecondaryValue(UpgradeCategegory::PROFIT_MULTIPLIER);
}

bool IGenerator::Upgrade() {
    return ZoneUpgradeHandler->Upgrade(UpgradeProperty::Income);
}

int IGenerator::CurrentLevel() const {
    return ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income);
}

int IGenerator::MilestonesAchieved() const {
    return ZoneUpgradeHandler->GetMilestonesAchievedFor(UpgradeProperty::Income);
}

bool IGenerator::CanUpgrade() const {
    return m_CurrencyManager->GetCurrencyCount(Currency::SimulationCoin) >= Cost();
}

void IGenerator::OnZoneUpgrade(const ZoneUpgradeInfo& info) {
    // The station is added before the milestone hook runs, because an override may use the station
    // count to find the newest one.
    AddStationsFor(MilestonesAchieved());
    m_WasLastUpgradeMilestone = info.WasMilestoneUpgrade;
    if (m_WasLastUpgradeMilestone)
        OnMilestoneAchieved();
}

// Ignores which upgrade was bought and compares the current value with the headcount, which
// includes employees added at unlock. A value of 3 with two employees adds one; with three it adds
// none.
void IGenerator::OnUpgradeDone(IBUpgrade, float, double) {
    if (SecondaryValue(UpgradeCategegory::EMPLOYEES) > static_cast<float>(Employees.Count()))
        AddEmployee();
}

// The set must not be empty, since a member is drawn by random position. Whoever takes a number
// has to add it back when the request ends, or that station or employee stays busy.
int IGenerator::Pick(OrderedSet<int>& available) {
    const int member = available.At(Random::Range(0, available.Count()));
    available.Remove(member);
    return member;
}

std::shared_ptr<Request> IGenerator::TakeQueuedWithStation() {
    // Both checks come before anything is removed, so a request without a free station keeps its
    // place at the front.
    if (RequestQueue.empty() || AvailableStations.IsEmpty())
        return nullptr;
    std::shared_ptr<Request> request = RequestQueue.front();
    RequestQueue.pop_front();
    request->Station = Pick(AvailableStations);
    return request;
}

void IGenerator::StartNow(const std::shared_ptr<Request>& request, float duration) {
    // Counts from m_Tick, so the tick must be stored first. A start at tick 100 with duration 12
    // completes in the first tick at or after 112.
    request->RequestCompleteTick = m_Tick + static_cast<double>(duration);
    InProgressRequestQueue.push_back(request);
}

void IGenerator::CompleteRequests(bool countsOnlyWithHook, bool returnsEmployee) {
    // Iterates over a copy because finished requests are erased from the live list inside the
    // loop.
    const std::vector<std::shared_ptr<Request>> inProgress = InProgressRequestQueue;
    for (const std::shared_ptr<Request>& request : inProgress) {
        if (m_Tick < request->RequestCompleteTick)
            continue;
        if (request->OnDone) {
            const std::function<void()> hook = request->OnDone;
            // The hook runs while the request still holds its station and employee, and before the
            // income is read.
            hook();
            ++m_TotalCustomerServed;
        } else if (!countsOnlyWithHook) {
            ++m_TotalCustomerServed;
        }
        // Income is read at completion, so an upgrade bought during the service already raises
        // this payment. It is paid with or without a hook; the flag affects only the customer
        // count.
        const double income = Income();
        m_CurrencyManager->IncrementCurrencyCountBy(Currency::SimulationCoin, income);
        m_TotalIncomeGenerated += income;
        if (const std::optional<int> station = request->Station)
            AvailableStations.Add(*station);
        if (const std::optional<int> employee = request->Employee; returnsEmployee && employee)
            AvailableEmployees.Add(*employee);
        std::erase(InProgressRequestQueue, request);
    }
}

void IGenerator::RebuildDebugText() {
    m_DebugText =
        fmt::format("Total Requests : {}\nTotal WaitingForEmployeeRequestQueue : {}\n"
                    "Total InProgressRequestQueue : {}\nStations : {}\nEmployees : {}\n"
                    "Available Stations : {}\nAvailable Employees : {}\n",
                    RequestQueue.size(), WaitingForEmployeeRequestQueue.size(), InProgressRequestQueue.size(),
                    Stations.Count(), Employees.Count(), AvailableStations.Count(), AvailableEmployees.Count());
}

} // namespace Tovak::Simulation
