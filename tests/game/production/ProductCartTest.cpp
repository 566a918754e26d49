/*
 * Calls transports for product carts and checks cart and carrier at the turning points of a ride.
 * Build loads a scene with the game manager, a level pool, the transport queue and two walkers;
 * the scooter test spawns a third carrier into it. A test then asks for a cart, connects to its
 * signals and lets scene time pass with Run or RunUntil. The pickup station test needs no such
 * scene.
 */
#include "game/production/trucks/dormant/ProductCart.h"

#include "engine/content/Codec.h"
#include "engine/core/Scenes.h"
#include "game/production/trucks/dormant/Transports.h"
#include "support/TestWorld.h"

#include <unordered_set>

namespace Testing {
namespace {

using namespace Tovak;

class ProductCartTest : public TestWorld {
protected:
    // Transports that share the call queue when `queued`, each with its points 40 apart.
    void Build(bool queued) {
        std::string transports;
        // The text goes through fmt::format, so braces meant for the scene are doubled, while {0}
        // and {1} take the name and the flag. A bool prints as true or false: a queued build gets
        // ShouldUseTransportQueue: true.
        for (const char* name : {"First", "Second"})
            transports += fmt::format(R"(
  - name: {0}
    components:
      HumanTransport:
        {{ProductCartSpawnPoint: Man/Arms, ProductCartDropPoint: ProductCartDropPoint, TransportStartPoint: TruckStartPoint,
          TransportDeliveryPoint: TruckPartPoint, ProductCartTemplate: "template:dev/fields/box", DisplayObject: Man,
          ShouldUseTransportQueue: {1}}}
    children:
      - {{name: TruckStartPoint, at: [40, 0, 0]}}
      - {{name: TruckPartPoint, at: [0, 0, 0]}}
      - {{name: ProductCartDropPoint, at: [0, 0, -6]}}
      - {{name: Man, at: [40, 0, 0], children: [{{name: Arms, at: [0, 6, 4]}}]}}
)",
                                      name, queued);
        LoadScene(R"(
objects:
  - {template: templates/sdk}
  - name: GameManager
    components: {GameManager: }
    children:
      - name: LevelPool
        components:
          TovakPool:
          LevelPool: {m_TovakPool: ., m_LevelPoolItemConfigDict: {WheatCollectable: {ItemPrefabs: ["template:eras/1/goods/sheaf"]}}}
      - {name: TruckQueueManager, components: {TruckQueueManager: }}
)" + transports);
        Step();
        First = Scenes::Get().Find("First")->GetComponent<HumanTransport>();
        Second = Scenes::Get().Find("Second")->GetComponent<HumanTransport>();
    }

