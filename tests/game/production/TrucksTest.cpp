/*
 * Plays the coal line of a grown second-era town: coal on the warehouse pile is fetched by trucks,
 * brought to a waiting goods train and carried off by it, and coins spent on the warehouse put
 * more trucks on the road. The fixtures store coal by hand, so loads can be checked to the piece,
 * and they call the game's objects directly. The last test plays the same chain with taps and
 * scripts, and its coal comes from a harvest. Waits for an event have a time limit, and one that
 * runs out fails its test.
 */
#include "TruckTownTest.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/CounterStock.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/items/StockPersistenceManager.h"
#include "game/production/resources/OrderInfoUI.h"
#include "game/production/trucks/ResourceTransportVehicle.h"
#include "game/production/trucks/TransportVehicleZone.h"
#include "game/production/trucks/TruckStates.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/DBManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/trains/goods/GoodsTrainV3.h"
#include "game/trains/goods/ResourceLoadingAreaManager.h"
#include "game/trains/goods/ResourceWagonV3.h"
#include "playtest/autoplay/Player.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using Kind = Item::Type;

// A truck counts only while its display object is active in the hierarchy, so one that exists in
// the scene but is not shown yet is left out.
int CoalTruckCount() {
    return static_cast<int>(std::ranges::count_if(Scenes::Get().FindAll<ITransportVehicle>(), [](const auto& truck) {
        return truck->TransportingItem() == Kind::Coal && truck->DisplayGO()->IsActiveInHierarchy();
    }));
}

class Trucks : public TruckTownTest {
protected:
    static ResourceTransportVehicle& Truck() { return *At<ResourceTransportVehicle>("/Yard/G1/Truck0"); }

    // Adds up the stocks found below the carrier, so the same sum serves a single truck and a
    // whole train.
    static int LoadOf(const Component& carrier) {
        int load = 0;
        for (const Ref<IStock>& stock : carrier.Object().GetComponentsInChildren<IStock>())
            load += stock->OccupiedCapacity();
        return load;
    }

    // The first coal train to place its order.
    Ref<GoodsTrainV3> WaitingTrain() {
        // The list is taken once, before the wait, so only trains that exist by now are watched.
        const std::vector<Ref<GoodsTrainV3>> trains = Scenes::Get().FindAll<GoodsTrainV3>();
        // IsLoading is asked first, so the service document is read only for a train that is
        // loading.
        const auto waits = [](const Ref<GoodsTrainV3>& train) {
            return train->IsLoading() &&
                   train->TrainServiceDocument->TrainStationZone->ServiceType == ServiceType::Service_Goods_1;
        };
        // This has to be EXPECT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. After 60 seconds without a train the failure is
        // recorded and null is returned.
        EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(trains, waits); }, 60));
        const auto found = std::ranges::find_if(trains, waits);
        return found == trains.end() ? nullptr : *found;
    }

    // Gives false when the state is not seen within 20 seconds, so the caller has to assert the
    // result.
    template <class State>
    bool TruckReaches() {
        return RunUntil([] { return Truck().CurrentState().Is<State>(); }, 20);
    }
};

TEST(TruckOrders, MergeByKindUpToOneLoad) {
    // Writes the merged orders in the sequence they come back, so the expected texts check order
    // as well as quantity.
    const auto merged = [](const std::vector<ResourceOrder>& orders) {
        std::string text;
        for (const ResourceOrder& order : TransportVehicleZone::Merge(orders))
            text += std::to_string(order.Quantity) + std::string(EnumName(order.Item)) + " ";
        return text;
    };
    EXPECT_EQ(merged({}), "");
    EXPECT_EQ(merged({{Kind::Coal, 2}, {Kind::Coal, 2}, {Kind::Coal, 2}}), "6Coal ");
    // Coal adds up to 8, more than one load of 6, so the first entry closes at 6 and the last 2
    // begin another. Iron was ordered second but follows both coal entries, because the entries of
    // one kind stay together.
    EXPECT_EQ(merged({{Kind::Coal, 2}, {Kind::Iron, 2}, {Kind::Coal, 2}, {Kind::Coal, 2}, {Kind::Coal, 2}}),
              "6Coal 2Coal 2Iron ");
    // 5 and 2 would make 7, and the second order is not split to top up the first. A single order
    // of 7 passes through whole, since the limit governs only the joining.
    EXPECT_EQ(merged({{Kind::Coal, 5}, {Kind::Coal, 2}, {Kind::Iron, 7}}), "5Coal 2Coal 7Iron ");
}

