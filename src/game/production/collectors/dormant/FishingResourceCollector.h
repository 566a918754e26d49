#pragma once

#include "game/production/collectors/dormant/IResourceCollector.h"

namespace Tovak {

// A boat that fishes on its way out: at evenly spaced points of its spline a fish leaps out of the water into its pile.
class FishingResourceCollector : public IResourceCollector {
public:
    static constexpr int k_FishPerRun = 12;

    // Fish are dropped up to this far along the way.
    static constexpr float k_LastDropPercent = 0.98f;

    void Describe(Fields& fields) override;

    void Init() override;
    Item::Type GetGrowingItem() const override { return Item::Type::Fish; }
    void GrowResource(float) override {}
    void SkipResourceCollectorWaitTime() override {}
    void TryMoveResourceCollector() override;
    void StopResourceCollector() override;
    void GoBackToBase() override;
    bool IsCollectionComplete() const override { return m_TotalFishCollected >= k_FishPerRun; }
    Ref<ProceduralStockSystem> ResourceStock() const override { return m_StockSystem; }

    int TotalFishCollected() const { return m_TotalFishCollected; }

    // The first drop point ahead of a percent, for drops every `interval`.
    static float NextDropPoint(double percent, float interval);

private:
    void StartFishing();
    void StopFishing() { m_FishingRoutine.Stop(); }
    bool IsFollowerRunning() const;
    Routine FishingRoutine();

    Item::Type m_ItemToGrow = Item::Type::Fish;
    Ref<Spline> m_FishingSpline;
    Ref<ProceduralStockSystem> m_StockSystem;
    Ref<SplineFollower> m_Follower;
    int m_MaxFishCollectionPerRun = k_FishPerRun;
    float m_Speed = 50;
    int m_TotalFishCollected = 0;
    RoutineHandle m_FishingRoutine;
};

} // namespace Tovak
