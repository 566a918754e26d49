#include "game/templates/business/IdleUpgrade.h"

#include "engine/content/Content.h"
#include "engine/spline/SplineMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/templates/business/IBCustomer.h"
#include "game/templates/business/TownBusiness.h"
#include "game/town/dormant/TownRailStation.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/stations/StationManager.h"
#include "support/SdkTest.h"

using namespace Tovak;

namespace {

// Every zone built here is called Kiosk, so all zones of one test share the record
// IdleUpgradeZone_Kiosk. A second zone therefore starts from the level the first one saved, which
// several tests rely on to imitate a restart.
class IdleUpgrade : public Testing::SdkTest {
protected:
    IdleUpgrade() {
        // The two economies differ only in UnlockCost: Open has none and starts unlocked, Locked
        // has to be bought for 50 coins first.
        AddFile("test/economy.yaml", R"(
Open:
  base: templates/town/zone-economy
  with: {milestones: L1_Passenger, maxLevel: 50, cost: 10, costGrowth: 1.5, income: 6, incomeGrowth: 1.06}
  ServiceType: Service_Passenger_1
Locked:
  base: templates/town/zone-economy
  with: {milestones: L1_Passenger, maxLevel: 50, cost: 10, costGrowth: 1.5, income: 6, incomeGrowth: 1.06}
  ServiceType: Service_Passenger_1
  UnlockCost: 50
)");
        // Buy is both the button and the price text, so tests read a Button and a Label from the
        // same object. Ingress, Offer and Offer/First begin inactive, so finding one of them
        // active proves that the panel switched it on.
        AddFile("test/panel.yaml", R"(
components:
  IdleUpgradePanel:
    m_PanelParent: Body
    m_ButtonCanvas: Ingress
    m_IngressButton: Ingress
    m_UnlockZoneCanvas: Offer
    m_UnlockFirstZoneUI: Offer/First
    m_BuyButton: Buy
    m_PriceText: Buy
    m_LevelText: Level
    m_ProgressImage: Fill
children:
  - {name: Body}
  - {name: Ingress, active: false}
  - {name: Offer, active: false, children: [{name: First, active: false}]}
  - {name: Buy, text: "0", button: {}}
  - {name: Level, text: ""}
  - {name: Fill, image: {}}
)");
        // Enough for the first upgrade in the buy test; tests about being short of coins lower the
        // balance themselves.
        SetCoins(1000);
    }

    static void SetCoins(double coins) { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }

    // A zone with its panel, set up as a scene would.
    Ref<IdleUpgradeSystem> Zone(std::string_view economy, std::vector<int> milestones = {2}) {
        const Ref<GameObject> object =
            Spawn(R"({name: Zone, components: {IdleUpgradeSystem: {m_IdleUpgradePanel: Panel}},
            children: [{name: Panel, template: test/panel}]})");
        const Ref<IdleUpgradeSystem> zone = object->GetComponent<IdleUpgradeSystem>();
        ZoneInfo info;
        // The name becomes the tail of the record key, IdleUpgradeZone_Kiosk, which the tests read
        // and write directly. Changing it here means changing those keys too.
        info.Name = "Kiosk";
        // This is not the limit that a fresh zone reports: at level 1 its MaxLevel() is 1, as the
        // first test checks.
        info.MaxLevel = 40;
        info.UpgradeMilestones = std::move(milestones);
        zone->Init(info, Content::Get().Load<ZoneSO>(std::string("test/economy/") + std::string(economy)));
        return zone;
    }

    // The search starts at the zone's own object and not at the scene, so it finds the right panel
    // even while an earlier zone with the same names is still alive.
    static Ref<IdleUpgradePanel> PanelOf(const Ref<IdleUpgradeSystem>& zone) {
        return zone->Object().Find("Panel")->GetComponent<IdleUpgradePanel>();
    }
    static Ref<GameObject> Part(const Ref<IdleUpgradeSystem>& zone, std::string_view name) {
        return zone->Object().Find("Panel")->Find(name);
    }
};

