/*
 * Runs a business with walk-in customers: Start builds the zones, registers their stations,
 * prepares staff and upgrade zones, and then hands everything to the executor. The door draws
 * customers from a fixed list and holds the next one back until the last has passed reception. The
 * documents assigned to customers and staff tell them where to walk, and a customer whose small
 * security check ends calls Pay on the rig, which fills the till and updates the status line.
 */
#include "game/dev/BusinessRig.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/templates/business/IBStation.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/stations/StationManager.h"

namespace Tovak {

REGISTER_CLASS(WalkInCustomer);
REGISTER_CLASS(WalkInDoor);
REGISTER_CLASS(WalkInEmployee);
REGISTER_CLASS(BusinessRig);

namespace {

// Where somebody stands at a station: its child of that name, or else the station itself.
PosRot SpotAt(const IStation& station, std::string_view spot) {
    const Ref<GameObject> found = station.Object().Find(spot);
    return WorldPosRotOf(found ? *found : station.Object());
}

} // namespace

void WalkInCustomer::OnInit() {
    // The door uses its customers again, so the old connection is dropped first; otherwise one
    // arrival could be heard more than once.
    OnStateChange.Disconnect(this);
    OnStateChange.Connect(this, &WalkInCustomer::OnArrival);
}

void WalkInCustomer::AssignService(std::shared_ptr<BusinessServiceDocument> serviceDocument) {
    m_Document = std::move(serviceDocument);
}

void WalkInCustomer::MoveToStation(Action onMoveComplete) {
    // AssignService must have stored a document before this. The callback is stored ahead of the
    // state changes, so an arrival reported during them already finds it.
    m_OnArrived = std::move(onMoveComplete);
    // A customer who is leaving, or whose document names no station, heads for the exit.
    Doc.MoveToPosRot = m_Document->IsExiting || !m_Document->Station ? WorldPosRotOf(*Exit)
                                                                     : SpotAt(*m_Document->Station, "CustomerSpot");
    // Going through idle means the move state is entered anew, even if the customer was still in
    // it.
    ChangeState<IBCustomerIdle>();
    ChangeState<IBAgentCustomerMoveTo>();
}

void WalkInCustomer::OnArrival(IBCustomer&, StateType, StateType newState) {
    // The callback is taken out before it runs, because it may send the customer on and store the
    // next one. Clearing it afterwards would lose that.
    if (newState.Is<IBAgentCustomerReachedDestination>())
        if (const Action arrived = std::exchange(m_OnArrived, {}))
            arrived();
}

void WalkInCustomer::EndService(std::shared_ptr<BusinessServiceDocument> serviceDocument) {
    IBAgentCustomer::EndService(serviceDocument);
    // The end of reception frees the door for the next customer, while payment waits for the
    // security check. Rig is null until the door has let the customer in.
    if (serviceDocument->CurrentServiceType == IBServiceType::CustomerHandling)
        HasPassedReception = true;
    else if (serviceDocument->CurrentServiceType == IBServiceType::SecurityCheckSmall && Rig)
        Rig->Pay(*this);
}

void WalkInDoor::Describe(Fields& fields) {
    fields("m_Customers", m_Customers);
    fields.Required("m_Exit", m_Exit);
    fields.Required("m_Rig", m_Rig);
}

void WalkInDoor::Init(Ref<IBCustomerManager> customerManager) {
    m_CustomerManager = customerManager;
}

Ref<IBCustomer> WalkInDoor::SpawnCustomer(ServiceType /*serviceType*/) {
    // A null result means that nobody enters now, either because someone active is still short of
    // passing reception or because the whole list is in use. With three customers, one past
    // reception and one waiting at it, the third stays out until the second has passed.
    for (const Ref<WalkInCustomer>& customer : m_Customers)
        if (customer->Object().IsActive() && !customer->HasPassedReception)
            return nullptr;
    for (const Ref<WalkInCustomer>& customer : m_Customers)
        if (!customer->Object().IsActive()) {
            customer->Object().SetActive(true);
            customer->Rig = m_Rig;
            customer->Exit = m_Exit;
            // A customer used again still has true here from its last visit, and would fail to
            // hold the door.
            customer->HasPassedReception = false;
            customer->Init({m_CustomerManager, TovakSDK::GameData.Get(), {}});
            return customer;
        }
    return nullptr;
}

void WalkInDoor::ReturnCustomer(Ref<IBCustomer> customer) {
    // Being inactive is what marks a customer as free for SpawnCustomer.
    customer->Object().SetActive(false);
}

void WalkInEmployee::MoveToStation(Action onMoveComplete) {
    // The document must name a station; unlike a customer, an employee has no exit to fall back
    // on.
    const std::shared_ptr<BusinessServiceDocument>& document = ServiceDocument();
    MoveTo(SpotAt(*document->Station, "EmployeeSpot"), std::move(onMoveComplete));
}

void BusinessRig::UpgradeZone::Describe(Fields& fields) {
    fields.Required("System", System);
    fields("ZoneInfo", ZoneInfo);
    fields.Required("Economy", Economy);
}

void BusinessRig::Describe(Fields& fields) {
    fields.Required("m_Area", m_Area);
    fields.Required("m_Executor", m_Executor);
    fields.Required("m_StationManager", m_StationManager);
    fields.Required("m_EmployeeManager", m_EmployeeManager);
    fields.Required("m_CustomerManager", m_CustomerManager);
    fields.Required("m_StaffAnchor", m_StaffAnchor);
    fields.Required("m_Till", m_Till);
    fields("m_UpgradeZones", m_UpgradeZones);
    fields("m_Status", m_Status);
    fields("m_Coins", m_Coins);
}

void BusinessRig::Start() {
    m_Area->CacheReferences();
    std::vector<Ref<IStationZone>> zones;
    for (const Ref<TownBusinessZone>& zone : m_Area->Zones()) {
        zone->Setup();
        zone->Build();
        zones.emplace_back(zone);
    }
    // Two loops are needed so that all the zones are built and registered before the first one is
    // initialized.
    m_StationManager->InitializeStationZones(zones);
    for (const Ref<IStationZone>& zone : zones)
        zone->Initialize();

    const TownBusinessAreaConfig& config = m_Area->TownBusinessAreaConfig();
    m_EmployeeManager->LoadEmployeeData(config.EmployeeSupportedGroup, WorldPosRotOf(*m_StaffAnchor));
    for (const IBEmployeeType role : m_EmployeeManager->AllEmployees())
        m_EmployeeManager->GetEmployeeOfType(role)->Init(nullptr, nullptr);

    for (UpgradeZone& zone : m_UpgradeZones)
        zone.System->Init(zone.ZoneInfo, zone.Economy);
    // Comes after the staff, stations and upgrade zones are set up, since customers may arrive
    // from here on.
    m_Executor->RunBusinessOn({m_Area, nullptr, m_EmployeeManager, m_StationManager, m_CustomerManager});
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    // Fills the coin label with the present balance, without waiting for the first change.
    OnCurrencyUpdated(Bindings::Currency::Coin, TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin), 0);
    ShowStatus();
}

