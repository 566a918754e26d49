/*
 * Checks how a resource field zone derives its timer from its upgrade level and a stored start
 * time, and how its billboard and station follow it. Each test builds a zone of its own beside the
 * grown town, and SetupActionTime then loads or creates the record under a key made from the
 * resource. Until that call the zone has no record and its timer stands still. Because the
 * database is shared with the town's own goods lines, a zone can also pick up a record that
 * another line wrote.
 */
#include "engine/core/GameObject.h"
#include "game/production/resources/dormant/ResourceFieldZone.h"
#include "game/production/resources/dormant/TownResourceStation.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "playtest/GrownTown.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

// A field zone far from the town, not yet built, whose harvest takes 60 s at level 1 and 11.25 s less at each further
// one.
constexpr std::string_view k_Zone = R"(
name: TestFieldZone
at: [0, 0, 6000]
components:
  ZoneUpgradeHandler:
    m_DefaultUpgradeProperty: Speed
    m_ZoneSO:
      base: templates/town/field-economy
      with: {{seconds: 60, cost: 1, costGrowth: 1, maxLevel: 5}}
      ServiceType: {service}
      GachaCard: Resource_C
  StationZoneSingularPanelUIUser:
  {zone}:
    ServiceType: {service}
    ZoneUpgradeHandler: .
    m_PanelUIUser: .
    m_UIPanelType: UpgradePanelSingular
    m_TownResourceStations: [./Plot]
    m_ResourceBillboard: ./Board
    m_Resource: {resource}
children:
  - name: Plot
    components:
      TownWheatFieldStation: {{m_UniqueId: TFZ_1, m_DefaultAvailabilityState: AVAILABLE}}
  - {{name: Board, template: ui/world/resource-billboard, with: {{icon: coin, placement: SkipTime_Wheat}}}}
)";

class FieldZone : public TownTest {
protected:
    // Fields left empty get a default in Build, so Build({}) makes a TrainResourceZone with
    // Service_Goods_1 that grows Wheat.
    struct Plan {
        std::string Zone;
        std::string Service;
        std::string Resource;
    };

    Ref<ResourceFieldZone> Build(const Plan& plan) {
        Playtest::SkipTutorials();
        const auto either = [](const std::string& given, const char* otherwise) {
            return given.empty() ? std::string(otherwise) : given;
        };
        const Ref<GameObject> object =
            Spawn(fmt::format(fmt::runtime(k_Zone), fmt::arg("zone", either(plan.Zone, "TrainResourceZone")),
                              fmt::arg("service", either(plan.Service, "Service_Goods_1")),
                              fmt::arg("resource", either(plan.Resource, "Wheat"))));
        // The component's class varies with the plan, so it is fetched by the base type they
        // share.
        const Ref<ResourceFieldZone> zone = object->GetComponent<ResourceFieldZone>();
        // The record is deliberately not loaded here; tests that need one call SetupActionTime,
        // after storing their own if they want it used.
        zone->Build();
        zone->Initialize();
        return zone;
    }

    // Seconds since the field's loaded record says the growth began.
    static double SecondsSinceStart(const ResourceFieldZone& zone) {
        // Requires a record: value() fails on an empty payload, so SetupActionTime must have run
        // before.
        return (DateTime::Now() - zone.LoadedPayload().value().ActionStartTime).TotalSeconds();
    }

    static float Speed(const ResourceFieldZone& zone) {
        return static_cast<float>(zone.ZoneUpgradeHandler->CurrentValueForProperty(UpgradeProperty::Speed));
    }

    static bool IsTimerShown(const ResourceFieldZone& zone) {
        // Reads the billboard's growing sign, which also means the path must match the billboard
        // template's object names.
        return zone.Object().Find("Board/Sign/Growing")->IsActive();
    }
};

TEST_F(FieldZone, WithoutALoadedRecordTheTimerIsTheActionTimeLessAMinute) {
    const Ref<ResourceFieldZone> zone = Build({});
    EXPECT_FALSE(zone->LoadedPayload());
    // The zone has not been upgraded, and one step of 11.25 above level 1's 60 seconds gives
    // 71.25. Less the minute, 11.25 remain, which equals the step only by the choice of numbers.
    EXPECT_FLOAT_EQ(zone->ActionTimeInSeconds(), 71.25f) << "the Speed value of level 0";
    EXPECT_FLOAT_EQ(zone->RemainingTime(), 11.25f);
    // Longer than the 11.25 seconds shown, so a timer that ran at all would have reached zero.
    Run(40);
    EXPECT_FLOAT_EQ(zone->RemainingTime(), 11.25f) << "nothing counts down without a record";
    EXPECT_TRUE(IsTimerShown(*zone));
}