// The return value of Upgrade tells whether a milestone was reached, not whether a level was
// gained. Level 2 is the only milestone, so going from 1 to 2 returns true, the refused call
// returns false, and going from 2 to 3 after the restart returns false as well although the level
// rises. That is why each call is followed by a check of CurrentLevel.
TEST_F(IdleUpgrade, AZoneTakesOneLevelARunAndAMilestoneDoublesItsIncome) {
    const Ref<IdleUpgradeSystem> zone = Zone("Open");
    EXPECT_TRUE(zone->IsZoneUnlocked());
    EXPECT_EQ(zone->CurrentLevel(), 1);
    EXPECT_EQ(zone->GetCurrentMilestoneLevel(), 1);
    EXPECT_EQ(zone->MaxLevel(), 1);
    // At level 1 there is no earlier level to price, and the previous cost falls back to the
    // current one, cut to an integer.
    EXPECT_EQ(zone->GetCostForPreviousLevel(), ToInt(zone->GetCostForCurrentLevel()));
    // Read before the upgrade, since it is the base for the ratio compared further down.
    const double income = zone->GetIncomePerService();

    // The milestone is announced before the record is written.
    bool wasSavedAtMilestone = true;
    // The flag starts as true, so the later EXPECT_FALSE fails both when the record already exists
    // at the milestone and when the signal never fires.
    zone->OnMilestoneReached.Connect(zone,
                                     [&] { wasSavedAtMilestone = TovakSDK::DB->HasKey("IdleUpgradeZone_Kiosk"); });
    std::vector<std::tuple<int, bool, bool>> upgrades;
    zone->OnUpgrade.Connect(zone,
                            [&](int level, bool milestone, bool max) { upgrades.emplace_back(level, milestone, max); });
    EXPECT_TRUE(zone->Upgrade());
    EXPECT_FALSE(wasSavedAtMilestone);
    EXPECT_EQ(zone->CurrentLevel(), 2);
    EXPECT_EQ(zone->GetCurrentMilestoneLevel(), 2);
    // One entry only: level 2, a milestone, and already the maximum for this run.
    EXPECT_EQ(upgrades, (std::vector<std::tuple<int, bool, bool>>{{2, true, true}}));
    const Ref<ZoneSO> economy = zone->IdleUpgradeZoneSO();
    // Dividing each income by the economy's own value for its level removes the ordinary growth
    // between level 1 and level 2. What remains is the milestone multiplier, which has to be
    // exactly twice as large.
    EXPECT_DOUBLE_EQ(zone->GetIncomePerService() / economy->GetValue(2, UpgradeProperty::Income),
                     2 * income / economy->GetValue(1, UpgradeProperty::Income));

    // The second is refused; the next run takes one more.
    EXPECT_FALSE(zone->Upgrade());
    EXPECT_EQ(zone->CurrentLevel(), 2);
    // The old zone has to go before its successor is built, so that the new one can only know
    // level 2 from the record.
    zone->Object().DestroyNow();
    const Ref<IdleUpgradeSystem> again = Zone("Open");
    EXPECT_EQ(again->CurrentLevel(), 2);
    EXPECT_FALSE(again->Upgrade());
    EXPECT_EQ(again->CurrentLevel(), 3);
}

// Coins must be taken only after the zone has accepted the level. A refusal has to leave the
// level, the wallet and the number of OnUpgrade events as they were, so all three are checked
// after each click.
TEST_F(IdleUpgrade, ABuyIsPaidOnlyWhenTheZoneTakesTheLevel) {
    const Ref<IdleUpgradeSystem> zone = Zone("Open");
    const Ref<IdleUpgradePanel> panel = PanelOf(zone);
    int announced = 0;
    TovakSDK::EventManager->StartListening(Bindings::Events::OnUpgrade, zone.Get(),
                                           [&](const std::any&) { ++announced; });
    // The price is read before the click, because the purchase changes the level and with it the
    // current cost.
    const double firstCost = zone->GetCostForCurrentLevel();
    panel->HandleBuyBtnClick();
    EXPECT_EQ(zone->CurrentLevel(), 2);
    EXPECT_DOUBLE_EQ(Coins(), 1000 - firstCost);
    EXPECT_EQ(announced, 1);

    // The zone refuses a second level this run, and nothing is taken for it.
    panel->HandleBuyBtnClick();
    EXPECT_EQ(zone->CurrentLevel(), 2);
    EXPECT_DOUBLE_EQ(Coins(), 1000 - firstCost);
    EXPECT_EQ(announced, 1);

    // Short of the price, a click does nothing.
    SetCoins(1);
    // A new zone still has its one level for the run, as the first test shows, so only the missing
    // coins can explain why the level stays at the stored 2.
    const Ref<IdleUpgradeSystem> poor = Zone("Open");
    PanelOf(poor)->HandleBuyBtnClick();
    EXPECT_EQ(poor->CurrentLevel(), 2);
    EXPECT_EQ(Coins(), 1);
}

