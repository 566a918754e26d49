/*
 * Runs goods lines from the ripening of a field to the payment for its load. The WheatLine tests
 * play one line by touch and scripted input, looking up the field and the train anew through the
 * current train system at each use. The GrownTowns test takes a fully opened town in each listed
 * era, leaves it running for an hour and counts harvests, truck deliveries and train services
 * through state changes and samples. It compares object counts after a warm-up with those at the
 * end to show that nothing piles up.
 */
#include "engine/core/Scenes.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/trucks/ResourceTransportVehicle.h"
#include "game/production/trucks/TruckStates.h"
#include "game/production/warehouses/WarehouseZone.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/goods/GoodsTrainV2.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/trains/goods/ResourceWagon.h"
#include "playtest/GrownTown.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "support/Eras.h"
#include "support/GameTest.h"
#include "support/PlayedGame.h"
#include "support/TestZone.h"

namespace Testing {
namespace {

using namespace Tovak;

// The first era's wheat line, played by touch.
class WheatLine : public PlayedGame {
protected:
    // Looked up at each call and not kept, so the helpers also work after a restart has replaced
    // the town's objects.
    static Ref<GoodsTrainZone> Line() {
        return TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Goods_1).As<GoodsTrainZone>();
    }
    static GoodsZoneV2& Field() { return *Line()->GoodsResourceZone(); }
    // Empty until the line is built, which is what PlayUntilItIsBuilt waits for.
    static Ref<GoodsTrainV2> Train() {
        return Line()->GetFirstStation().As<TrainStation>()->AssignedTrain.As<GoodsTrainV2>();
    }
    static bool IsRipe() { return Field().CurrentState().Is<GoodsZoneAvailableForCollection>(); }

    void TapInWorld(Ref<GameObject> place) {
        ASSERT_TRUE(Playtest::Player(Game()).TapInWorld(place->Position()));
        Game().Wait(0.6);
    }

    // The scripted player unlocks and builds the line.
    void PlayUntilItIsBuilt() {
        // The options are changed before the town is entered; the tutorials can be skipped only
        // once it is there.
        Options.ExtraFiles.erase(k_OnboardingFile);
        EnterTown();
        Playtest::SkipTutorials();
        // Gives the player up to 900 s to get a train onto the line.
        ASSERT_TRUE(Playtest::AutoPlayer(Game()).PlayUntil([] { return static_cast<bool>(Train()); }, 15 * 60));
    }
};

TEST_F(WheatLine, IsBuiltHarvestedLoadedAndPaid) {
    PlayUntilItIsBuilt();
    ASSERT_TRUE(Game().WaitUntil([] { return IsRipe() && Train()->IsInService; }, 120));

    // Until there is wheat, nothing makes the train leave.
    Game().Wait(2);
    const Vec3 halt = Train()->GoodsMoveTransform()->Position();
    // Asks the train directly to leave with no wheat on board. The exact comparison of places
    // below means that it may not move at all.
    Train()->StartMovement();
    Game().Wait(2);
    EXPECT_EQ(Train()->GoodsMoveTransform()->Position(), halt);

    TapInWorld(Field().HandTargetTM);
    Play("expect \"Wheat Field\"\nhold ActionButton 8\ntap Close");
    ASSERT_TRUE(Game().WaitUntil([] { return Train()->GetMovementConfig().HasCollectedItems; }, 5));
    EXPECT_TRUE(Train()->GetFreeWagon()->IsWagonFull());

    // Set up before the wait, since it hears only the events raised while it exists.
    const Heard<IncomeCollectedAtZoneEventData> paid(TovakEvent::IStationZone::IncomeCollectedAtZone);
    const auto isPaid = [&] {
        return std::ranges::count(paid, ServiceType::Service_Goods_1, &IncomeCollectedAtZoneEventData::ServiceType) > 0;
    };
    EXPECT_TRUE(Playtest::AutoPlayer(Game()).PlayUntil(isPaid, 90));
}

TEST_F(WheatLine, IsSkippedWithGemsAutomatedAndGrowsOnAfterARestart) {
    EnterTown();
    Play("grow\nwait 6");
    // Switched off first, so that the automation seen after the restart can come only from the
    // switch tapped below.
    Field().SetManualAutomationToggleState(false);
    // A fixed sum makes the price visible: 20 jewels less the 8 for skipping leave the 12 expected
    // below.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Jewel, 20);
    TovakSDK::Gacha->AcquireCard(GachaCard::Resource_A);
    // Raises the card as far as the field demands, without fixing a level here.
    while (!Field().IsZoneAutomatable())
        TovakSDK::Gacha->UpgradeCard(GachaCard::Resource_A);

    TapInWorld(Field().HandTargetTM);
    Play("tap CompleteNow\nuntil \"Hold To\" 1");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel), 12);
    Play("tap AutomationSwitch\ntap Close");
    // Time remaining again shows that the ripe field was harvested without a touch and the next
    // crop is growing.
    ASSERT_TRUE(Game().WaitUntil([] { return Field().RemainingTime() > 0; }, 60));

    Play("wait 30\nrestart");
    EnterTown();
    // The 30 s waited must have counted. Had the restart begun the growth anew, about 30 s more
    // would remain, well outside 82 to 90.
    EXPECT_NEAR(Field().RemainingTime(), 86, 4);
    EXPECT_TRUE(Field().IsAutoCollectionEnabled());
}

