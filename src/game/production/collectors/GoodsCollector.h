#pragma once

#include "game/production/items/Item.h"

#include <unordered_set>

namespace Tovak {

class CounterUI;
class GoodsZoneV2;
class GrownItem;
class IStock;
class LevelPool;

// The harvester of a goods zone, which moves it along its way. It takes the produce that it touches, gathers the yield
// in its own stock, and tells the zone when it has counted a whole harvest.
class GoodsCollector : public Component {
public:
    static constexpr int k_CropsPerRun = 36;
    static constexpr int k_OrangesPerRun = 12;

    Ref<IStock> StockSystem;

    // Units a second: out through the field, as the zone's card has set it, and back.
    float NormalSpeed = 0;
    float ReturnSpeed = 0;

    // What a harvest of that produce puts into the warehouse.
    static Item::Type YieldOf(Item::Type produce);

    void Describe(Fields& fields) override;
    void Initialise();

    float DefaultSpeed() const { return m_DefaultSpeed; }
    void SetNormalSpeedMultiplier(float multiplier) { NormalSpeed *= multiplier; }

    // It stands still while it cuts a tree.
    bool IsPaused() const { return m_IsPaused; }

    // These choose its animation too.
    void SetPosRot(Vec3 position, Quat rotation, bool isPointWithinResourceArea);
    void CollectionWaiting() { ShowGait(Gait::Idle); }
    void CollectorReachedEnd() { ShowGait(Gait::Idle); }

    // Harvesting by touch.
    void EnableCollection();
    void DisableCollection();

    // These harvest whether or not it is enabled. Nothing is taken twice in one run.
    void AddResource(GameObject& resource);
    void ForceCollectRemainingFish(const std::vector<Ref<Item>>& fish);

    // The report counts only while the zone is collecting.
    bool IsCollectionComplete(Item::Type itemType) const;
    void OnCollectionComplete();

    // The end of a run: unloaded, turning for home, and home.
    void ReleaseDiverCounterUI();
    void GoingBackToReset();
    void OnReset();

protected:
    enum class Arrival { AtOnce, Jump };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    // An item that the stock has no room for, or only counts, goes back to its pool.
    void Store(Ref<Item> item, Arrival arrival);

    // The end of every reward: it lets the item arrive, and reports if the harvest is complete by then.
    Routine Settle(Item::Type itemType);

    int m_TotalItemsCollected = 0;

private:
    enum class Gait { Idle, Move, Run };

    // What one kind of produce yields, and how.
    struct Harvest {
        Item::Type Produce;
        Item::Type Yield;
        Routine (GoodsCollector::*GiveReward)(Ref<Item> item, Item::Type yield);
    };

    static const Harvest* FindHarvest(Item::Type produce);

    LevelPool& Pool() const;
    void ShowGait(Gait gait);
    void Dive();
    void HarvestResourceIfPossible(GameObject& resource);
    Routine ShowHarvestEffect();

    Routine GiveRewardForWheat(Ref<Item> wheat, Item::Type yield);
    Routine MakeItFlyAndFallAndCollect(Ref<Item> crop, Item::Type yield);
    Routine GiveRewardForL2Item(Ref<Item> ore, Item::Type yield);
    Routine GiveRewardForL3Item(Ref<Item> crop, Item::Type yield);
    Routine GiveRewardForL5Item(Ref<Item> product, Item::Type yield);
    Routine GiveRewardForFish(Ref<Item> fish, Item::Type yield);
    Routine GiveRewardForShrimp(Ref<Item> shrimp, Item::Type yield);
    Routine GiveRewardForTreeWoodLog(Ref<Item> item, Item::Type yield);

    // Of every `interval` items, the first yields, or the last.
    bool IsFirstOf(int interval);
    bool IsLastOf(int interval);

    Routine DrawIn(Ref<Item> crop, Item::Type yield, bool yields);
    Routine Shrink(Ref<GrownItem> crop, Item::Type yield, int interval);
    void Catch(Ref<Item> swimmer, float drop);
    void ShowDiverCounterUIOnFirstItem();
    double CalculateCollectionCount() const;

    Ref<GoodsZoneV2> m_GoodsZone;
    float m_DefaultSpeed = 80;
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_HarvestVFX;
    Ref<ParticleSystem> m_TreeCutVFX;
    bool m_Level2Onwards = false; // the goods lines' milestones raise its yield
    int m_ResourceCollectAmountForReward = 3;
    int m_TotalPlacedItems = k_CropsPerRun;
    bool m_IsDiver = false;
    Ref<ParticleSystem> m_DiveParticles;
    Ref<ParticleSystem> m_ShrimpCatchParticles;

    int m_CurrentCollectedAmt = 0;
    int m_CoalCollectAmtForReward = 3;
    int m_IronCollectAmtForReward = 3;
    bool m_IsCollectionEnabled = false;
    bool m_IsPaused = false;
    std::unordered_set<Ref<GameObject>> m_CollectedResources;
    std::vector<Ref<Item>> m_Stumps;
    RoutineHandle m_HarvestParticleRoutine;
    Ref<CounterUI> m_CounterUI;
};

} // namespace Tovak