// Level 1 equals the MaxLevel() of a fresh zone, so the panel treats it as complete from the
// start: the price gives way to MAX, the button is disabled and the button that would open the
// panel stays hidden.
TEST_F(IdleUpgrade, AtItsOneLevelThePanelShowsMaxAndNeverSellsAnother) {
    const Ref<IdleUpgradeSystem> zone = Zone("Open");
    const Ref<GameObject> buy = Part(zone, "Buy");
    EXPECT_EQ(buy->GetComponent<Label>()->Untranslated(), "MAX");
    EXPECT_FALSE(buy->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Part(zone, "Ingress")->IsActive());
    EXPECT_FALSE(PanelOf(zone)->IsShown());
}

TEST_F(IdleUpgrade, ALockedZoneIsOfferedOnlyOnceTheGameRunsAndItsUnlockIsPaid) {
    // Set before the zone is built, so the offer first appears with a balance below the unlock
    // cost of 50.
    SetCoins(5);
    const Ref<IdleUpgradeSystem> zone = Zone("Locked");
    EXPECT_FALSE(zone->IsZoneUnlocked());
    EXPECT_FALSE(Part(zone, "Offer")->IsActive());
    EXPECT_FALSE(Part(zone, "Ingress")->IsActive());

    // The offer waits for this event; before it, a locked zone shows neither the offer nor the
    // entry button.
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnGameStart);
    EXPECT_TRUE(Part(zone, "Offer")->IsActive());
    PanelOf(zone)->HandleUnlockBtnClick();
    EXPECT_FALSE(zone->IsZoneUnlocked());
    EXPECT_EQ(Coins(), 5);

    // The panel follows the wallet.
    SetCoins(60);
    // 60 coins cover the cost of 50 and leave 10. The same click was refused with 5.
    PanelOf(zone)->HandleUnlockBtnClick();
    EXPECT_TRUE(zone->IsZoneUnlocked());
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Part(zone, "Offer")->IsActive());
    // The unlock is stored at once and does not wait for an upgrade, so a restart finds the zone
    // open.
    EXPECT_TRUE(TovakSDK::DB->GetPayload<IdleUpgradeZonePayload>("IdleUpgradeZone_Kiosk").IsZoneUnlocked);

    // The first-level offer costs 4 coins, whatever the unlock costs.
    PanelOf(zone)->ShowFirstLevelUnlockUI();
    PanelOf(zone)->ShowPanelBtnClick();
    EXPECT_TRUE(Part(zone, "Offer/First")->IsActive());
    // 10 coins minus the 4 of this offer leave 6, and the offer closes itself.
    PanelOf(zone)->HandleFirstLevelUnlock_Click();
    EXPECT_EQ(Coins(), 6);
    EXPECT_FALSE(Part(zone, "Offer/First")->IsActive());
}

