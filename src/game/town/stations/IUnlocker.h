#pragma once

#include "game/production/items/Item.h"
#include "game/sdk/touch/ITouchReceiver.h"

namespace Tovak {

// A pooled object that turns a tap into an unlock. It neither decides what is unlocked nor charges for it; it only sees
// to it that its owner's action runs once for each arming. That action gives it back to the pool.
class IUnlocker : public Item, public ITouchReceiver {
public:
    void Describe(Fields& fields) override;

    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override {}

    // It has been tapped, and its action is still to come.
    bool IsUnlocking() const { return m_IsUnlocking; }

    void ReturnToPool();

    // The wait ends without the action when this object is deactivated.
    void ExecuteAfter(float time, Action action);

protected:
    // Takes one from the level pool and shows it with the marker's position, rotation and local scale.
    static Ref<IUnlocker> PutUp(Type itemType, const GameObject& marker);

    void Arm(Action onUnlock);

    // The first tap after arming calls the first and, if there is an action, the second, which ends in FinishAfter. A
    // tap while it is not ready does nothing.
    virtual bool IsReady() const { return true; }
    virtual void OnTapped() {}
    virtual void BeginUnlock() = 0;
    void FinishAfter(float time) { ExecuteAfter(time, m_OnUnlockCallback); }

private:
    Routine WaitThenRun(float time, Action action);

    Action m_OnUnlockCallback;
    bool m_IsUnlocking = false;
};

} // namespace Tovak
