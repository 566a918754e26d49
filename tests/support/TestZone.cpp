/*
 * Adds a small zone to the first town, so that tests can upgrade and unlock without trains or a
 * full scene. The YAML below describes the zone, and its two bare classes fill in what the
 * interfaces demand with the least behaviour. BuildZone takes it through building, registration
 * and initialization, in that order, and the other helpers work on the result.
 */
#include "support/TestZone.h"

#include "engine/content/Fields.h"
#include "game/town/income/ZoneIncomeCollector.h"

using namespace Tovak;

namespace {

// Each callback runs inside the call itself, so a service here is assigned, begun and ended
// without any time passing.
class BareStation : public IStation {
public:
    void AssignService(std::shared_ptr<IServiceDocument>, Action onReady) override { onReady(); }
    void BeginService(std::shared_ptr<IServiceDocument>, Action onCompleted) override { onCompleted(); }
    void EndService(std::shared_ptr<IServiceDocument>, Action onCompleted) override { onCompleted(); }
};
// Registration is what lets the YAML name the class as a component.
REGISTER_CLASS(BareStation);

class BareZone : public IStationZone {
public:
    std::vector<Ref<IStation>> Stations() const override { return Object().GetComponentsInChildren<IStation>(); }

private:
    void OnBuild() override {
        // Stations are built as part of their zone's own build, so they are ready before the
        // station manager hears of the zone.
        for (const Ref<IStation>& station : Stations())
            station->Build(this);
    }
    void OnInitialize() override { ZoneIncomeCollector->Init(); }
    void HandleZoneUpgrade(const ZoneUpgradeInfo& info) override {
        // Reaching a milestone offers further stations for unlocking but does not open them.
        RevealStations(info.MilestonesAchieved, IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
    }
};
REGISTER_CLASS(BareZone);

// The component fields refer to children by name, such as Hall, Plot, Till and A, so renaming a
// child means changing both places. The `each` entry repeats its station for A, B and C, with the
// letter as name and as m_UniqueId.
constexpr std::string_view k_Zone = R"(
name: TestZone
at: [5000, 0, 0]
components:
  BareZone:
    ServiceType: Service_Goods_3
    ZoneUpgradeHandler: .
    ZoneIncomeCollector: .
    m_PanelUIUser: .
    m_UIPanelType: UpgradePanelSingular
    m_ZoneDisplays: [Hall]
    m_HiddenZoneDisplay: Plot
    m_CameraCenter: .
    m_ZoneUnlockTM: .
    m_ZonePointerTM: .
    m_UnlockConfigs: [{Station: A, State: AVAILABLE_FOR_UNLOCK}]
  StationZoneSingularPanelUIUser:
  ZoneIncomeCollector: {m_DisplayObject: Till, m_IncomeCollectionTM: Till}
  ZoneUpgradeHandler:
    m_ZoneSO:
      GachaCard: Automator_Zone6
      UnlockCost: 500
      UpgradePropertiesDict:
        Income: {MaxLevel: 6, StartingCost: 10, CostGrowth: 2, StartingValue: 100, ValueGrowth: 10, ValueGrowthCurve: Linear}
    m_ZoneSO_AB: {UnlockCost: 7, UpgradePropertiesDict: {Income: {MaxLevel: 6}}}
children:
  - {name: Hall, scale: 2}
  - {name: Plot}
  - {name: Till}
  - {name: Door, components: {ZoneTouchReceiver: }}
  - each: [A, B, C]
    name: $item
    components: {BareStation: {m_UniqueId: $item, DisplayObject: ./Platform}}
    children: [{name: Platform}]
)";

} // namespace

namespace Testing {

void ZoneTest::BuildZone() {
    Zone = Spawn(k_Zone)->GetComponent<IStationZone>();
    Zone->Build();
    Manager<StationManager>()->InitializeStationZones({Zone});
    Zone->Initialize();
}

void ZoneTest::RestartWithZone() {
    // The zone is spawned by the test and belongs to no scene, so a restart has to build it again.
    RestartGame();
    BuildZone();
}

void ZoneTest::OpenZone(double coins) {
    SetCoins(0);
    Zone->Unlock();
    // Station 0 is A, which m_UnlockConfigs only makes available for unlock; this takes it the
    // rest of the way.
    Station(0)->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    // Set last, so the test starts with exactly this balance whatever the unlocking did to the
    // wallet.
    SetCoins(coins);
}

std::vector<IBAvailabilityState> ZoneTest::States() const {
    std::vector<IBAvailabilityState> states;
    for (const Ref<IStation>& station : Zone->Stations())
        states.push_back(station->CurrentAvailabilityState());
    return states;
}

double ZoneTest::Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

void ZoneTest::SetCoins(double coins) {
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, coins);
}

} // namespace Testing