TEST_F(IdleUpgrade, TheBarFillsTowardsTheNextMilestoneAndFillsUpWhenOneIsReached) {
    const Ref<IdleUpgradeSystem> zone = Zone("Open");
    const Ref<IdleUpgradePanel> panel = PanelOf(zone);
    const Ref<Image> fill = Part(zone, "Fill")->GetComponent<Image>();
    const struct {
        int Level;
        float Fill;
    } cases[] = {{17, 7.0f / 15}, {30, 5.0f / 25}, {3, 0.3f}, {50, 1}};
    // The bar spans the gap between the last milestone passed and the next, with 0 before the
    // first and the maximum level after the last. Level 17 lies between 10 and 25, so it gives (17
    // - 10) / (25 - 10) = 7/15; level 30 gives (30 - 25) / (50 - 25) = 5/25; level 3 gives 3/10;
    // level 50 is full.
    for (const auto& expected : cases) {
        panel->SetupUpgradeMilestones(expected.Level, 50, {10, 25});
        EXPECT_NEAR(fill->FillAmount(), expected.Fill, 1e-5f) << expected.Level;
    }

    // Right after a level that is a milestone, the bar runs up to full and then starts again.
    panel->SetupUpgradeMilestones(8, 50, {10, 25});
    zone->Object().DestroyNow();
    const Ref<IdleUpgradeSystem> fresh = Zone("Open");
    const Ref<IdleUpgradePanel> freshPanel = PanelOf(fresh);
    const Ref<Image> freshFill = Part(fresh, "Fill")->GetComponent<Image>();
    // This buys level 2, the milestone in Zone's default list, and so provides the milestone
    // upgrade that the run to full depends on.
    freshPanel->HandleBuyBtnClick();
    // A known start well below full, so the check after 0.15 seconds can tell a moving bar from
    // one that jumped to either end.
    freshFill->SetFillAmount(0.8f);
    freshPanel->SetupUpgradeMilestones(10, 50, {10, 25});
    Run(0.15);
    EXPECT_GT(freshFill->FillAmount(), 0.8f);
    EXPECT_LT(freshFill->FillAmount(), 1);
    Run(0.2);
    // Level 10 is itself the start of the stretch from 10 to 25, so the bar settles at (10 - 10) /
    // 15 = 0 once it has touched full.
    EXPECT_EQ(freshFill->FillAmount(), 0);
}

TEST_F(IdleUpgrade, TheTriggerOpensThePanelOfAnUnlockedZoneAtLevelThreeEvenWithItsButtonHidden) {
    const Ref<IdleUpgradeSystem> zone = Zone("Open");
    const Ref<GameObject> trigger =
        Spawn("{name: Trigger, components: {IBStationTrigger: {m_Panel: /Zone/Panel, m_IdleSystem: /Zone, "
              "m_CheckForButtonCanvas: true}}}");
    // At level 1 the trigger must leave the panel closed, even though the zone is unlocked.
    trigger->GetComponent<IBStationTrigger>()->OnSelect({});
    EXPECT_FALSE(PanelOf(zone)->IsShown());

    // Writes level 3 straight into the record instead of buying it, since a zone takes only one
    // level a run. The zone built next loads it.
    TovakSDK::DB->SetPayload("IdleUpgradeZone_Kiosk", IdleUpgradeZonePayload{true, 3, 1});
    zone->Object().DestroyNow();
    // The trigger names its panel and zone by scene path, so it is spawned again once /Zone is the
    // new zone.
    trigger->DestroyNow();
    const Ref<IdleUpgradeSystem> grown = Zone("Open");
    const Ref<GameObject> again =
        Spawn("{name: Trigger, components: {IBStationTrigger: {m_Panel: /Zone/Panel, m_IdleSystem: /Zone, "
              "m_CheckForButtonCanvas: true}}}");
    again->GetComponent<IBStationTrigger>()->OnSelect({});
    EXPECT_TRUE(PanelOf(grown)->IsShown());
    // It bounces as the panel opens, and settles again.
    Step(2);
    // Checked two frames in, while the bounce is still under way; by 0.3 seconds later the scale
    // has to be exactly 1 again.
    EXPECT_NE(again->LocalScale(), Vec3(1));
    Run(0.3);
    EXPECT_EQ(again->LocalScale(), Vec3(1));
}

// Stations that show nothing, one of which takes customers in first, and a zone whose upgrades the test hands over.
class Booth : public TownBusinessStation {
protected:
    void HandleStateChanged(IBAvailabilityState) override {}
};
// Registration makes the class known by name, so the YAML in the tests can list it as a component.
REGISTER_CLASS(Booth);
class Lobby : public Booth, public IReception {};
REGISTER_CLASS(Lobby);
// The using declaration makes HandleZoneUpgrade public here, so a test can pass an upgrade
// directly without building an idle zone behind it.
class Arcade : public TownBusinessZone {
public:
    using TownBusinessZone::HandleZoneUpgrade;
};
REGISTER_CLASS(Arcade);

