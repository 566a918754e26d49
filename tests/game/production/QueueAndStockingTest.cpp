/*
 * Checks a waiting line that hands out places and a stock that keeps items at set points. The
 * element used in the line records the places it is told, so a whole history can be compared and
 * not just the last place. The fixture builds a line from child objects; the other tests name
 * their points in component fields. Places are mostly compared in the world, which is where both
 * systems put things.
 */
#include "game/production/items/GoodsItems.h"
#include "game/production/items/dormant/QueueSystem.h"
#include "game/production/items/dormant/StockingSystem.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;

// Told gets the places sent by later moves; the place given on entry is returned by
// EnqueueAndGetPosRot and does not appear in it.
class Waiting : public Component, public IQueueElement {
public:
    std::vector<Vec3> Told;

    void PositionUpdated(QueueSystem&, const PosRot& newPosRot) override { Told.push_back(newPosRot.LocalPos); }
};

class QueueAndStockingTest : public TestWorld {
protected:
    // A line of three points 10 apart, front first, below an object that stands at x 100.
    Ref<QueueSystem> NewLine() {
        const Ref<GameObject> line = Spawn(R"({at: [100, 0, 0], children: [{name: A, at: [0, 0, 0]},
            {name: B, at: [0, 0, 10], children: [{name: C, at: [0, 0, 10]}]}]})");
        const Ref<QueueSystem> queue = line->AddComponent<QueueSystem>();
        // The component was added without a list of points, so they are gathered from the children
        // here, before the first element joins.
        queue->CachePoints();
        return queue;
    }
    Ref<Waiting> NewWaiting() { return Spawn("{}")->AddComponent<Waiting>(); }
    Ref<Item> NewItem() { return Spawn("{components: {WheatCollectable: }}")->GetComponent<Item>(); }
};

TEST_F(QueueAndStockingTest, ElementsBeyondThePointsShareTheLastAndTheLineMovesUp) {
    const Ref<QueueSystem> queue = NewLine();
    std::vector<Ref<Waiting>> line;
    std::vector<Vec3> given;
    for (int count = 0; count < 5; ++count) {
        line.push_back(NewWaiting());
        given.push_back(queue->EnqueueAndGetPosRot(line.back()).LocalPos);
        // Three elements on three points do not make the line full; the fourth does, and a fifth
        // is still taken.
        EXPECT_EQ(queue->IsQueueFull(), count >= 3) << count;
    }
    // The points are in the world, and the nested one counts in the order of the tree.
    EXPECT_THAT(given, testing::ElementsAre(Vec3(100, 0, 0), Vec3(100, 0, 10), Vec3(100, 0, 20), Vec3(100, 0, 20),
                                            Vec3(100, 0, 20)));

    EXPECT_EQ(queue->DequeueAndNotifyOthers(), Ref<IQueueElement>(line[0]));
    EXPECT_THAT(line[1]->Told, testing::ElementsAre(Vec3(100, 0, 0)));
    // Four are left on three points, so the last one has index 3 and is told the last point, z 20,
    // once more.
    EXPECT_THAT(line[4]->Told, testing::ElementsAre(Vec3(100, 0, 20)));

    queue->RemoveElementAndNotifyOthers(line[2]);
    EXPECT_EQ(queue->ElementsInQueue(), 3);
    // The first departure moved line[3] to index 2 (z 20), and the removal of line[2] ahead of it
    // moved it to index 1 (z 10).
    EXPECT_THAT(line[3]->Told, testing::ElementsAre(Vec3(100, 0, 20), Vec3(100, 0, 10)));
    EXPECT_EQ(queue->NextElement(), Ref<IQueueElement>(line[1]));
}

TEST_F(QueueAndStockingTest, OnlyTheFrontIsToldWhenSoSetAndAnEmptyLineGivesNothing) {
    Spawn("{name: Line, children: [{name: A, at: [1, 0, 0]}, {name: B, at: [2, 0, 0]}]}");
    const Ref<QueueSystem> queue =
        Spawn(
            "{components: {QueueSystem: {m_ShouldNotifyOnlyNextElement: true, m_PointsTMOnQueue: [/Line/A, /Line/B]}}}")
            ->GetComponent<QueueSystem>();
    const Ref<Waiting> first = NewWaiting();
    const Ref<Waiting> second = NewWaiting();
    const Ref<Waiting> third = NewWaiting();
    for (const Ref<Waiting>& waiting : {first, second, third})
        (void)queue->EnqueueAndGetPosRot(waiting);
    queue->DequeueAndNotifyOthers();
    EXPECT_THAT(second->Told, testing::ElementsAre(Vec3(1, 0, 0)));
    EXPECT_TRUE(third->Told.empty());

    queue->Dequeue();
    queue->Dequeue();
    EXPECT_FALSE(queue->NextElement());
    EXPECT_FALSE(queue->Dequeue());
    EXPECT_FALSE(queue->DequeueAndNotifyOthers());
}

TEST_F(QueueAndStockingTest, AStockHoldsOneItemAPointAndGivesThemBackLastFirst) {
    const Ref<GameObject> origin = Spawn("{name: Origin, at: [0, 0, 50]}");
    const Ref<StockingSystem> stock = Spawn("{components: {StockingSystem: {m_StockingOriginTransform: /Origin"
                                            ", m_StockingPoints: [[0, 0, 0], [0, 1, 0], [0, 2, 0], [0, 3, 0]]}}}")
                                          ->GetComponent<StockingSystem>();
    std::vector<Ref<Item>> added;
    for (int count = 0; count < 5; ++count) {
        added.push_back(NewItem());
        if (count % 2 == 0)
            stock->AddItemWithoutTween(added.back());
        else
            stock->AddItem(added.back());
    }
    // Items still in flight count as stocked, so the fourth fills the stock at once and the fifth
    // is refused.
    EXPECT_TRUE(stock->IsStockFull());
    EXPECT_EQ(stock->ItemsInStock(), 4);
    Run(0.6);
    // At once it is parented to the origin; after a flight it stands at the point in the world without a parent.
    EXPECT_EQ(added[0]->Object().Parent(), origin);
    EXPECT_EQ(added[1]->Object().Position(), Vec3(0, 1, 50));
    EXPECT_FALSE(added[1]->Object().Parent());
    EXPECT_EQ(added[2]->Object().LocalPosition(), Vec3(0, 2, 0));
    // The refused item was not moved, so it is still where it was spawned.
    EXPECT_EQ(added[4]->Object().Position(), Vec3(0));

    // The index has to be signed, or the loop would not end below zero.
    for (int index = 3; index >= 0; --index)
        EXPECT_EQ(stock->RemoveItem(), added[static_cast<std::size_t>(index)]);
    EXPECT_TRUE(stock->IsStockEmpty());
    EXPECT_FALSE(stock->RemoveItem());
}

} // namespace
} // namespace Testing
