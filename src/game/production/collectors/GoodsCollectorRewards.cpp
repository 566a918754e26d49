// What becomes of each item that a collector has taken. One routine runs for each, side by side.

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/production/collectors/GoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/CounterStock.h"
#include "game/production/items/GoodsItems.h"
#include "game/production/items/ResourceItems.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/town/economy/ZoneUpgradeHandler.h"

namespace Tovak {

namespace {

// Wheat and the crops of GiveRewardForL3Item give one yield for three, so a run of 36 crops gives
// 12.
constexpr int k_CropsPerYield = 3;

constexpr float k_ThrowSeconds = 0.75f;
// The flight takes 0.75 of this second, so the crop lies where it fell for the remaining 0.25.
constexpr float k_ThrowAndLieSeconds = 1;
constexpr float k_ThrowHeight = 50;
constexpr float k_ThrowSpread = 10;
constexpr float k_TumbleDegrees = 200;

constexpr float k_PopSeconds = 0.15f;
// Outlasts the pop by 0.1 seconds, so the crop has shrunk to nothing before its yield shows up.
constexpr float k_ShrinkSeconds = 0.25f;

constexpr int k_CatchSpread = 10;
constexpr float k_FishDrop = 5;
constexpr float k_ShrimpDrop = 2;

constexpr double k_ApproachSeconds = 0.3;
constexpr double k_CutSeconds = 2;
constexpr double k_LogFallSeconds = 0.5;
constexpr float k_LogHeight = 10;

float Within(float limit) {
    return Random::Range(-limit, limit);
}

// The path runs over a point 50 above the middle of the way and ends beside the start: from (0, 0,
// 0) to (10, 0, -4) it passes (5, 50, -2). With the collider off, the crop sets off no more
// triggers in flight. The function only starts the tweens, so the caller has to wait for them.
void Throw(GrownItem& crop, PathType path) {
    const Vec3 from = crop.Object().LocalPosition();
    const Vec3 to = from + Vec3{Within(k_ThrowSpread), 0, Within(k_ThrowSpread)};
    const Vec3 tumble{Within(k_TumbleDegrees), Within(k_TumbleDegrees), Within(k_TumbleDegrees)};
    Tween::LocalPath(crop.Object(), {(from + to) / 2.0f + Axis::Up * k_ThrowHeight, to}, k_ThrowSeconds, path);
    Tween::LocalRotate(crop.Object(), tumble, k_ThrowSeconds);
    crop.Collider->SetEnabled(false);
}

void TakeOffResourceLayer(const Item& item) {
    item.Object().SetLayer(Bindings::LayerNumber(Bindings::Layers::Default));
}

} // namespace

// Looks the produce up in a table that pairs it with its yield and its reward routine. Coal, iron,
// fish and shrimp yield themselves, as their routines store the very item that was taken. The
// table is static, so the returned pointer stays valid; produce without a row gives null, which
// callers must check.
const GoodsCollector::Harvest* GoodsCollector::FindHarvest(Item::Type produce) {
    using enum Item::Type;
    static constexpr Harvest k_Harvests[] = {
        {Wheat, WheatCollectable, &GoodsCollector::GiveRewardForWheat},
        {Oats, OatsPacket, &GoodsCollector::MakeItFlyAndFallAndCollect},
        {Strawberry, StrawberryCollectable, &GoodsCollector::MakeItFlyAndFallAndCollect},
        {WeedCrop, WeedCollectible, &GoodsCollector::MakeItFlyAndFallAndCollect},
        {Coal, Coal, &GoodsCollector::GiveRewardForL2Item},
        {Iron, Iron, &GoodsCollector::GiveRewardForL2Item},
        {Watermelon, WatermelonCollectable, &GoodsCollector::GiveRewardForL3Item},
        {Cotton, CottonCollectable, &GoodsCollector::GiveRewardForL3Item},
        {CarScrapProduced, CarScrapCollectible, &GoodsCollector::GiveRewardForL5Item},
        {OilProduced, OilCollectible, &GoodsCollector::GiveRewardForL5Item},
        {WoodProduced, WoodCollectible, &GoodsCollector::GiveRewardForL5Item},
        {ComputerProduced, ComputerCollectible, &GoodsCollector::GiveRewardForL5Item},
        {CellphoneProduced, CellphoneCollectible, &GoodsCollector::GiveRewardForL5Item},
        {Fish, Fish, &GoodsCollector::GiveRewardForFish},
        {Shrimp, Shrimp, &GoodsCollector::GiveRewardForShrimp},
        {TreeProduced, TreeCollectible, &GoodsCollector::GiveRewardForTreeWoodLog},
    };
    const Harvest* harvest = std::ranges::find(k_Harvests, produce, &Harvest::Produce);
    return harvest == std::end(k_Harvests) ? nullptr : harvest;
}

// Produce without a row counts as its own yield: Wheat gives WheatCollectable, but Orange gives
// Orange.
Item::Type GoodsCollector::YieldOf(Item::Type produce) {
    const Harvest* harvest = FindHarvest(produce);
    return harvest ? harvest->Yield : produce;
}

// What all share

bool GoodsCollector::IsFirstOf(int interval) {
    // The counter wraps to 0 at the interval. With an interval of 3 it goes 0, 1, 2, 0, and the
    // items that find it at 0 yield: the 1st, 4th and 7th.
    const int next = m_CurrentCollectedAmt + 1;
    return std::exchange(m_CurrentCollectedAmt, next < interval ? next : 0) == 0;
}

// Here the counter runs on without wrapping, and with an interval of 3 the 3rd, 6th and 9th items
// yield. It is the same counter that IsFirstOf wraps, so one run must not mix the two. The
// interval must not be 0, as it divides.
bool GoodsCollector::IsLastOf(int interval) {
    return ++m_CurrentCollectedAmt % interval == 0;
}

void GoodsCollector::Store(Ref<Item> item, Arrival arrival) {
    // Asked before the item goes in, because the item may take the last place. With 11 of 12
    // places taken it is kept, yet the stock is full right afterwards, and a later test would send
    // a stored item back to the pool.
    const bool isKept = !StockSystem->IsStockFull() && !StockSystem.Is<CounterStock>();
    if (arrival == Arrival::Jump)
        StockSystem->AddItemWithJump(item);
    else
        StockSystem->AddItemWithoutTween(item);
    if (!isKept)
        Pool().ReturnItemToPool(item);
}

Routine GoodsCollector::Settle(Item::Type itemType) {
    // The wait gives the item time to finish its move, so the harvest isn't reported while this
    // one is still on its way.
    co_await Seconds(Item::k_MoveSeconds);
    if (IsCollectionComplete(itemType))
        OnCollectionComplete();
}

// Crops that are thrown into the air

Routine GoodsCollector::GiveRewardForWheat(Ref<Item> wheat, Item::Type yield) {
    ++m_TotalItemsCollected;
    Throw(*wheat.As<GrownItem>(), PathType::Linear);
    co_await Seconds(k_ThrowSeconds);
    // The turn is taken after the flight. Each wheat waits equally long, so the turns still follow
    // the order of taking.
    co_await DrawIn(wheat, yield, IsFirstOf(k_CropsPerYield));
}

Routine GoodsCollector::MakeItFlyAndFallAndCollect(Ref<Item> crop, Item::Type yield) {
    ++m_TotalItemsCollected;
    // The turn is taken at once, before the waits, and carried along to DrawIn.
    const bool yields = IsLastOf(m_IronCollectAmtForReward);
    Throw(*crop.As<GrownItem>(), PathType::CatmullRom);
    co_await Seconds(k_ThrowAndLieSeconds);
    co_await DrawIn(crop, yield, yields);
}

Routine GoodsCollector::DrawIn(Ref<Item> crop, Item::Type yield, bool yields) {
    // Nothing is spawned for a crop whose turn it isn't; that crop still flies in and settles
    // below.
    if (const Ref<Item> gathered = yields ? Pool().Spawn(yield, crop->Object().Position()) : nullptr)
        Store(gathered, Arrival::AtOnce);
    // Ends what is left of the throw, which would otherwise pull against the move to the stock.
    Tween::Kill(crop->Object());
    crop->LocalMoveToWithY({}, {}, StockSystem->Object());
    co_await Settle(crop->ItemType());
    // A tween still running on a pooled object would go on moving it after its next spawn.
    Tween::Kill(crop->Object());
    Pool().ReturnItemToPool(crop);
}

// Crops and products that shrink away where they stand

Routine GoodsCollector::GiveRewardForL3Item(Ref<Item> crop, Item::Type yield) {
    return Shrink(crop.As<GrownItem>(), yield, k_CropsPerYield);
}

Routine GoodsCollector::GiveRewardForL5Item(Ref<Item> product, Item::Type yield) {
    return Shrink(product.As<GrownItem>(), yield, m_ResourceCollectAmountForReward);
}

Routine GoodsCollector::Shrink(Ref<GrownItem> crop, Item::Type yield, int interval) {
    ++m_TotalItemsCollected;
    Tween::Scale(crop->DisplayHolderTM, 0, k_PopSeconds).Ease(Ease::InBack);
    co_await Seconds(k_ShrinkSeconds);

    // The turn is taken even where the zone counts amounts instead of items, so the counter steps
    // once for each crop either way.
    const bool yields = IsFirstOf(interval);
    if (m_GoodsZone->IsPartOf3VectorSystem()) {
        // In such a zone the stock has to be a CounterStock. Each crop adds a share of the
        // quantity, and no item is spawned.
        StockSystem.As<CounterStock>()->AddAmount(CalculateCollectionCount());
    } else if (const Ref<Item> gathered = yields ? Pool().Spawn(yield, crop->Object().Position()) : nullptr) {
        Store(gathered, Arrival::AtOnce);
        gathered->Object().SetLocalScale(Vec3(0));
        Tween::Scale(gathered->Object(), 1, k_PopSeconds).Ease(Ease::OutBack);
    }
    co_await Settle(crop->ItemType());
    Pool().ReturnItemToPool(crop);
}

// What the stock lacks of the zone's quantity is spread over the items still to come, and the last one fills it.
double GoodsCollector::CalculateCollectionCount() const {
    // With a quantity of 100, 40 in stock, 36 items placed and 12 collected, each of the 24 to
    // come is worth 60 / 24 = 2.5. The share is worked out afresh for each item, so later ones
    // make up for any change. Items are counted before they shrink, so this one is no longer among
    // those to come.
    const double lacking = m_GoodsZone->ZoneUpgradeHandler()->CurrentValueForProperty(UpgradeProperty::Quantity) -
                           StockSystem->OccupiedCapacity();
    const int toCome = m_TotalPlacedItems - m_TotalItemsCollected;
    if (toCome > 0)
        return lacking / toCome;
    return lacking < 0 ? 0 : StockSystem->TotalCapacity();
}

// Ore

Routine GoodsCollector::GiveRewardForL2Item(Ref<Item> ore, Item::Type yield) {
    ++m_TotalItemsCollected;
    // Iron goes by this interval as well as coal; m_IronCollectAmtForReward serves the thrown
    // crops. The ore whose turn it is goes into the stock itself, and the others return to the
    // pool at once.
    if (IsLastOf(m_CoalCollectAmtForReward)) {
        ore.As<IResourceItem>()->Collect();
        Store(ore, Arrival::AtOnce);
    } else {
        Pool().ReturnItemToPool(ore);
    }
    co_await Settle(yield);
}

// Swimmers

Routine GoodsCollector::GiveRewardForFish(Ref<Item> fish, Item::Type yield) {
    Catch(fish, k_FishDrop);
    co_await Settle(yield);
}

Routine GoodsCollector::GiveRewardForShrimp(Ref<Item> shrimp, Item::Type yield) {
    if (m_ShrimpCatchParticles) {
        // Stopped first, so that the burst starts afresh at the collector's present place even if
        // the last one is still playing.
        m_ShrimpCatchParticles->Stop();
        m_ShrimpCatchParticles->Object().SetPosition(Object().Position());
        m_ShrimpCatchParticles->Play();
    }
    Catch(shrimp, k_ShrimpDrop);
    // The shrimp is counted and stored like a fish, but hidden once it is in.
    shrimp->Object().SetActive(false);
    co_await Settle(yield);
}

// The swimmer itself is the yield, without any interval. It is shifted sideways and down before
// Store, so its jump begins below the place where it swam.
void GoodsCollector::Catch(Ref<Item> swimmer, float drop) {
    TakeOffResourceLayer(*swimmer);
    GameObject& object = swimmer->Object();
    object.SetPosition(object.Position() + Vec3(Random::Range(-k_CatchSpread, k_CatchSpread), -drop, 0));
    ++m_TotalItemsCollected;
    ShowDiverCounterUIOnFirstItem();
    Store(swimmer, Arrival::Jump);
}

// Trees, whose stumps stand until the collector is home

Routine GoodsCollector::GiveRewardForTreeWoodLog(Ref<Item> item, Item::Type yield) {
    const Ref<TreeWoodLogProduced> tree = item.As<TreeWoodLogProduced>();
    // The pause covers the whole routine: 0.3 + 2 + 0.5 seconds and then the settling of the logs,
    // not just the cutting.
    m_IsPaused = true;
    TakeOffResourceLayer(*tree);
    co_await Seconds(k_ApproachSeconds);

    m_TreeCutVFX->Play();
    tree->StartCutting();
    co_await Seconds(k_CutSeconds);

    m_TreeCutVFX->Stop();
    tree->OnChopped();
    // The tree is kept here instead of going back to the pool, as its stump remains in view.
    m_Stumps.push_back(tree);
    // A tree counts once, and only when it is down, although it gives two logs.
    ++m_TotalItemsCollected;
    std::array<Ref<TreeWoodLog>, 2> logs;
    for (Ref<TreeWoodLog>& log : logs) {
        const Vec3 offset(Random::Range(-2.0f, -1.0f), k_LogHeight, 0);
        log = Pool().Spawn(yield, tree->Object().Position() + offset).As<TreeWoodLog>();
        // Physics lets the log drop from its height of 10. It is switched off again before the
        // jump, which would otherwise have to work against gravity.
        log->RB->SetKinematic(false);
    }
    co_await Seconds(k_LogFallSeconds);

    for (const Ref<TreeWoodLog>& log : logs) {
        log->RB->SetKinematic(true);
        Store(log, Arrival::Jump);
    }
    co_await Settle(yield);
    m_IsPaused = false;
}

} // namespace Tovak