TEST_F(IdleUpgrade, ABusinessZoneNamesItsStationsAndOpensTheNextOnesAtAMilestone) {
    const Ref<GameObject> object = Spawn(R"({name: Zone, components: {Arcade: {ServiceType: Service_Goods_1,
        IdPrefix: "Shop_"}}, children: [{name: A, components: {Lobby: {}}}, {name: B, components: {Booth: {}}},
        {name: C, components: {Booth: {}}}, {name: D, components: {Booth: {}}}]})");
    const Ref<Arcade> zone = object->GetComponent<Arcade>();
    // Setup and Build come before the stations are read; the ids checked below are the prefix plus
    // each station's place in child order, counted from 0.
    zone->Setup();
    zone->Build();
    std::vector<std::string> ids;
    for (const Ref<IStation>& station : zone->Stations()) {
        ids.push_back(station->UniqueId());
        // Puts all stations into one known state, so any change seen later comes from
        // HandleZoneUpgrade.
        station->SetAvailabilityState(IBAvailabilityState::HIDDEN);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Shop_0", "Shop_1", "Shop_2", "Shop_3"}));
    // Reads the stations afresh on each call, in the same order as the ids: the reception first,
    // then the three booths.
    const auto states = [&] {
        std::vector<IBAvailabilityState> all;
        for (const Ref<IStation>& station : zone->Stations())
            all.push_back(station->CurrentAvailabilityState());
        return all;
    };
    using enum IBAvailabilityState;

    // A level that is no milestone opens nothing; with none achieved, only the first station after the reception.
    zone->HandleZoneUpgrade({.MilestonesAchieved = 3, .WasMilestoneUpgrade = false});
    EXPECT_EQ(states(), (std::vector{HIDDEN, HIDDEN, HIDDEN, HIDDEN}));
    zone->HandleZoneUpgrade({.MilestonesAchieved = 0, .WasMilestoneUpgrade = true});
    EXPECT_EQ(states(), (std::vector{HIDDEN, AVAILABLE_FOR_UNLOCK, HIDDEN, HIDDEN}));
    // Five milestones are more than the three booths, so every booth opens and the count must not
    // run past the end of the list. The reception at index 0 stays hidden throughout.
    zone->HandleZoneUpgrade({.MilestonesAchieved = 5, .WasMilestoneUpgrade = true});
    EXPECT_EQ(states(), (std::vector{HIDDEN, AVAILABLE_FOR_UNLOCK, AVAILABLE_FOR_UNLOCK, AVAILABLE_FOR_UNLOCK}));
}

} // namespace

