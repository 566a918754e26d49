// What the code asks of the goods of every era's content: fields and orange trees, collectors, stores, trucks and their
// trains.

#include "engine/content/Codec.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/data/GachaCardSO.h"
#include "game/production/collectors/GoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneOrangeTree.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/items/StockPersistenceManager.h"
#include "game/production/mine/Miner.h"
#include "game/production/mine/MiningArea.h"
#include "game/production/resources/ItemTransformerArea.h"
#include "game/production/trucks/ResourceTransportVehicle.h"
#include "game/production/warehouses/WarehouseZone.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/town/TownManager.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/stations/IStation.h"
#include "game/town/stations/StationManager.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/goods/GoodsTrainV2.h"
#include "game/trains/goods/GoodsTrainV3.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/trains/goods/ResourceWagonV3.h"
#include "playtest/GrownTown.h"
#include "support/Eras.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace Testing {
namespace {

using namespace Tovak;

// The places a crop field has, and so the least that any field's collector must be able to hold,
// whatever it grows.
constexpr int k_FieldPlaces = 36;
constexpr int k_TreePlaces = 12;
constexpr int k_TruckPlaces = 6;
// Room a warehouse's pile needs before its card adds any.
constexpr int k_StartingWarehousePlaces = 6;

// A component's fields as its content gives them, private ones too.
Value FieldsOf(const Component& component) {
    // Writes the live component back to content values, so the result is a snapshot that does not
    // follow later changes.
    return Decoding::WritePolymorphic(component, {.For = CodecContext::Purpose::Clone});
}

// Reads one field by the name its content uses, spelled exactly alike. A missing field fails the
// test but yields a default value, so the caller's remaining checks still run.
template <class T>
T FieldOf(const Component& component, std::string_view name) {
    // Kept in a local because Find returns a pointer into it.
    const Value fields = FieldsOf(component);
    const Value* field = fields.Find(name);
    EXPECT_TRUE(field) << name;
    return field ? Decode<T>(*field) : T{};
}

template <class T>
std::vector<Ref<T>> All() {
    // Inactive objects count too, so that parts which are switched off in the scene are checked
    // with the rest.
    return Scenes::Get().FindAll<T>(Inactive::Include);
}

class GoodsContent : public TownTest {
protected:
    // Runs the check in the town of each listed era in turn. An ASSERT inside the check ends it
    // for that era alone, and the loop moves on to the next.
    void ForEveryEra(const std::function<void(int era)>& check) {
        const std::vector<std::string> scenes = Scenes::Get().ListedScenes();
        // Starts at 1, since the scene at index 0 is not an era. From there the index serves as
        // the era's number, both for the switch and for the check.
        for (int era = 1; era < std::ssize(scenes); ++era) {
            SCOPED_TRACE(scenes[era]);
            TovakSDK::ScreenManager->SwitchScene(era);
            // The switch alone is not enough: the check expects to find the era's town entered,
            // with its zones in place.
            EnterTown();
            check(era);
        }
    }

    static ServiceType ServiceOf(const GoodsZoneV2& field) { return field.ZoneUpgradeHandler()->ZoneSO()->ServiceType; }
};

// A goods line that is bought offers its first station with a build prop beside the field, which stands still until
// then: the field's own button builds it, and its billboard offers no skip of a timer that does not run.
TEST_F(GoodsContent, AFieldBesideAnOfferedStationBuildsItFromItsButtonAndOffersNoSkipTillThen) {
    // Counts the fields that were really tested. The loop skips many lines by design, and without
    // the count it could pass after skipping them all.
    int awaited = 0;
    ForEveryEra([&](int) {
        // Set in each era, so that building the station never fails for lack of coins.
        TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e15);
        for (const Ref<GoodsTrainZone>& line : All<GoodsTrainZone>()) {
            const Ref<GoodsZoneV2> field = line->GetFieldStation();
            // A line without a field has no button to test, and one that is unlocked already is
            // past the state in question.
            if (!field || line->ZoneUpgradeHandler->IsUnlocked())
                continue;
            SCOPED_TRACE(field->Object().Path());
            line->Unlock();
            const Ref<IStation> station = line->GetFirstStation();
            // Unlocking leaves some first stations in another state, and then the field has
            // nothing to build.
            if (station->CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE_FOR_UNLOCK)
                continue;
            ++awaited;
            EXPECT_TRUE(field->AwaitsFirstStation());
            // The button is allowed although nothing is ripe, because for now it stands for
            // building and not for collecting.
            EXPECT_EQ(field->GetActionStateInfo().State, ActionState::ActionAllowed);
            EXPECT_EQ(field->GetActionStateInfo().InfoString, "BUILD");
            EXPECT_FALSE(field->HasSomethingToSkip());
            // Pressed and let go at once: a short press is enough to start the build, which then
            // has up to 5 seconds to finish.
            field->OnStationActionStart();
            field->OnStationActionEnd();
            EXPECT_TRUE(
                RunUntil([&] { return station->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE; }, 5));
            EXPECT_FALSE(field->AwaitsFirstStation());
            // The same question had the opposite answer before the build, so the growth timer
            // starts with the station.
            EXPECT_TRUE(field->HasSomethingToSkip());
        }
    });
    EXPECT_GT(awaited, 0);
}