TEST_F(Trucks, ATrainWaitsThroughEveryStartUntilATruckHasFilledIt) {
    const Ref<GoodsTrainV3> train = WaitingTrain();
    // Two pieces are fewer than the train wants, so the truck takes both and stays in its loading
    // state instead of driving off.
    StoreCoal(2);
    Run(5);
    EXPECT_EQ(LoadOf(Truck()), 2);
    EXPECT_TRUE(Truck().CurrentState().Is<TruckLoading>());

    // Both start calls come while the train is still short of coal. Neither may move it, so the
    // point it follows must be at exactly the same place two seconds later.
    const Vec3 place = train->FollowTargetTM->Position();
    train->StartTrain();
    train->StartMovement();
    Run(2);
    EXPECT_EQ(train->FollowTargetTM->Position(), place);

    // With the 2 already on the truck this makes 6, which completes the train's load and leaves
    // nothing over on the truck.
    StoreCoal(4);
    ASSERT_TRUE(RunUntil([&] { return !train->IsLoading(); }, 15));
    EXPECT_EQ(LoadOf(*train), 6);
    EXPECT_TRUE(Truck().IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return train->IsPickupDone; }, 60));
    Run(1);
    EXPECT_EQ(LoadOf(*train), 0);
}

TEST_F(Trucks, ATrainThatComesHomeFullCanLoadAgain) {
    const Ref<GoodsTrainV3> train = WaitingTrain();
    // The handler claims the arrival at the substation and does nothing else, so the train travels
    // home with its coal still on board. Its load must be 0 once it is out of service, because
    // leftover coal would take up the room of the next order.
    train->SubstationReachedOverride = {train, [](auto, bool& isHandled) { isHandled = true; }};
    StoreCoal(6);
    ASSERT_TRUE(RunUntil([&] { return !train->IsInService; }, 90));
    EXPECT_EQ(LoadOf(*train), 0);
}

TEST_F(Trucks, ATrainWithoutOrdersReportsItAndThrows) {
    const Ref<GoodsTrainV3> train = Scenes::Get().FindFirst<GoodsTrainV3>();
    // The case needs a train that is not on a service. Sending it into the loading area must
    // throw, and the failed call must not leave it in its loading state.
    ASSERT_FALSE(train->IsInService);
    EXPECT_THROW(train->EnterResourceLoadingArea(At<ResourceLoadingAreaTrigger>("/Yard/G1/Loading0")),
                 std::logic_error);
    EXPECT_FALSE(train->IsLoading());
}

TEST_F(Trucks, KeepToTheirRoadsBoostedOrNot) {
    SetBalance(Bindings::Currency::Coin, 1e12);
    // Capacity upgrades bring out further trucks, so the roads are tried with more than the first
    // one.
    Warehouse().OnUpgradeClicked(UpgradeProperty::Capacity);
    Warehouse().OnUpgradeClicked(UpgradeProperty::Capacity);
    const auto trucks = Scenes::Get().Find("/Yard/G1")->GetComponentsInChildren<ResourceTransportVehicle>();
    // The boosted pass comes first, so the second pass also shows that the speed falls back from
    // 80 to 40.
    for (const auto& [state, topSpeed] : {std::pair{PowerUpState::Active, 80}, {PowerUpState::Inactive, 40}}) {
        TovakSDK::StackedPowerUp->OnPowerUpStateChange(PowerUp::Train_Speed_2x, state);
        // Gives the trucks time to change speed. One still slowing down from 80 would otherwise
        // set the maximum of the 40 pass.
        Run(2);
        float fastest = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            // Tops the pile up to 6 before each frame so that the trucks keep driving. With 4
            // pieces on it 2 are added, and a result of zero or less adds nothing.
            StoreCoal(6 - Pile().OccupiedCapacity());
            Step();
            for (const Ref<ResourceTransportVehicle>& truck : trucks) {
                const Vec3 place = truck->MovementTarget->Position();
                // Compares the truck with the nearest point of its own spline. The first one to
                // stray 3 units or more ends the test and is named in the message.
                ASSERT_LT(glm::distance(truck->Spline->Project(place).Position, place), 3) << truck->UniqueId;
                fastest = std::max(fastest, truck->VehicleMover->CurrentMoveSpeed());
            }
        }
        // The exact comparison fails both when no truck gets up to speed and when one goes beyond
        // it.
        EXPECT_EQ(fastest, topSpeed);
    }
}

