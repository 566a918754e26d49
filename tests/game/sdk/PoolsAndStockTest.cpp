/*
 * Exercises the item pools, the flight of an item to a new parent, the collection of resource
 * items and the counter's stock, each in a small world built from inline component text. The pool
 * tests follow an item round its whole circuit: set up, handed out, changed by its holder,
 * returned and handed out again. The stock and collection tests drive one object through a fixed
 * order of calls, where each expectation rests on the state the earlier calls left.
 */
#include "engine/physics/Collider.h"
#include "game/production/items/CounterStock.h"
#include "game/production/items/GoodsItems.h"
#include "game/production/items/ResourceItems.h"
#include "game/sdk/dormant/NamedPoolManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/pools/TovakPool.h"
#include "support/TestWorld.h"

namespace {

using namespace Tovak;
using ::testing::ElementsAre;

class Pools : public Testing::TestWorld {
protected:
    // The members below are spawned before this body runs, so they can't use the template; the
    // tests that name "template:test/fish" can.
    Pools() { AddFile("test/fish.yaml", "components: {Fish: }"); }

    Ref<TovakPool> Pool = Spawn("components: {TovakPool: }")->GetComponent<TovakPool>();
    Ref<Fish> Prefab = Spawn("components: {Fish: }")->GetComponent<Fish>();
};

TEST_F(Pools, HandOutDistinctItemsAndTakeEachBackOnce) {
    // The false stops the pool from growing past its 2 items, so a third request gets an empty
    // reference. Leaving it out, as the next test does, lets the pool grow.
    Pool->SetupPool("Fixed", {Prefab, 2, false});
    const Ref<Fish> first = Pool->GetFromPool<Fish>("Fixed");
    EXPECT_NE(Pool->GetFromPool<Fish>("Fixed"), first);
    EXPECT_FALSE(Pool->GetFromPool<Fish>("Fixed"));
    EXPECT_FALSE(Pool->GetFromPool<Fish>("Unknown"));
    EXPECT_FALSE(first->Object().IsActive());

    first->Object().SetActive(true);
    first->Object().SetParent(nullptr);
    // Only the first of these returns may count. The repeat and the prefab, which the pool never
    // handed out, must change nothing, leaving one item available and one busy.
    for (const Ref<Fish>& item : {first, first, Prefab})
        Pool->ReturnToPool(item);
    EXPECT_EQ(Pool->Debug(), "Fixed Available: 1\nFixed Busy: 1\n");
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_TRUE(first->Object().IsInside(Pool->Object()));
    EXPECT_TRUE(Prefab->Object().IsActive());
}

TEST_F(Pools, GrowPassOverDestroyedItemsAndCanBeDeleted) {
    Pool->SetupPool("Growing", {Prefab, 1});
    EXPECT_THROW(Pool->SetupPool("Growing", {Prefab, 1}), std::invalid_argument);
    // The pool keeps its idle items as children, so this destroys its only ready one; the next
    // request must skip the dead reference and make another.
    Pool->Object().Child(0).DestroyNow();
    const Ref<Fish> item = Pool->GetFromPool<Fish>("Growing");
    ASSERT_TRUE(item);

    // Deleting also destroys the item still handed out, gone by the next step, and frees the name
    // for a new pool.
    Pool->DeletePool("Growing");
    Step();
    EXPECT_FALSE(item);
    Pool->SetupPool("Growing", {Prefab, 0});
    EXPECT_TRUE(Pool->GetFromPool<Fish>("Growing"));
}

TEST_F(Pools, TheLevelPoolGivesItemsByKind) {
    const Ref<LevelPool> items = Spawn(R"(
components:
  TovakPool:
  LevelPool: {m_TovakPool: ., m_LevelPoolItemConfigDict: {Fish: {ItemPrefabs: ["template:test/fish"]}}})")
                                     ->GetComponent<LevelPool>();
    items->OnAwake();
    EXPECT_EQ(items->GetItemFromPool(Item::Type::Fish)->ItemType(), Item::Type::Fish);
    // A kind with no configuration gives an empty reference, whereas the global pool below throws
    // for an unknown name.
    EXPECT_FALSE(items->GetItemFromPool(Item::Type::Wheat));
}

TEST_F(Pools, TheGlobalPoolReusesObjectsAtTheirNaturalSize) {
    const Ref<GlobalPoolManager> pools =
        Spawn("components: {GlobalPoolManager: {m_Templates: {Fish: 'template:test/fish'}}}")
            ->GetComponent<GlobalPoolManager>();
    pools->Init();
    const Ref<GameObject> fish = pools->GetItemFromPool("Fish");
    fish->SetLocalScale(Vec3(3));
    pools->ReturnItemToPool("Fish", fish);
    EXPECT_EQ(pools->GetItemFromPool("Fish"), fish);
    EXPECT_EQ(fish->LocalScale(), Vec3(1));
    EXPECT_THROW(pools->GetItemFromPool("Fowl"), std::out_of_range);
}

TEST_F(Pools, AnItemArcsToItsPlaceInItsNewParent) {
    const Ref<GameObject> wagon = Spawn("at: [100, 0, 0]");
    bool hasArrived = false;
    float highest = 0;
    Prefab->LocalMoveToWithY({0, 2, 0}, {0, 90, 0}, wagon, {Prefab, [&] { hasArrived = true; }}, 1);
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, Prefab->Object().Position().y);
            return hasArrived;
        },
        1.1));
    // The height is sampled only when the condition runs, so the peak is checked with a tolerance.
    EXPECT_NEAR(highest, 51, 4);
    EXPECT_EQ(Prefab->Object().Position(), Vec3(100, 2, 0));
    EXPECT_NEAR(Prefab->Object().Forward().x, 1, 0.001);
}