TEST_F(GoodsContent, FieldsHaveThirtySixPlacesAnExitSweepAndCollectorsThatHoldAHarvest) {
    ForEveryEra([](int) {
        const auto fields = All<GoodsZoneV2>();
        ASSERT_FALSE(fields.empty());
        for (const Ref<GoodsZoneV2>& field : fields) {
            SCOPED_TRACE(field->Object().Name());
            const ZoneSO& economy = *field->ZoneUpgradeHandler()->ZoneSO();
            EXPECT_FALSE(economy.IsPartOf3VectorSystem);
            EXPECT_EQ(economy.UnlockCost, 0);
            // Asked of each field before the special cases below leave the loop, so fish, shrimp
            // and oranges are covered too.
            EXPECT_GE(field->GetGoodsCollector()->StockSystem->TotalCapacity(), k_FieldPlaces);
            // The catch of fish and shrimp has no fixed count of 36 places to check.
            if (field->ItemToGrow() == Item::Type::Fish || field->ItemToGrow() == Item::Type::Shrimp)
                continue;
            // An orange tree grows one fruit at each of its spawn points instead.
            if (field->ItemToGrow() == Item::Type::Orange) {
                const auto trees = field->Object().GetComponentsInChildren<GoodsZoneOrangeTree>(Inactive::Include);
                ASSERT_EQ(trees.size(), 1u);
                // Held in a local for as long as the pointer to its spawn points is in use.
                const Value tree = FieldsOf(*trees.front());
                const Value* points = tree.Find("m_SpawnPoints");
                ASSERT_TRUE(points && points->IsList());
                EXPECT_EQ(points->Items().size(), std::size_t(k_TreePlaces));
                // The stock must hold as many fruits as there are spawn points, twelve of each.
                EXPECT_EQ(field->GetResourceStockSystem()->Count(), k_TreePlaces);
                continue;
            }
            EXPECT_EQ(field->GetResourceStockSystem()->Count(), k_FieldPlaces);
            // Required of the fields that get this far; the fish, shrimp and orange cases above
            // have left the loop already.
            EXPECT_TRUE(FieldOf<bool>(*field, "m_DoZoneExitTracking"));
        }
    });
}

// Ore and the thrown crops yield more as the first two goods lines reach milestones: coal and iron by the line of
// "GS_1_1", oats, strawberries and herbs by that of "GS_2_2". Every collector that harvests them reads those lines, and
// every era that grows them has both.
TEST_F(GoodsContent, CollectorsOfOreAndThrownCropsFollowTheFirstTwoGoodsLines) {
    using enum Item::Type;
    const std::set<Item::Type> followers{Coal, Iron, Oats, Strawberry, WeedCrop};
    // Collects the kinds met in any era, for the comparison at the end.
    std::set<Item::Type> seen;
    ForEveryEra([&](int) {
        for (const Ref<GoodsZoneV2>& field : All<GoodsZoneV2>()) {
            if (!followers.contains(field->ItemToGrow()))
                continue;
            SCOPED_TRACE(field->Object().Path());
            seen.insert(field->ItemToGrow());
            // Without this flag in the content the collector would not follow the two lines'
            // milestones.
            EXPECT_TRUE(FieldOf<bool>(*field->GetGoodsCollector(), "m_Level2Onwards"));
            for (const std::string_view id : {"GS_1_1", "GS_2_2"}) {
                const Ref<IStation> station = TovakSDK::Town->StationManager()->GetStationFromID(id);
                // Stops this era's check when the station is missing, since the next check goes
                // through it to its zone.
                ASSERT_TRUE(station) << id;
                EXPECT_TRUE(station->AssociatedZone.Is<GoodsTrainZone>()) << id;
            }
        }
    });
    // Fails if some kind is grown in no era, in which case the checks above would never have run
    // for it.
    EXPECT_EQ(seen, followers);
}