namespace {

class TemplateRailStation : public Testing::SdkTest {};

// The track is clipped at a fraction of the spline's length, and the level picks that fraction
// from the drop-off positions: index 0 is 0.2, 1 is 0.5 and 2 is 0.9. The flag chooses between a
// move over time and an immediate jump.
TEST_F(TemplateRailStation, TheTrackIsLaidToTheStopOfAMilestoneAndTheStopsPulse) {
    const Ref<GameObject> object = Spawn(R"({name: Station, components: {TownRailStation: {m_Spline: Track,
        m_DropoffPositions: [0.2, 0.5, 0.9], m_StationTM: Building, m_SubStationTransforms: [StopA, StopB]}},
        children: [{name: Track, components: {Spline: {points: [[0, 0, 0], [0, 0, 50], [0, 0, 100]]},
        SplineMesh: {style: track, clipTo: 0.2}}}, {name: Building}, {name: StopA}, {name: StopB}]})");
    const Ref<TownRailStation> station = object->GetComponent<TownRailStation>();
    station->Initialize(nullptr);
    const Ref<SplineMesh> track = object->Find("Track")->GetComponent<SplineMesh>();

    // With the camera on it, a level beyond the stops lays nothing; without, the track goes to the last stop.
    station->UpdateSplineLength(5, true);
    // Longer than the animated move further down needs, so an unchanged clip means that nothing
    // was started and not that it was still running.
    Run(5);
    EXPECT_DOUBLE_EQ(track->ClipTo(), 0.2);
    station->UpdateSplineLength(5, false);
    EXPECT_DOUBLE_EQ(track->ClipTo(), 0.9);
    EXPECT_EQ(station->GetCurrentDropOffPosition(), 0.9);

    // Index 1 is the stop at 0.5, so the track shrinks back from 0.9. After 2 seconds it is still
    // between the two, and after 4.1 it has arrived.
    station->UpdateSplineLength(1, true);
    Run(2);
    EXPECT_GT(track->ClipTo(), 0.5);
    EXPECT_LT(track->ClipTo(), 0.9);
    Run(2.1);
    EXPECT_NEAR(track->ClipTo(), 0.5, 1e-9);

    // The station itself pulses less than a stop; past the stops there is nothing to pulse.
    EXPECT_EQ(station->HighlightSubStation(0), object->Find("Building"));
    Step(2);
    EXPECT_GT(object->Find("Building")->LocalScale().x, 1);
    EXPECT_LE(object->Find("Building")->LocalScale().x, 1.1f);
    // Index 0 is the station building, so the sub-stations are counted from 1: StopA is 1, StopB
    // is 2, and 3 is already past the end.
    EXPECT_EQ(station->GetSubStationTransform(2), object->Find("StopB"));
    EXPECT_EQ(station->HighlightSubStation(3), nullptr);
    EXPECT_EQ(station->HighlightSubStation(-1), nullptr);
    // A rail station takes no service; asking it to is a programming error and throws.
    EXPECT_THROW(station->AssignService(nullptr, {}), std::logic_error);
}

} // namespace

namespace {

// A customer and an employee that are at once where they are sent, and remember what they were given.
class Sprinter : public IBCustomer {
public:
    // Keeps the shared documents themselves, so the test can compare them by identity with what
    // the employee holds.
    std::vector<std::shared_ptr<BusinessServiceDocument>> Given;
    std::vector<std::string> Steps;

    void AssignService(std::shared_ptr<BusinessServiceDocument> document) override { Given.push_back(document); }
    // Completes inside the call, so the caller's next step runs before MoveToStation returns. No
    // walking time has to be allowed for in the test.
    void MoveToStation(Action onMoveComplete) override { onMoveComplete(); }
    void BeginService(std::shared_ptr<BusinessServiceDocument>) override { Steps.emplace_back("begin"); }
    void EndService(std::shared_ptr<BusinessServiceDocument>) override { Steps.emplace_back("end"); }

protected:
    void OnInit() override {}
};
REGISTER_CLASS(Sprinter);

class Runner : public IBEmployee {
public:
    void MoveToStation(Action onMoveComplete) override { onMoveComplete(); }
    void ServiceCustomer(Ref<IBCustomer>, Ref<IStation>) override {}
};
REGISTER_CLASS(Runner);

class Turnstile : public IIBCustomerHandler {
public:
    Ref<IBCustomer> Next;

