/*
 * Carries a pooled object from its placing, through arming and a tap, to its owner's action after
 * a delay. PutUp shows it, Arm stores the action and clears the tap flag, and OnSelect sets that
 * flag and starts the subclass's unlock, which ends by running the action through ExecuteAfter.
 */
#include "game/town/stations/IUnlocker.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

void IUnlocker::Describe(Fields& fields) {
    fields.Method("OnSelect", [this] { OnSelect({}); });
}

Ref<IUnlocker> IUnlocker::PutUp(Type itemType, const GameObject& marker) {
    const auto unlocker = GameManager::Instance()->GetManager<LevelPool>()->GetItemFromPool(itemType).As<IUnlocker>();
    if (!unlocker)
        throw std::runtime_error("the level pool has no unlocker for " + marker.Path());
    GameObject& object = unlocker->Object();
    object.SetPositionAndRotation(marker.Position(), marker.Rotation());
    object.SetLocalScale(marker.LocalScale());
    object.SetActive(true);
    return unlocker;
}

void IUnlocker::ReturnToPool() {
    GameManager::Instance()->GetManager<LevelPool>()->ReturnItemToPool(this);
}

void IUnlocker::Arm(Action onUnlock) {
    m_OnUnlockCallback = std::move(onUnlock);
    m_IsUnlocking = false;
}

void IUnlocker::OnSelect(Action) {
    // IsReady is asked first, so a tap that comes too early leaves the flag clear and a later one
    // still counts.
    if (!IsReady() || std::exchange(m_IsUnlocking, true))
        return;
    OnTapped();
    if (m_OnUnlockCallback)
        BeginUnlock();
}

void IUnlocker::ExecuteAfter(float time, Action action) {
    StartRoutine(WaitThenRun(time, std::move(action)));
}

Routine IUnlocker::WaitThenRun(float time, Action action) {
    // Both parameters are taken by value because the coroutine outlives the call that starts it.
    co_await Seconds(time);
    action();
}

} // namespace Tovak