// Each era's goods lines grow the goods of its theme, and no two eras grow the same.
TEST_F(GoodsContent, EachEraGrowsTheGoodsOfItsTheme) {
    using enum Item::Type;
    // Each kind stands under a single era, and that is what keeps two eras from growing the same.
    // A new era needs an entry here.
    const std::map<int, std::set<Item::Type>> themes{
        {1, {Wheat, Fish}},
        {2, {Coal, Iron}},
        {3, {Watermelon, Orange, Cotton}},
        {4, {Oats, Strawberry}},
        {5, {CarScrapProduced, OilProduced, WoodProduced}},
        {6, {WeedCrop, ComputerProduced}},
    };
    ForEveryEra([&](int era) {
        // Must come before themes.at below, which throws for an era that is not in the map.
        ASSERT_TRUE(themes.contains(era)) << "a listed era without goods of its own";
        std::set<Item::Type> grown;
        for (const Ref<GoodsZoneV2>& field : All<GoodsZoneV2>())
            grown.insert(field->ItemToGrow());
        // The sets must match exactly, so both a missing kind and an extra one fail; several
        // fields of the same kind count once.
        EXPECT_EQ(grown, themes.at(era));
    });
}

// The first line grows in about two minutes, the others in about four, and no growth is shown as an hour or more.
TEST_F(GoodsContent, GrowthsTakeTwoOrFourMinutesAndNeverAnHour) {
    ForEveryEra([](int) {
        for (const Ref<GoodsZoneV2>& field : All<GoodsZoneV2>()) {
            SCOPED_TRACE(field->Object().Name());
            const ZoneSO& economy = *field->ZoneUpgradeHandler()->ZoneSO();
            const double first = economy.GetValue(1, UpgradeProperty::Speed);
            // With the tolerance of 24, the first line may take from 96 to 144 seconds and the
            // others from 216 to 264.
            EXPECT_NEAR(first, ServiceOf(*field) == ServiceType::Service_Goods_1 ? 120 : 240, 24);
            // Goes through all levels and not just the first, so a value in the table that climbs
            // with the level is caught as well.
            for (int level = 1; level <= economy.GetMaxLevelFor(UpgradeProperty::Speed); ++level)
                EXPECT_LT(economy.GetValue(level, UpgradeProperty::Speed), 3600) << "level " << level;
        }
    });
}

// The town of a new install is the first era's.
TEST_F(GoodsContent, TheFirstErasStoresGrowWithItsMilestones) {
    // No switch of scene is needed, since the fixture begins in that town.
    const auto lines = All<GoodsTrainZone>();
    ASSERT_FALSE(lines.empty());
    for (const Ref<GoodsTrainZone>& line : lines)
        EXPECT_EQ(FieldOf<std::vector<int>>(*line, "m_ZoneCapacityForMilestones"), (std::vector<int>{6, 12, 18}))
            << line->Object().Name();
}

// Trains exist only for open stations, so the town is opened first.
class GrownGoods : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The order matters: the era is chosen before its town is entered and opened, and the restart
    // then loads a game in which the stations are open from the beginning, so that their trains
    // are there.
    GrownGoods() {
        Step();
        Playtest::SkipToEra(GetParam());
        EnterTown();
        Playtest::GrowTown();
        RestartGame();
    }
};