    void Init(Ref<IBCustomerManager>) override {}
    // Hands over Next once and leaves null behind, so the business gets a single customer however
    // often it asks.
    Ref<IBCustomer> SpawnCustomer(ServiceType) override { return std::exchange(Next, nullptr); }
    void ReturnCustomer(Ref<IBCustomer>) override {}
};
REGISTER_CLASS(Turnstile);

class TownBusinessJob : public Testing::SdkTest {};

// The setup follows the order in which the parts depend on each other: the area finds its zone,
// the zone builds its stations, the station manager receives the zone, and staff and customers are
// woken before the executor starts.
TEST_F(TownBusinessJob, WithoutAReceptionACustomerGoesStraightToTheCheckAndWaitsThereForAnEmployee) {
    // The porter starts as AVAILABLE_FOR_UNLOCK, which does not count as free, so the customer has
    // to wait until the test changes that state.
    AddFile("test/porter.yaml", "components: {Runner: {UniqueEmployeeId: porter, StartingState: "
                                "AVAILABLE_FOR_UNLOCK, MovementAgent: .}, SplineAgent: {}}");
    AddFile("test/crew.yaml",
            "type: EmployeeGroup\nEmployeeConfigDict: {Employee1: {Employee: \"template:test/porter\"}}");
    const Ref<GameObject> root = Spawn(R"({name: Root, children: [
        {name: Stations, components: {AvailabilityHandler: {m_ManageAvailabilityOnAwake: false},
            StationManager: {m_AvailabilityHandler: .}}},
        {name: Staff, components: {IBComponentAvailabilityStateHandler: {}, IBEmployeeManager: {}}},
        {name: Customers, components: {Turnstile: {}, IBCustomerManager: {CustomerHandlerDict: {Service_Passenger_1: .}}}},
        {name: Area, components: {TownBusinessArea: {m_TownBusinessAreaConfig: {CustomerSpawnPoint: {Pos: [5, 0, 5]}}}},
            children: [{name: Check, components: {TownBusinessZone: {ServiceType: Service_Goods_1}},
                children: [{name: Gate, components: {Booth: {m_DefaultAvailabilityState: AVAILABLE}}}]}]},
        {name: Job, components: {TownBusinessExecutor: {m_HasReception: false}}},
        {name: Visitor, components: {Sprinter: {}}}]})");
    const Ref<TownBusinessArea> area = root->Find("Area")->GetComponent<TownBusinessArea>();
    area->CacheReferences();
    const Ref<TownBusinessZone> zone = area->Zones().front();
    zone->Setup();
    zone->Build();
    const Ref<StationManager> stations = root->Find("Stations")->GetComponent<StationManager>();
    stations->InitializeStationZones({zone});
    const Ref<IBEmployeeManager> staff = root->Find("Staff")->GetComponent<IBEmployeeManager>();
    staff->OnAwake();
    staff->LoadEmployeeData(Content::Get().Load<EmployeeGroup>("test/crew"), {});
    const Ref<IBCustomerManager> customers = root->Find("Customers")->GetComponent<IBCustomerManager>();
    customers->OnAwake();
    const Ref<Sprinter> visitor = root->Find("Visitor")->GetComponent<Sprinter>();
    // Has to be in place before the business runs, as the handler otherwise has nobody to hand
    // out.
    root->Find("Customers")->GetComponent<Turnstile>()->Next = visitor;

    int starts = 0;
    TovakSDK::EventManager->StartListening(Bindings::Events::OnGameStart, root.Get(),
                                           [&](const std::any&) { ++starts; });
    root->Find("Job")->GetComponent<TownBusinessExecutor>()->RunBusinessOn({area, nullptr, staff, stations, customers});
    EXPECT_EQ(starts, 1);
    Step(3);
    // An ASSERT, because the lines below index into the list and must not run when it is empty.
    ASSERT_EQ(visitor->Given.size(), 1u);
    EXPECT_EQ(visitor->Given[0]->CurrentServiceType, IBServiceType::SecurityCheckSmall);
    EXPECT_EQ(visitor->Given[0]->Station, zone->Stations().front());
    // The spawn point set in the area's config, which shows that the business placed the visitor
    // there.
    EXPECT_EQ(visitor->Object().Position(), Vec3(5, 0, 5));

    // Nobody is free: the customer waits at the check, frame by frame, until the porter is hired.
    Run(2);
    EXPECT_TRUE(visitor->Steps.empty());
    const Ref<IBEmployee> porter = staff->GetEmployeeOfType(IBEmployeeType::Employee1);
    porter->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    Step(2);
    EXPECT_EQ(visitor->Steps, std::vector<std::string>{"begin"});
    // Employee and customer hold the same document object, not two equal ones.
    EXPECT_EQ(porter->ServiceDocument(), visitor->Given[0]);
    Run(3.1);
    EXPECT_EQ(visitor->Steps, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(porter->CurrentState().Is<IBEmployeeIdle>());
    // The second document is the exit. After it the visitor is switched off, not destroyed, so the
    // test can still ask for its state.
    ASSERT_EQ(visitor->Given.size(), 2u);
    EXPECT_TRUE(visitor->Given[1]->IsExiting);
    EXPECT_FALSE(visitor->Object().IsActive());
}

} // namespace