void BusinessRig::OnDestroy() {
    // On shutdown the currency service may already be gone.
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void BusinessRig::OnCurrencyUpdated(Bindings::Currency /*currency*/, double updatedCurrency, double /*change*/) {
    if (m_Coins)
        m_Coins->SetText(LargeNumberCalculator::FormatNumber(updatedCurrency));
}

double BusinessRig::IncomePerPassenger() const {
    // Locked zones add nothing: with 5 and 3 from unlocked zones and 10 from a locked one, the
    // result is 8. With none unlocked it is 0.
    double income = 0;
    for (const UpgradeZone& zone : m_UpgradeZones)
        if (zone.System->IsZoneUnlocked())
            income += zone.System->GetIncomePerService();
    return income;
}

void BusinessRig::Pay(WalkInCustomer& customer) {
    // Worked out once, so the till and the customer's own display get the same sum.
    const double income = IncomePerPassenger();
    m_Till->AddToCollection(income, false);
    if (customer.CustomerUI)
        customer.CustomerUI->SetAndShowCurrencyUI(income);
    ++m_Paid;
    ShowStatus();
}

void BusinessRig::ShowStatus() const {
    if (m_Status)
        m_Status->SetText(TovakSDK::Localization->GetTextFormat("Passengers served: {0}", m_Paid));
}

} // namespace Tovak