TEST_P(GrownGoods, TheFirstEraLoadsAtTheFieldAndLaterErasByTruck) {
    const int era = GetParam();
    std::size_t trains = 0;
    for (const Ref<GoodsTrainZone>& line : All<GoodsTrainZone>()) {
        SCOPED_TRACE(line->Object().Name());
        for (const Ref<IStation>& station : line->Stations()) {
            // Each station of a line has a train of its own, and the checks below need it to
            // exist.
            const Ref<TownTrainV2> train = station.As<TrainStation>()->AssignedTrain;
            ASSERT_TRUE(train);
            ++trains;
            // The first era's trains are of the older class and have no such wagons to check.
            if (era == 1) {
                EXPECT_TRUE(train.Is<GoodsTrainV2>());
                continue;
            }
            ASSERT_TRUE(train.Is<GoodsTrainV3>());
            const auto wagons = train->Object().GetComponentsInChildren<ResourceWagonV3>();
            // Three wagons of two places make six, which is also one truck's load.
            EXPECT_EQ(wagons.size(), 3u);
            for (const Ref<ResourceWagonV3>& wagon : wagons)
                EXPECT_EQ(wagon->Stock()->TotalCapacity(), 2);
        }
    }
    // Guards against a town that was not opened, where the loops would find too little and pass.
    EXPECT_GE(trains, 4u);
    // The first era is left out, because nothing there is required to read these two lines.
    if (era > 1)
        for (const std::string_view station : {"GS_1_1", "GS_2_2"})
            EXPECT_TRUE(TovakSDK::Town->StationManager()->GetStationFromID(station)) << station;
}

INSTANTIATE_TEST_SUITE_P(Eras, GrownGoods, testing::ValuesIn(ListedEras()), testing::PrintToStringParamName());

// A warehouse's levels are its trucks, and its pile has room for what its card can add.
TEST_F(GoodsContent, WarehousesHaveATruckForEachLevelAndRoomForTheirBestCard) {
    // The top level is one less than the number of costs in the longer table: ten costs, for
    // example, would give level 9. Taking the longer one covers a card of either rarity.
    const int topCardLevel =
        static_cast<int>(std::max(GachaCardSO::CommonGrowthCosts().size(), GachaCardSO::RareGrowthCosts().size())) - 1;
    ForEveryEra([&](int era) {
        const auto warehouses = All<WarehouseZone>();
        // The first era may do without warehouses, since its trains load at the field; later eras
        // need at least one.
        if (era > 1)
            ASSERT_FALSE(warehouses.empty());
        for (const Ref<WarehouseZone>& warehouse : warehouses) {
            SCOPED_TRACE(warehouse->Object().Name());
            const ZoneSO& economy = *warehouse->ZoneUpgradeHandler->ZoneSO();
            EXPECT_EQ(economy.UnlockCost, 0);

            std::size_t trucks = 0;
            // Adds the comparison's result, 1 or 0, and so counts the trucks that serve this
            // warehouse.
            for (const Ref<ResourceTransportVehicle>& truck : All<ResourceTransportVehicle>())
                trucks += truck->AssociatedServiceType() == warehouse->AssociatedServiceType;
            const int levels = economy.GetMaxLevelFor(UpgradeProperty::Capacity);
            // Compares the value at the highest level, so both a truck without a level and a level
            // without a truck fail.
            EXPECT_EQ(economy.GetValue(levels, UpgradeProperty::Capacity), static_cast<double>(trucks));

            const GachaCardSO& card = *TovakSDK::Gacha->GetCardDetails(economy.GachaCard).CardSO;
            // If the best card adds 18, for example, the pile needs at least 6 + 18 = 24 places. A
            // fraction in the card's value is dropped.
            EXPECT_GE(warehouse->WarehouseStock->TotalCapacity(),
                      k_StartingWarehousePlaces + static_cast<int>(card.GetValueAtLevel(topCardLevel)));
        }
    });
}

