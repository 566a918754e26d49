/*
 * Grows wheat in one stock, reaps it by trigger contact as the follower rides out, and puts
 * sheaves on a second stock, the pile. A run goes from GrowResource through
 * TryMoveResourceCollector to contacts that each start a GiveRewardFor routine, and several of
 * these can be under way together. They share the run's count, which decides when the ride can no
 * longer be stopped, and the reward count, which decides which ear yields. GoBackToBase starts the
 * count afresh and turns the ride round, and BeginningReached lets the next reaping begin.
 */
#include "game/production/collectors/dormant/WheatResourceCollector.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tween.h"
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/GoodsItems.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(WheatResourceCollector);

namespace {

constexpr float k_ThrowSeconds = 0.75f;
constexpr float k_ThrowHeight = 50;
constexpr float k_ThrowSpread = 10;
constexpr float k_TumbleDegrees = 200;

float Within(float limit) {
    return Random::Range(-limit, limit);
}

} // namespace

void WheatResourceCollector::Describe(Fields& fields) {
    fields.Required("m_Follower", m_Follower);
    fields.Required("m_StockSystem", m_StockSystem);
    fields("m_Speed", m_Speed);
    fields.Required("m_ProceduralStockSystem", m_ProceduralStockSystem);
    fields("m_CollectAmtForReward", m_CollectAmtForReward);
}

void WheatResourceCollector::Init() {
    m_Follower->OnEndReached.Connect(this, &WheatResourceCollector::EndReached);
    m_Follower->OnBeginningReached.Connect(this, &WheatResourceCollector::BeginningReached);
}

// Tops the field up rather than replanting it: ears still standing keep their size, and new ones
// swell from zero to full scale over the given time. If the pool hands out no wheat, the field
// stays as full as it got.
void WheatResourceCollector::GrowResource(float time) {
    while (!m_ProceduralStockSystem->IsStockFull()) {
        const Ref<Item> item = GameManager::Instance()->GetManager<LevelPool>()->GetItemFromPool(Item::Type::Wheat);
        const Ref<Wheat> wheat = item.As<Wheat>();
        if (!wheat)
            return;
        if (wheat->RB)
            wheat->RB->SetKinematic(true);
        m_ProceduralStockSystem->AddItemWithoutTween(wheat);
        wheat->Object().SetLocalScale(Vec3(0));
        wheat->Object().SetActive(true);
        Tween::Scale(wheat->Object(), 1, time).Ease(Ease::Linear);
    }
}

void WheatResourceCollector::SkipResourceCollectorWaitTime() {
    for (const Ref<Item>& item : m_ProceduralStockSystem->GetAllItems()) {
        // The growth tween has to go first, or it would overwrite the full scale on its next step.
        Tween::Kill(item->Object());
        item->Object().SetLocalScale(Vec3(1));
    }
}

void WheatResourceCollector::TryMoveResourceCollector() {
    if (IsCollectionComplete())
        return;
    m_IsCollectionEnabled = true;
    m_Follower->Direction = SplineDirection::Forward;
    m_Follower->Speed = m_Speed;
}

void WheatResourceCollector::StopResourceCollector() {
    // From the 36th ear on, a stop is ignored, so letting go cannot strand the collector short of
    // the end.
    if (IsCollectionComplete())
        return;
    m_IsCollectionEnabled = false;
    m_Follower->Speed = 0;
}

// With collection off, ears touched on the way back stay standing. The reward count is not reset,
// so its rhythm carries over into the next run.
void WheatResourceCollector::GoBackToBase() {
    m_TotalWheatCollected = 0;
    m_IsCollectionEnabled = false;
    m_Follower->Speed = -m_Speed;
}

void WheatResourceCollector::MoveToEnd() {
    m_Follower->Direction = SplineDirection::Forward;
    m_Follower->Speed = m_Speed;
}

