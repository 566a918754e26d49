/*
 * Drives a boat along a spline and drops fish into its pile at evenly spaced points on the way
 * out. Moving and stopping set the follower's speed and start or stop one fishing routine, which
 * works out its next point from the boat's position and so can resume anywhere. The count of fish
 * decides when the run is complete, and GoBackToBase clears it for the next one.
 */
#include "game/production/collectors/dormant/FishingResourceCollector.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/pools/LevelPool.h"

#include <cmath>

namespace Tovak {

REGISTER_CLASS(FishingResourceCollector);

namespace {

constexpr float k_UnderWater = 2;
constexpr float k_LeapDepth = 5;
constexpr int k_LeapSpread = 10;

} // namespace

void FishingResourceCollector::Describe(Fields& fields) {
    fields("m_ItemToGrow", m_ItemToGrow);
    fields.Required("m_FishingSpline", m_FishingSpline);
    fields.Required("m_StockSystem", m_StockSystem);
    fields.Required("m_Follower", m_Follower);
    fields("m_MaxFishCollectionPerRun", m_MaxFishCollectionPerRun);
    fields("m_Speed", m_Speed);
}

void FishingResourceCollector::Init() {
    // Passes the follower's signals on as the collector's own, which its owner listens to.
    m_Follower->OnEndReached.Connect(this, [this] { OnEndReached(); });
    m_Follower->OnBeginningReached.Connect(this, [this] { OnBeginningReached(); });
}

void FishingResourceCollector::TryMoveResourceCollector() {
    if (IsCollectionComplete())
        return;
    m_Follower->Direction = SplineDirection::Forward;
    m_Follower->Speed = m_Speed;
    StartFishing();
}

void FishingResourceCollector::StopResourceCollector() {
    // After the twelfth fish the boat can no longer be halted: it keeps its speed and runs on to
    // the end.
    if (IsCollectionComplete())
        return;
    m_Follower->Speed = 0;
    StopFishing();
}

void FishingResourceCollector::GoBackToBase() {
    m_TotalFishCollected = 0;
    m_Follower->Speed = -m_Speed;
}

void FishingResourceCollector::StartFishing() {
    // A routine left running would drop a second fish at each point.
    m_FishingRoutine.Stop();
    m_FishingRoutine = StartRoutine(FishingRoutine());
}

float FishingResourceCollector::NextDropPoint(double percent, float interval) {
    // The result lies strictly ahead, so a boat that stops on a point doesn't fish there twice.
    // With 12 fish the interval is 0.98 / 12, about 0.0817; at 0.2 two points are behind, and the
    // next is 3 x 0.0817 = 0.245.
    return interval * (std::floor(static_cast<float>(percent) / interval) + 1);
}

bool FishingResourceCollector::IsFollowerRunning() const {
    return m_Follower->IsEnabled() && m_Follower->IsFollowing && m_Follower->Speed != 0;
}

Routine FishingResourceCollector::FishingRoutine() {
    if (m_MaxFishCollectionPerRun <= 0)
        co_return;
    const float interval = k_LastDropPercent / static_cast<float>(m_MaxFishCollectionPerRun);
    float drop = NextDropPoint(m_Follower->Percent(), interval);
    while (IsFollowerRunning() && m_Follower->Percent() < k_LastDropPercent) {
        co_await Until([this, drop] { return m_Follower->Percent() >= drop; });
        // Moved on before the fish is fetched, so a point where the pool has none is passed over
        // instead of tried again.
        drop += interval;

        const Ref<Item> fish = GameManager::Instance()->GetManager<LevelPool>()->GetItemFromPool(m_ItemToGrow);
        if (!fish)
            continue;
        const Vec3 surface = m_FishingSpline->Evaluate(m_Follower->Percent()).Position;
        fish->Object().SetPosition(surface - Axis::Up * k_UnderWater);
        fish->Object().SetParent(Object());
        fish->Object().SetActive(false);
        // The fish is the boat's child by now, so the spread and depth are in the boat's own axes.
        // It stays hidden until it is in place to leap.
        fish->Object().SetLocalPosition(
            fish->Object().LocalPosition() +
            Vec3{static_cast<float>(Random::Range(-k_LeapSpread, k_LeapSpread)), -k_LeapDepth, 0});
        fish->Object().SetActive(true);
        m_StockSystem->AddItemWithJump(fish);
        ++m_TotalFishCollected;
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
    }
}

} // namespace Tovak