TEST_F(Trucks, LoadPooledItemsFromAWarehouseThatOnlyCounts) {
    const auto counter = Spawn("components: {CounterStock: {m_ItemType: Coal}}")->GetComponent<CounterStock>();
    counter->SetStock(8);
    // The counter replaces the pile before the train is waited for, so the coming load is drawn
    // from a stock that was given a number and no items.
    Warehouse().WarehouseStock = counter;
    WaitingTrain();
    ASSERT_TRUE(TruckReaches<TruckUnloading>());
    // The counter drops from 8 to 2, so a full load of 6 was taken. The truck may have handed over
    // a piece by the time its unloading state is noticed, hence at least 5.
    EXPECT_GE(LoadOf(Truck()), 5);
    EXPECT_EQ(counter->OccupiedCapacity(), 2);
}

TEST_F(Trucks, TheOrderBubbleSumsByKindAndIsReusable) {
    const auto manager = GameManager::Instance()->GetManager<OrderInfoUIManager>();
    const Ref<OrderInfoUI> bubble = manager->GetOrderInfoUI();
    // The first bubble is still held, so a second request must bring a different one.
    EXPECT_NE(manager->GetOrderInfoUI(), bubble);
    const auto shown = [&](const std::vector<ResourceOrder>& orders) {
        // Each call sets up the same bubble again, so a label left from the earlier orders would
        // add its digits to the text.
        bubble->Setup(orders);
        bubble->Show();
        std::string text;
        for (const Ref<Label>& label : bubble->Object().GetComponentsInChildren<Label>())
            text += label->Text();
        return text;
    };
    EXPECT_EQ(shown({{Kind::Coal, 6}}), "6");
    // The text is a 4 for the two coal orders followed by a 2 for iron, not the number forty-two.
    EXPECT_EQ(shown({{Kind::Coal, 2}, {Kind::Iron, 2}, {Kind::Coal, 2}}), "42");
}

using Warehouses = TruckTownTest;

TEST_F(Warehouses, HoldingBuysTrucksOnceAndStopsAtRelease) {
    int upgrades = 0;
    Warehouse().OnZoneUpgraded.Connect(Warehouse(), [&](auto) { ++upgrades; });
    // Initialise on a zone of a running town, and two holds without a release between them, must
    // still lead to one purchase that is announced once.
    Warehouse().Initialise();
    SetBalance(Bindings::Currency::Coin, 1e12);
    Warehouse().OnUpgradeHeld(UpgradeProperty::Capacity);
    Warehouse().OnUpgradeHeld(UpgradeProperty::Capacity);
    ASSERT_TRUE(RunUntil([] { return CoalTruckCount() > 1; }, 1));
    Warehouse().OnUpgradeReleased(UpgradeProperty::Capacity);
    // A hold that went on after its release would buy again during these four seconds. The restart
    // then shows that the truck was saved.
    Run(4);
    EXPECT_EQ(CoalTruckCount(), 2);
    EXPECT_EQ(upgrades, 1);
    RestartGame();
    EXPECT_EQ(CoalTruckCount(), 2);
}

// The first truck of a line comes with the line; the warehouse's capacity adds the others.
TEST_F(Warehouses, CapacityOpensTheTrucksAfterTheFirst) {
    const auto truck = [](int index) { return At<ResourceTransportVehicle>(fmt::format("/Yard/G1/Truck{}", index)); };
    // Truck 0 is hidden by hand and must stay so, which shows that the upgrade does not touch it.
    // One capacity level opens truck 1 and leaves truck 2 hidden.
    truck(0)->ChangeAvailabilityState(IBAvailabilityState::HIDDEN);
    SetBalance(Bindings::Currency::Coin, 1e12);
    Warehouse().OnUpgradeClicked(UpgradeProperty::Capacity);
    Run(1);
    EXPECT_EQ(truck(0)->CurrentAvailabilityState(), IBAvailabilityState::HIDDEN);
    EXPECT_EQ(truck(1)->CurrentAvailabilityState(), IBAvailabilityState::AVAILABLE);
    EXPECT_EQ(truck(2)->CurrentAvailabilityState(), IBAvailabilityState::HIDDEN);
}