TEST_F(GoodsContent, TrucksCarrySixAndComeToRestJustPastTheirStops) {
    ForEveryEra([](int) {
        for (const Ref<ResourceTransportVehicle>& truck : All<ResourceTransportVehicle>()) {
            SCOPED_TRACE(truck->UniqueId);
            const auto beds = truck->Object().GetComponentsInChildren<ProceduralStockSystem>(Inactive::Include);
            // There must be exactly one pile, or it would be unclear which one carries the load.
            ASSERT_EQ(beds.size(), 1u);
            EXPECT_EQ(beds[0]->TotalCapacity(), k_TruckPlaces);
            const VehicleMover& mover = *truck->VehicleMover;
            const auto speed = FieldOf<float>(mover, "m_MaxMoveSpeed");
            // The distance covered while braking to a halt is v² / 2a: a speed of 20 with a
            // deceleration of 5 gives 400 / 10 = 40, within the bounds of 32 and 43. Changing
            // either number in the content moves the place where the truck rests, so they must be
            // tuned together.
            const auto braking = speed * speed / (2 * FieldOf<float>(mover, "m_Deceleartion"));
            EXPECT_GE(braking, 32);
            EXPECT_LE(braking, 43);
        }
    });
}

// Only the piles of fields' stores, warehouses and of the mine and its miner are kept over a restart, each under a key
// of its own, and every field's store and every warehouse's pile is.
TEST_F(GoodsContent, OnlyStoresAreSavedAndEveryKindStartsWithAPooledItem) {
    ForEveryEra([](int) {
        // The piles that may be saved. The pointers are good only while this era's scene is
        // loaded, so the set is built anew for each.
        std::set<const ProceduralStockSystem*> stores;
        for (const Ref<GoodsZoneV2>& field : All<GoodsZoneV2>())
            stores.insert(field->Object().Find("Stock")->GetComponent<ProceduralStockSystem>().Get());
        for (const Ref<WarehouseZone>& warehouse : All<WarehouseZone>())
            stores.insert(warehouse->WarehouseStock.As<ProceduralStockSystem>().Get());
        // A converter's two piles may be saved but need not be: they are in this set, yet no check
        // below requires it. The same holds for the mine and the miner.
        for (const Ref<ItemTransformerArea>& converter : All<ItemTransformerArea>())
            stores.insert({converter->InputStock().Get(), converter->OutputStock().Get()});
        for (const Ref<MiningArea>& mine : All<MiningArea>())
            stores.insert({mine->GetStockFor(Item::Type::Coal).Get(), mine->GetStockFor(Item::Type::Iron).Get()});
        for (const Ref<Miner>& miner : All<Miner>())
            stores.insert(miner->Stock().Get());

        // A pile counts as saved when a SavedStock component sits on the same object.
        std::set<const ProceduralStockSystem*> saved;
        for (const Ref<SavedStock>& mark : All<SavedStock>())
            saved.insert(mark->GetComponent<ProceduralStockSystem>().Get());
        // The first direction: nothing is saved that is not a store, such as the load on a truck.
        for (const ProceduralStockSystem* pile : saved)
            EXPECT_TRUE(stores.contains(pile)) << pile->Object().Path();
        // The other direction, for warehouses and then for fields: a store that lost its mark
        // would come back empty after a restart.
        for (const Ref<WarehouseZone>& warehouse : All<WarehouseZone>())
            EXPECT_TRUE(saved.contains(warehouse->WarehouseStock.As<ProceduralStockSystem>().Get()))
                << warehouse->Object().Path();
        for (const Ref<GoodsZoneV2>& field : All<GoodsZoneV2>())
            EXPECT_TRUE(saved.contains(field->GetWarehouseStockSystem().As<ProceduralStockSystem>().Get()))
                << field->Object().Path();
        std::set<std::string> keys;
        // Insertion reports false for a key that is there already. Two piles with one key would
        // share one record, and two with an empty key clash in the same way.
        for (const ProceduralStockSystem* pile : saved)
            EXPECT_TRUE(keys.insert(pile->UniqueId).second) << pile->UniqueId;

        const Value pools = FieldsOf(*GameManager::Instance()->GetManager<LevelPool>());
        const Value* kinds = pools.Find("m_LevelPoolItemConfigDict");
        ASSERT_TRUE(kinds);
        // Stops here if no kinds are listed, since the loop below would then pass without checking
        // anything.
        ASSERT_FALSE(kinds->Entries().empty());
        for (const auto& [kind, pool] : kinds->Entries()) {
            // An entry that names no count is taken as 1 and passes; one that says 0 fails.
            const Value* count = pool.Find("StartingPoolCount");
            EXPECT_GE(count ? Decode<int>(*count) : 1, 1) << kind;
        }
    });
}

} // namespace
} // namespace Testing