    Ref<HumanTransport> First;
    Ref<HumanTransport> Second;
};

TEST_F(ProductCartTest, ACartIsFilledSetDownOpenedAndVanishesOnceWhenItsLastItemIsPicked) {
    Build(false);
    const Ref<ProductCart> cart = First->BringProductCartOfType(Item::Type::WheatCollectable, 1);
    EXPECT_EQ(cart->ItemsLeft(), 4);
    EXPECT_EQ(cart->PickableType(), Item::Type::WheatCollectable);
    int ready = 0;
    int empty = 0;
    cart->OnProductCartReady.Connect(cart, [&] { ++ready; });
    // Tied to First and not to the cart, since the cart is gone when the count is read.
    cart->OnProductCartEmpty.Connect(First, [&] { ++empty; });
    ASSERT_TRUE(RunUntil([&] { return ready == 1; }, 3));
    // Ready is announced while the ride still goes on: the cart already stands on the drop point,
    // and the man has yet to return to x 40.
    EXPECT_EQ(cart->Object().Position(), First->ProductCartDropPoint->Position());
    EXPECT_TRUE(First->IsTransportDelivering());
    ASSERT_TRUE(RunUntil([&] { return !First->IsTransportDelivering(); }, 3));
    EXPECT_EQ(First->DisplayObject->Position(), First->TransportStartPoint->Position());

    // A set drops repeats, so an item handed out twice would leave fewer than four.
    std::unordered_set<Ref<Item>> picked;
    while (cart->HasItemForPickup())
        picked.insert(cart->GetItem());
    EXPECT_EQ(picked.size(), 4U);
    EXPECT_FALSE(cart->GetItem());
    // The empty cart outlives its last item for a moment: it is still there after 0.75 seconds and
    // gone by 0.85, when its Ref turns false.
    Run(0.75);
    EXPECT_TRUE(cart);
    Run(0.1);
    EXPECT_FALSE(cart);
    EXPECT_EQ(empty, 1);
}

TEST_F(ProductCartTest, QueuedTransportsDeliverOneAfterTheOther) {
    Build(true);
    First->BringProductCartOfType(Item::Type::WheatCollectable, 1);
    Second->BringProductCartOfType(Item::Type::WheatCollectable, 1);
    // A queued transport does not set out within the call itself; the queue starts First during
    // the next 0.15 seconds, and Second has to wait.
    EXPECT_FALSE(First->IsTransportDelivering());
    Run(0.15);
    EXPECT_TRUE(First->IsTransportDelivering());
    EXPECT_FALSE(Second->IsTransportDelivering());
    ASSERT_TRUE(RunUntil([&] { return !First->IsTransportDelivering(); }, 10));
    EXPECT_FALSE(Second->IsTransportDelivering());
    Run(0.15);
    EXPECT_TRUE(Second->IsTransportDelivering());
    ASSERT_TRUE(RunUntil([&] { return !Second->IsTransportDelivering(); }, 10));
    EXPECT_EQ(Second->TransportQueueManager()->QueuedTransports(), 0);
}

// Its ride ends its delivery, so the queue can call it again.
TEST_F(ProductCartTest, AScooterDropsItsCartHalfwayAndCanBeQueuedAgain) {
    Build(true);
    const Ref<ScooterTransport> ride = Spawn(R"({name: Scooter,
        components: {ScooterTransport: {ProductCartSpawnPoint: Bike/Seat, ProductCartDropPoint: Drop, TransportStartPoint: Start,
            TransportDeliveryPoint: Part, ProductCartTemplate: "template:dev/fields/box", DisplayObject: Bike,
            ShouldUseTransportQueue: true, m_DeliverySpline: Way}},
        children: [{name: Way, components: {Spline: {points: [[0, 0, 0], [0, 0, 20]]}}},
            {name: Bike, children: [{name: Seat, at: [0, 3, 0]}]}, {name: Drop, at: [6, 0, 10]}, {name: Start}, {name: Part}]})")
                                           ->GetComponent<ScooterTransport>();

    // The second round would time out waiting for its delivery to start if the first had left the
    // queue blocked.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        const Ref<ProductCart> cart = ride->BringProductCartOfType(Item::Type::WheatCollectable, 2);
        int ready = 0;
        cart->OnProductCartReady.Connect(cart, [&] { ++ready; });
        ASSERT_TRUE(RunUntil([&] { return ride->IsTransportDelivering(); }, 1));
        EXPECT_EQ(ride->SpeedMultiplier(), 1);
        ASSERT_TRUE(RunUntil([&] { return ready == 1; }, 3));
        // Frames seldom land on the exact middle, hence the tolerance: 0.05 of a way 20 long is
        // one unit. The cart is compared exactly, because it is put on Drop, six to the side of
        // the way.
        EXPECT_NEAR(ride->CurrentPercent(), 0.5, 0.05);
        EXPECT_EQ(cart->Object().Position(), Vec3(6, 0, 10));
        ASSERT_TRUE(RunUntil([&] { return !ride->IsTransportDelivering(); }, 5));
        // Unlike a walker, the scooter ends at the far end of its way and does not return to Start
        // at the origin.
        EXPECT_EQ(ride->DisplayObject->Position(), Vec3(0, 0, 20));
        EXPECT_EQ(ride->TransportQueueManager()->QueuedTransports(), 0);
    }

    // A call of half a second rides six times as fast.
    ride->MoveAndDeliverProductCart(nullptr, 0.5f);
    EXPECT_EQ(ride->SpeedMultiplier(), 6);
}

// The two pickup stations' services were never written: each says so and does nothing, and the second's end of a
// service without a callback does nothing at all.
TEST_F(ProductCartTest, ThePickupStationsServicesSayTheyAreNotWritten) {
    const Ref<GameObject> host = Spawn("name: Stations");
    const Ref<ProductPickupStation1> first = host->AddComponent<ProductPickupStation1>();
    const Ref<ProductPickupStation2> second = host->AddComponent<ProductPickupStation2>();
    int calls = 0;
    const Action called(host, [&calls] { ++calls; });
    for (IBPickupStation* station :
         {static_cast<IBPickupStation*>(first.Get()), static_cast<IBPickupStation*>(second.Get())}) {
        const ExpectedError notWritten("is not implemented");
        station->Initialize(nullptr);
        station->AssignService(nullptr, called);
        station->BeginService(nullptr, called);
        station->EndService(nullptr, called);
        EXPECT_EQ(notWritten.Count(), 4);
    }
    // The collector of expected errors went out of scope with the loop, so a message here would be
    // an unexpected one.
    second->EndService(nullptr);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Testing