TEST_F(Warehouses, ACardUpgradeRaisesTheRealCapacityAtOnce) {
    const Ref<GoodsZoneV2> pit = At<GoodsZoneV2>("/Yard/G1/CoalPit");
    const int before = pit->StateDoc.CurrentWarehouseCapacity;
    TovakSDK::Gacha->UnlockCard(GachaCard::Warehouse_A);
    TovakSDK::Gacha->AcquireCard(GachaCard::Warehouse_A);
    TovakSDK::Gacha->UpgradeCard(GachaCard::Warehouse_A);
    // No frame runs after the card upgrade, so the warehouse's size and the figure in the pit's
    // state must both have changed within the calls themselves.
    EXPECT_GT(Warehouse().WarehouseSize(), before);
    EXPECT_EQ(pit->StateDoc.CurrentWarehouseCapacity, Warehouse().WarehouseSize());
}

TEST_F(Warehouses, StockSurvivesARestart) {
    StoreCoal(5);
    Warehouse().CollectItems(2);
    // The restart rebuilds the pile from its saved record, so both the 5 stored and the 2
    // collected must have been recorded to leave 3.
    RestartGame();
    EXPECT_EQ(Pile().OccupiedCapacityRespectingTweens(), 3);
}

TEST_F(Warehouses, RestoringStopsAtAFullPile) {
    StockPersistenceManager::Payload record;
    // Lists a kind that is not expected on the pile, then a small amount of iron, then far more
    // coal than fits. It has to be in the database before the restart that reads it.
    record.StockData = {{Kind::Wheat, 3}, {Kind::Iron, 2}, {Kind::Coal, 1000}};
    TovakSDK::DB->SetPayload("S_1", record);
    RestartGame();
    EXPECT_TRUE(Pile().IsStockFull());
    // The piece at index 1 is iron, so the 3 wheat listed ahead of it did not take the first
    // places.
    EXPECT_EQ(Warehouse().WarehouseStock.As<ProceduralStockSystem>()->Items().at(1)->ItemType(), Kind::Iron);
    // There are as many mined items in the scene as places on the pile, so none were made for the
    // coal that did not fit.
    EXPECT_EQ(std::ssize(Scenes::Get().FindAll<MinedItem>()), Pile().TotalCapacity());
}

TEST_F(Warehouses, RemovingAnUnrecordedKindIsIgnored) {
    StoreCoal(2);
    const auto persistence = GameManager::Instance()->GetManager<StockPersistenceManager>();
    // Empties the record while two pieces stay on the pile, so the next removal concerns a kind
    // the record does not hold. It must not count down to -1, or the piece stored afterwards would
    // bring coal to 0 instead of 1.
    persistence->ResetPayload();
    Pile().RemoveItemFromStock();
    StoreCoal(1);
    EXPECT_THAT(persistence->DebugDump(), ::testing::HasSubstr("S_1\n Coal - 1\n\n"));
}

TEST_F(PlayedGame, AHarvestIsTruckedToATrainAndATapBuysATruck) {
    Options.Era = 2;
    EnterTown();
    Play("grow");
    Playtest::Player player(Game());
    const auto warehouse = [] { return Scenes::Get().Find("/Yard/G1/Warehouse_1")->GetComponent<WarehouseZone>(); };
    ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(Scenes::Get().FindFirst<OrderInfoUI>()); }, 30));
    Game().Wait(6); // the first order shows the camera the train and its stop, with touch held off

    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e12);
    ASSERT_TRUE(player.TapInWorld(warehouse()->GetZonePointerTM()->Position()));
    Play("until \"Warehouse\" 2\nwait 1\ntap \"UpgradeButton\"\ntap \"Close\"");
    EXPECT_EQ(CoalTruckCount(), 2);

    const auto wagons = Scenes::Get().FindAll<ResourceWagonV3>();
    const auto isFull = [](const Ref<ResourceWagonV3>& wagon) { return wagon->IsFull(); };
    // The limit is long because nothing is stored by hand here: the coal has to be harvested,
    // trucked and loaded first.
    ASSERT_TRUE(Game().WaitUntil([&] { return std::ranges::count_if(wagons, isFull) >= 6; }, 180));
}

} // namespace
} // namespace Testing
