#pragma once

#include "game/production/collectors/dormant/IResourceCollector.h"

#include <unordered_set>

namespace Tovak {

class FixedPositionStockSystem;
class Wheat;

// Reaps a field of wheat on its way out: every ear it touches is thrown up and drawn in, and every third yields a sheaf
// for its pile. After the 36th it rides on to the end by itself.
class WheatResourceCollector : public IResourceCollector {
public:
    static constexpr int k_WheatPerRun = 36;

    void Describe(Fields& fields) override;

    void Init() override;
    Item::Type GetGrowingItem() const override { return Item::Type::Wheat; }
    void GrowResource(float time) override;
    void SkipResourceCollectorWaitTime() override;
    void TryMoveResourceCollector() override;
    void StopResourceCollector() override;
    void GoBackToBase() override;
    void MoveToEnd();
    bool IsCollectionComplete() const override { return m_TotalWheatCollected >= k_WheatPerRun; }
    Ref<ProceduralStockSystem> ResourceStock() const override { return m_StockSystem; }

    int TotalWheatCollected() const { return m_TotalWheatCollected; }
    bool IsCollectionEnabled() const { return m_IsCollectionEnabled; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    void EndReached();
    void BeginningReached();
    void HarvestResourceIfPossible(GameObject& resource);
    Routine GiveRewardFor(Ref<Wheat> wheat);

    Ref<SplineFollower> m_Follower;
    Ref<ProceduralStockSystem> m_StockSystem;
    float m_Speed = 50;
    std::unordered_set<Ref<GameObject>> m_CollectedResources;
    Ref<FixedPositionStockSystem> m_ProceduralStockSystem;
    int m_TotalWheatCollected = 0;
    int m_CurrentCollectedAmt = 0;
    int m_CollectAmtForReward = 2;
    bool m_IsCollectionEnabled = false;
};

} // namespace Tovak