void WheatResourceCollector::EndReached() {
    OnEndReached();
    // An ear that went back to the pool can return as the same object; left in the set, it would
    // be passed over in the next run.
    m_CollectedResources.clear();
}

void WheatResourceCollector::BeginningReached() {
    OnBeginningReached();
    m_IsCollectionEnabled = true;
}

void WheatResourceCollector::OnTriggerEnter(Collider& other) {
    if (!m_IsCollectionEnabled || other.Layer() != Bindings::LayerNumber(Bindings::Layers::Resource))
        return;
    if (m_CollectedResources.insert(other.Object()).second)
        HarvestResourceIfPossible(other.Object());
}

// Anything else on the layer of crops is passed over: only wheat grows in this field.
void WheatResourceCollector::HarvestResourceIfPossible(GameObject& resource) {
    const Ref<Wheat> wheat = resource.GetComponent<Wheat>();
    if (!wheat)
        return;
    m_ProceduralStockSystem->RemoveItemFromStock(wheat);
    // Without a parent, the local positions that GiveRewardFor reads and tweens are world
    // positions.
    resource.SetParent(nullptr);
    StartRoutine(GiveRewardFor(wheat));
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

Routine WheatResourceCollector::GiveRewardFor(Ref<Wheat> wheat) {
    // Counted at the touch, not at the landing, so the run is already complete while the 36th ear
    // is still in the air.
    ++m_TotalWheatCollected;
    const Vec3 from = wheat->Object().LocalPosition();
    const Vec3 to = from + Vec3{Within(k_ThrowSpread), 0, Within(k_ThrowSpread)};
    const Vec3 tumble{Within(k_TumbleDegrees), Within(k_TumbleDegrees), Within(k_TumbleDegrees)};
    // The path goes through a point halfway, lifted by the throw height: from (0, 0, 0) to (4, 0,
    // -6) it passes (2, 50, -3).
    Tween::LocalPath(wheat->Object(), {(from + to) / 2.0f + Axis::Up * k_ThrowHeight, to}, k_ThrowSeconds,
                     PathType::Linear);
    Tween::LocalRotate(wheat->Object(), tumble, k_ThrowSeconds);
    co_await Seconds(k_ThrowSeconds);

    // One in every bound + 1 yields, the first of them.
    const bool yields = m_CurrentCollectedAmt == 0;
    // With a bound of 2 the count goes 0, 1, 2 and back to 0. Starting from 0, ears 1, 4, 7 and so
    // on up to 34 yield, which makes twelve in a run of 36.
    m_CurrentCollectedAmt = m_CurrentCollectedAmt + 1 > m_CollectAmtForReward ? 0 : m_CurrentCollectedAmt + 1;
    if (yields) {
        if (const Ref<Item> sheaf =
                GameManager::Instance()->GetManager<LevelPool>()->GetItemFromPool(Item::Type::WheatCollectable)) {
            sheaf->Object().SetActive(true);
            sheaf->Object().SetPositionAndRotation(wheat->Object().Position(), wheat->Object().Rotation());
            // A full pile would refuse it and leave it lying in the field.
            if (m_StockSystem->IsStockFull())
                GameManager::Instance()->GetManager<LevelPool>()->ReturnItemToPool(sheaf);
            else
                m_StockSystem->AddItemWithoutTween(sheaf);
        }
    }

    Tween::Kill(wheat->Object());
    wheat->LocalMoveToWithY({}, {}, m_StockSystem->Object());
    co_await Seconds(Item::k_MoveSeconds);
    // A tween still running would go on moving the ear after the pool had handed it out again.
    Tween::Kill(wheat->Object());
    GameManager::Instance()->GetManager<LevelPool>()->ReturnItemToPool(wheat);
    // An earlier ear can get here after the 36th was touched and send the collector on first;
    // repeating MoveToEnd changes nothing. After GoBackToBase the count is zero, so a late ear
    // does not turn the ride round again.
    if (IsCollectionComplete())
        MoveToEnd();
}

} // namespace Tovak
