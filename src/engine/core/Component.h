#pragma once

#include "engine/core/Configurable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace Engine {

class Collider;

// A piece of behaviour on a game object. Subclasses override the hooks they need.
class Component : public Configurable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *m_Object; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_Object->GetComponent<T>();
    }

    // A disabled component gets no start or updates; its routines run on.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return m_IsEnabled && m_Object->IsActiveInHierarchy(); }

    // Removes this component alone, at the end of the frame. Object().Destroy() removes the whole object.
    void DestroyComponent();

    // Runs a routine at once, up to its first wait. It ends when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }

    // Delayed and repeating calls, in game time. They outlast a deactivation and end with this component.
    RoutineHandle After(double seconds, std::function<void()> call);
    RoutineHandle Every(double firstSeconds, double intervalSeconds, std::function<void()> call);
    void CancelDelayedCalls() { ++m_DelayedCallEpoch; }

    // Lower goes first when a scene wakes and when focus, pause and quit are announced.
    virtual int ExecutionOrder() const { return 0; }

    // Bits that the constructors of some engine classes set, so that the engine's walks over every component of many
    // objects, such as the UI's each frame, know those classes without a cast (`UiFamily`).
    std::uint8_t Family() const { return m_Family; }

protected:
    void JoinFamily(std::uint8_t bits) { m_Family |= bits; }

    // The fields are filled in, parents before children. Runs for inactive objects and templates too, so it prepares
    // only the component itself. An exception from it is reported as a fault of the content.
    virtual void OnLoaded() {}

    // Awake and Start wait for the first activation; Start comes before the first update. OnDestroy follows only Awake.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These two run on inactive objects too. The second follows a child that came, went, moved among its siblings or
    // was switched on or off; the tree may still be changing, so it should only take note.
    virtual void OnParentChanged(Keep) {}
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // A collider of this object began to touch, still touches or left another.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class PhysicsSystem;
    friend struct RoutineTask;

    enum Tick : std::uint8_t { FixedTick = 1, UpdateTick = 2, LateTick = 4 };

    // A class that does not override one of these is called once and never again. They are private so that an override
    // cannot call them and switch itself off.
    virtual void FixedUpdate() { m_WantedTicks &= ~FixedTick; }
    virtual void Update() { m_WantedTicks &= ~UpdateTick; }
    virtual void LateUpdate() { m_WantedTicks &= ~LateTick; }

    GameObject* m_Object = nullptr;
    Classes::Factory m_Factory = nullptr;
    std::uint32_t m_RoutineEpoch = 0;
    std::uint32_t m_DelayedCallEpoch = 0;
    std::uint8_t m_WantedTicks = FixedTick | UpdateTick | LateTick;
    std::uint8_t m_ListedTicks = 0;
    std::uint8_t m_Family = 0;
    bool m_IsEnabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsDying = false;
};

// Copies an object or a template with everything below it, and gives the copy's counterpart of `original`. References
// within the copied tree point into the copy. The copy keeps the original's local placement and wakes at once if
// active.
Tracked& CloneTree(const GameObject& root, const Tracked& wanted, GameObject* parent);

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<GameObject> parent = {}) {
    if constexpr (std::same_as<T, GameObject>) {
        return dynamic_cast<T&>(CloneTree(*original, *original, parent.Get()));
    } else {
        const auto& component = dynamic_cast<const Component&>(*original);
        return dynamic_cast<T&>(CloneTree(component.Object(), component, parent.Get()));
    }
}

} // namespace Engine