TEST_F(Pools, ResourceItemsCanBeTouchedAsTheirClassSays) {
    // The flags tell whether the collider is enabled after Initialize, MarkToBeCollected and
    // Collect, in that order. Coal, for example, is touchable only while marked.
    const std::pair<std::string, std::vector<bool>> cases[] = {
        {"Steel: {m_Collider: .}", {true, true, false}},
        {"Coal: {m_Collider: ., m_DisplayObject: .}", {false, true, false}},
        {"Nail: {m_Collider: .}", {false, false, false}},
    };
    for (const auto& [component, expected] : cases) {
        const Ref<GameObject> object = Spawn("components: {BoxTrigger: {size: 1}, " + component + "}");
        const Ref<IResourceItem> item = object->GetComponent<IResourceItem>();
        int collections = 0;
        item->OnCollected.Connect(object, [&](Ref<IResourceItem>) { ++collections; });
        const struct {
            void (IResourceItem::*Step)();
            bool CanCollect;
        } steps[] = {
            {&IResourceItem::Initialize, false},
            {&IResourceItem::MarkToBeCollected, true},
            {&IResourceItem::Collect, false},
        };
        std::vector<bool> touchable;
        for (const auto& step : steps) {
            std::invoke(step.Step, *item);
            touchable.push_back(object->GetComponent<Collider>()->IsEnabled());
            EXPECT_EQ(item->CanCollect(), step.CanCollect);
        }
        EXPECT_EQ(touchable, expected) << component;
        EXPECT_EQ(collections, 1);
    }
}

TEST_F(Pools, ACounterStockKeepsWithinItsCapacityAndAnnouncesChanges) {
    const Ref<CounterStock> stock =
        Spawn("components: {CounterStock: {m_TotalCapacity: 10}}")->GetComponent<CounterStock>();
    std::vector<std::string> heard;
    stock->OnStockFull.Connect(stock, [&] { heard.emplace_back("full"); });
    stock->OnStockEmpty.Connect(stock, [&] { heard.emplace_back("empty"); });
    stock->OnStockCapacityChange.Connect(stock, [&](Change change, Item::Type) { heard.push_back(EnumName(change)); });

    stock->SetStock(9.5);
    EXPECT_EQ(stock->RemainingCapacity(), 0);
    stock->AddAmount(4);
    stock->AddItem(Prefab);
    EXPECT_FALSE(stock->RemoveAmount(11));
    stock->SetStockSize(5);
    EXPECT_EQ(stock->CurrentStock(), 10);
    // The stock of 10 must be cut to 5 here, or taking 4.5 and then one item could not empty it.
    stock->SetTotalCapacity(5);
    EXPECT_TRUE(stock->RemoveAmount(4.5));
    stock->RemoveItemFromStock();
    EXPECT_EQ(stock->CurrentStock(), 0);
    // Three filling calls give one "Added" and one "full"; the refused removal of 11 is silent.
    EXPECT_THAT(heard, ElementsAre("Added", "full", "Removed", "Removed", "empty"));
}

} // namespace