TEST_F(FieldZone, ANewRecordIsBackDatedByServiceAndAStoredOneKept) {
    struct Case {
        std::string Service;
        double HeadStart;
    };
    // The head start depends on the service: 240 seconds for Service_Goods_2 and 100 for the other
    // two.
    for (const Case& c : {Case{"Service_Goods_1", 100}, Case{"Service_Goods_3", 100}, Case{"Service_Goods_2", 240}}) {
        SCOPED_TRACE(c.Service);
        // Each service gets a resource of its own because the key is made from it. With a shared
        // one, the second case would find the first one's record and keep its start time.
        const std::string resource = c.Service == "Service_Goods_1"   ? "Wheat"
                                     : c.Service == "Service_Goods_2" ? "Fish"
                                                                      : "Cotton";
        const Ref<ResourceFieldZone> zone = Build({.Service = c.Service, .Resource = resource});
        zone->SetupActionTime();
        EXPECT_EQ(zone->PayloadKeyForUI(), "TownFieldStation_Key_" + resource);
        EXPECT_NEAR(SecondsSinceStart(*zone), c.HeadStart, 1);
        EXPECT_TRUE(TovakSDK::DB->HasKey(zone->PayloadKeyForUI()));
        // With 71.25 seconds of growth and a start 100 seconds ago the plain difference is -28.75,
        // which is held at zero.
        EXPECT_FLOAT_EQ(zone->RemainingTime(), 0) << "a growth that began too long ago has simply ended";
    }

    // A record written before, here 30 s ago, is used as it stands.
    TovakSDK::DB->SetPayload("TownFieldStation_Key_Oats", ResourceFieldZone::Payload{DateTime::Now().AddSeconds(-30)});
    const Ref<ResourceFieldZone> zone = Build({.Service = "Service_Goods_3", .Resource = "Oats"});
    zone->SetupActionTime();
    // A new record for Service_Goods_3 would say 100 seconds, so 30 proves that the stored one was
    // used.
    EXPECT_NEAR(SecondsSinceStart(*zone), 30, 1);
    EXPECT_NEAR(zone->RemainingTime(), 71.25 - 30, 1);
    Run(20);
    // The 30 seconds from before and the 20 just run make 50, so 21.25 remain: with a record the
    // timer does count down.
    EXPECT_NEAR(zone->RemainingTime(), 71.25 - 50, 1);
}

TEST_F(FieldZone, ShowsTheTimerOfTheGoodsLineOfItsProduce) {
    // The wheat line of the town has written its field's record, as its zone was set up.
    const std::string key = "TownFieldStation_Key_Wheat";
    ASSERT_TRUE(TovakSDK::DB->HasKey(key));
    const DateTime written = TovakSDK::DB->GetPayload<ResourceFieldZone::Payload>(key, {}).ActionStartTime;
    // Lets time pass so that a record written afresh would carry a start about 5 seconds later and
    // fail the exact comparison below.
    Run(5);
    const Ref<ResourceFieldZone> zone = Build({});
    zone->SetupActionTime();
    EXPECT_EQ(zone->LoadedPayload().value().ActionStartTime, written);
}

TEST_F(FieldZone, AnUpgradeTakesTheSpeedOfTheNewLevelAndARestartTimesAWholeGrowth) {
    // StartAction is called on TownResourceZone, so the default zone class would not do here.
    const Ref<ResourceFieldZone> zone = Build({.Zone = "TownResourceZone"});
    // Upgrades cost 1 coin each without growth, so 100 are plenty for both.
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 100);
    // The first click leads from level 0 to level 1 at 60 seconds, the second to level 2 at 60 -
    // 11.25 = 48.75.
    for (const float expected : {60.0f, 48.75f}) {
        zone->OnUpgradeClicked(UpgradeProperty::Speed);
        EXPECT_FLOAT_EQ(Speed(*zone), expected);
        EXPECT_FLOAT_EQ(zone->ActionTimeInSeeconds(), expected);
    }

    // Loads a record first, so that the restart has an older start time to replace.
    zone->SetupActionTime();
    zone.As<TownResourceZone>()->StartAction();
    EXPECT_NEAR(zone->RemainingTime(), 48.75, 1);
    EXPECT_NEAR(SecondsSinceStart(*zone), 0, 1);
    ASSERT_TRUE(TovakSDK::DB->HasKey(zone->PayloadKeyForUI()));
    // Read back from the database, since the check above sees only the copy the zone holds in
    // memory.
    EXPECT_NEAR((DateTime::Now() -
                 TovakSDK::DB->GetPayload<ResourceFieldZone::Payload>(zone->PayloadKeyForUI(), {}).ActionStartTime)
                    .TotalSeconds(),
                0, 1)
        << "the restart is saved";
}

TEST_F(FieldZone, EnteringHidesTheBillboardAndLeavingShowsItAgain) {
    const Ref<ResourceFieldZone> zone = Build({});
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstRailLineStationBuilt);
    // The billboard was shown before the zone took its action time, and catches up at its next refresh.
    Run(1.1);
    // Makes sure the timer is showing before the zone is entered; otherwise the hidden state below
    // would prove nothing.
    ASSERT_TRUE(IsTimerShown(*zone));
    zone->OnSelect([] {});
    EXPECT_FALSE(IsTimerShown(*zone));
    // Nearly three times the wait that was enough for a refresh above, so a refresh still running
    // would have brought the timer back.
    Run(3);
    EXPECT_FALSE(IsTimerShown(*zone)) << "the billboard's own refresh has stopped";
    zone->ForceDeselect();
    // No time passes in between: leaving has to show the timer itself and not wait for a refresh.
    EXPECT_TRUE(IsTimerShown(*zone));
}

TEST_F(FieldZone, TheActionServesEveryStationAndAFieldPaysNothing) {
    const Ref<ResourceFieldZone> zone = Build({});
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(zone->Stations().size(), 1u);
    const Ref<IStation> station = zone->Stations().front();
    EXPECT_EQ(station->AssociatedZone, zone.As<IStationZone>());
    EXPECT_EQ(station->Occupancy(), Occupancy::Free);
    zone->OnActionStart();
    zone->OnActionEnd();
    // A whole action leaves the station as it was found, ready for the next one.
    EXPECT_EQ(station->Occupancy(), Occupancy::Free);
    // Income, stored goods and capacity are all zero for this kind of zone, so code that sums over
    // zones gains nothing from it.
    EXPECT_EQ(zone->GetIncome(UpgradeProperty::Income), 0);
    EXPECT_EQ(zone->ResourceAvailableAtWarehouse(), 0);
    EXPECT_EQ(zone->TotalWarehouseCapacity(), 0);
}

} // namespace
} // namespace Testing