TEST_F(WheatLine, OpensItsOwnPanelFromItsDepot) {
    EnterTown();
    Play("grow\nwait 6");
    TapInWorld(Line()->GetZonePointerTM());
    // This text tells the line's panel from the field's, which the first test knows by "Wheat
    // Field".
    Play("expect \"Cargo Price\"");
}

// A whole town, opened and automated, left to itself.
class GrownTowns : public GameTest, public testing::WithParamInterface<int> {
protected:
    GrownTowns() {
        Step();
        Playtest::SkipToEra(GetParam());
        EnterTown();
        Playtest::GrowTown();
        RestartGame();
        // Given after the restart and before the upgrades, so that money does not end them. Each
        // warehouse is then raised until Upgrade refuses.
        TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e15);
        for (const Ref<WarehouseZone>& warehouse : Scenes::Get().FindAll<WarehouseZone>())
            while (warehouse->ZoneUpgradeHandler->Upgrade(UpgradeProperty::Capacity)) {
            }
        Run(1);
    }
};

TEST_P(GrownTowns, KeepEveryFieldTruckAndGoodsTrainCyclingForAnHourWithoutPilingUpObjects) {
    std::map<std::string, int> harvests;
    for (const Ref<GoodsZoneV2>& field : Scenes::Get().FindAll<GoodsZoneV2>()) {
        // Entered with 0 at once, so that a field that never yields is still in the map and fails
        // its check at the end.
        harvests[field->Object().Name()] = 0;
        field->OnStateChange.Connect(field, [&](GoodsZoneV2& zone, StateType, StateType state) {
            // Adds 1 when the field enters its reset state and 0 for other changes, so a harvest
            // counts once.
            harvests[zone.Object().Name()] += state.Is<GoodsZoneReset>();
        });
    }
    std::map<std::string, int> deliveries;
    for (const Ref<ResourceTransportVehicle>& truck : Scenes::Get().FindAll<ResourceTransportVehicle>()) {
        // Trucks that are not shown take no part, and would fail for want of deliveries.
        if (!truck->DisplayGO()->IsActiveInHierarchy())
            continue;
        deliveries[truck->UniqueId] = 0;
        truck->OnStateChange.Connect(truck, [&](ITransportVehicle& vehicle, StateType, StateType state) {
            deliveries[static_cast<ResourceTransportVehicle&>(vehicle).UniqueId] += state.Is<TruckUnloading>();
        });
    }
    std::map<std::string, std::pair<Ref<TownTrainV2>, int>> runs;
    for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>())
        if (station->AssignedTrain && station->AssociatedZone.Is<GoodsTrainZone>())
            runs[station->UniqueId()] = {station->AssignedTrain, 0};
    ASSERT_GE(harvests.size(), 2u);
    ASSERT_GE(runs.size(), 4u);
    if (GetParam() > 1)
        ASSERT_EQ(deliveries.size(), 3 * Scenes::Get().FindAll<WarehouseZone>().size());

    // Counts the services that each goods train ends.
    const auto play = [&](double seconds) {
        std::map<std::string, bool> wasInService;
        for (double time = 0; time < seconds; time += 1) {
            Run(1);
            for (auto& [id, run] : runs) {
                const bool isInService = run.first->IsInService;
                // Counts the change from in service to not: samples of yes, yes, no, no add 1.
                // With one sample a second, a pause shorter than that can be missed.
                run.second += std::exchange(wasInService[id], isInService) && !isInService;
            }
        }
    };
    // Inactive items count as well, so items that are merely switched off and left behind show up
    // too.
    const auto itemCount = [] { return Scenes::Get().FindAll<Item>(Inactive::Include).size(); };

    // The first 20 minutes let the town reach its usual number of objects, which the later counts
    // are measured against.
    play(20 * 60);
    const std::size_t warmedUpItems = itemCount();
    const int warmedUpObjects = Scenes::Get().CountObjects();
    // Harvests are copied and not set to 0, because the first era's limits at the end cover the
    // whole hour. Deliveries and runs start again.
    const std::map<std::string, int> earlyHarvests = harvests;
    for (auto& count : deliveries | std::views::values)
        count = 0;
    for (auto& run : runs | std::views::values)
        run.second = 0;

    play(40 * 60);
    EXPECT_LE(itemCount(), warmedUpItems + 20);
    EXPECT_LE(Scenes::Get().CountObjects(), warmedUpObjects + 20);
    // Only the last 40 minutes count here: 5 early harvests and 14 in all make 9, which passes.
    for (const auto& [field, count] : harvests)
        EXPECT_GE(count - earlyHarvests.at(field), 8) << field;
    for (const auto& [truck, count] : deliveries)
        EXPECT_GE(count, 4) << truck;
    for (const auto& [station, run] : runs)
        EXPECT_GE(run.second, 4) << station;
    if (GetParam() == 1) {
        // Over the full hour, 24 harvests mean one in 2.5 minutes on average.
        EXPECT_GE(harvests["WheatField"], 24);
        EXPECT_GE(harvests["FishingPond"], 13);
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, GrownTowns, testing::ValuesIn(ListedEras()), testing::PrintToStringParamName());

} // namespace
} // namespace Testing
