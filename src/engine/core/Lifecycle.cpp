/*
 * Keeps the awake, running and dying flags of components in line with the scene tree, and calls
 * their hooks as those flags change. A tree change goes through Refresh, which recomputes activity
 * and then wakes, enables or disables the affected components. Enabling lists a component for its
 * Start and its ticks, and the Run methods walk those lists. Destruction switches things off,
 * calls OnDestroy, empties the handles, and parks the memory in m_Graveyard until FinishFrame
 * clears it.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/TreeVersion.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

template <class Hook, class... Args>
void CallHook(Component& component, std::string_view name, Hook hook, Args... args) {
    // A throw ends this hook alone, and the caller's loop goes on. The label, such as
    // "TownManager::Awake on /Town/Zones/P1", is built only after a throw, so a normal call
    // formats nothing.
    try {
        (component.*hook)(args...);
    } catch (...) {
        LogCurrentException(fmt::format("{}::{} on {}", TypeName(typeid(component)), name, component.Object().Path()));
    }
}

// Lower orders come first. The sort must be stable: components of equal order stay as collected,
// which in Refresh means parents before their children.
void SortByExecutionOrder(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
}

} // namespace

Lifecycle& Lifecycle::Get() {
    return World::Current().GetLifecycle();
}

// The whole tree's flags are settled before any hook runs, so that a hook never sees it half switched.
void Lifecycle::Refresh(GameObject& root) {
    TreeVersion::Raise();
    std::vector<Component*> affected;
    PropagateActivity(root, affected);
    if (root.m_Parent)
        NotifyChildrenChanged(*root.m_Parent);
    SortByExecutionOrder(affected);
    for (Component* component : affected)
        Refresh(*component);
}

void Lifecycle::PropagateActivity(GameObject& object, std::vector<Component*>& affected) {
    const bool isActive =
        object.m_IsActive && !object.m_IsDying && (!object.m_Parent || object.m_Parent->m_IsActiveInHierarchy);
    // An object whose state stays the same ends the descent, since everything below depends on it.
    // A child switched off by its own flag thus shields its subtree when the parent turns on.
    if (isActive == object.m_IsActiveInHierarchy)
        return;
    object.m_IsActiveInHierarchy = isActive;
    for (const auto& component : object.m_Components) {
        if (!isActive)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : object.m_Children)
        PropagateActivity(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
    TreeVersion::Raise();
    if (!component.m_IsAwake && !component.m_IsDying && component.Object().IsActiveInHierarchy()) {
        // Set ahead of the hook, so that a Refresh from within Awake does not wake the component
        // twice.
        component.m_IsAwake = true;
        CallHook(component, "Awake", &Component::Awake);
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = component.IsActiveAndEnabled() && !component.m_IsDying;
    if (shouldRun == component.m_IsRunning)
        return;
    component.m_IsRunning = shouldRun;
    if (shouldRun) {
        Enlist(component);
        CallHook(component, "OnEnable", &Component::OnEnable);
    } else {
        CallHook(component, "OnDisable", &Component::OnDisable);
    }
}

void Lifecycle::Enlist(Component& component) {
    if (!component.m_IsStarted)
        m_Unstarted.emplace_back(component);
    // m_ListedTicks prevents double entries: a component disabled and enabled again before the
    // next pass is still listed, and a second entry would tick it twice.
    for (TickList& list : m_Ticks)
        if (component.m_WantedTicks & ~component.m_ListedTicks & list.Bit)
            list.Members.emplace_back(component);
    component.m_ListedTicks |= component.m_WantedTicks;
}

void Lifecycle::NotifyParentChanged(GameObject& object, Keep keep) {
    // By index with a fresh size each time, because a hook may add components and so reallocate
    // the vector.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i)
        CallHook(*object.m_Components[i], "OnParentChanged", &Component::OnParentChanged, keep);
}

void Lifecycle::NotifyChildrenChanged(GameObject& parent) {
    TreeVersion::Raise();
    for (std::size_t i = 0; i < parent.m_Components.size(); ++i)
        CallHook(*parent.m_Components[i], "OnChildrenChanged", &Component::OnChildrenChanged);
}

void Lifecycle::RunStarts() {
    // By index, because what one Start activates starts in the same pass.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        // A component that is not running is dropped here unstarted, and Enlist lists it again
        // when it is next enabled. The exchange also makes a duplicate entry harmless.
        if (component && component->m_IsRunning && !std::exchange(component->m_IsStarted, true))
            CallHook(*component, "Start", &Component::Start);
    }
    m_Unstarted.clear();
}

void Lifecycle::RunFixedUpdates() {
    Run(m_Ticks[0]);
}

void Lifecycle::RunUpdates() {
    Run(m_Ticks[1]);
}

void Lifecycle::RunLateUpdates() {
    Run(m_Ticks[2]);
}

void Lifecycle::Run(TickList& list) {
    // The count is fixed up front, so what is enlisted during the pass first ticks in the next
    // one. Ticks also wait for Start.
    for (std::size_t i = 0, count = list.Members.size(); i < count; ++i) {
        Component* component = list.Members[i].Get();
        if (component && component->m_IsRunning && component->m_IsStarted)
            CallHook(*component, list.Name, list.Call);
    }
    std::erase_if(list.Members, [&](const Ref<Component>& member) {
        if (!member)
            return true;
        if (member->m_IsRunning && (member->m_WantedTicks & list.Bit))
            return false;
        // Clearing the bit goes with leaving the list; otherwise Enlist would take the component
        // for listed and it would never tick again.
        member->m_ListedTicks &= ~list.Bit;
        return true;
    });
}

std::vector<Component*> Lifecycle::AwakeInOrder(std::span<const Ref<Component>> components) {
    std::vector<Component*> awake;
    // Each handle must be alive here, because using an empty one throws.
    for (const Ref<Component>& component : components)
        if (component->m_IsAwake)
            awake.push_back(component.Get());
    SortByExecutionOrder(awake);
    return awake;
}

void Lifecycle::AnnounceFocus(std::span<const Ref<Component>> components, bool hasFocus) {
    for (Component* component : AwakeInOrder(components)) {
        // Checked at call time, because an earlier hook may have destroyed a component later in
        // the list. Its memory lasts until FinishFrame, so the flag can still be read.
        if (component->m_IsDying)
            continue;
        CallHook(*component, "OnApplicationFocus", &Component::OnApplicationFocus, hasFocus);
        CallHook(*component, "OnApplicationPause", &Component::OnApplicationPause, !hasFocus);
    }
}

void Lifecycle::AnnounceQuit(std::span<const Ref<Component>> components) {
    for (Component* component : AwakeInOrder(components))
        if (!component->m_IsDying)
            CallHook(*component, "OnApplicationQuit", &Component::OnApplicationQuit);
}

// Handles into the tree stay good until every hook has run, so that components can still take leave of each other.
void Lifecycle::DestroyNow(GameObject& root) {
    TreeVersion::Raise();
    if (std::exchange(root.m_IsDying, true))
        return;
    // With m_IsDying set, this resolves the whole tree to inactive, so each running component gets
    // OnDisable before any gets OnDestroy.
    Refresh(root);
    // Collected after the disabling, so components added by those hooks are included. The checks
    // in the loop skip what an earlier farewell has destroyed or moved out of the tree.
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include))
        if (component && component->Object().IsInside(root))
            SayFarewell(*component);
    EndLives(root);
    if (root.m_Parent)
        m_Graveyard.push_back(root.Detach());
}

void Lifecycle::DestroyNow(std::unique_ptr<GameObject> container) {
    DestroyNow(*container);
    // A container has no parent to be detached from, so its ownership is handed over here.
    m_Graveyard.push_back(std::move(container));
}

void Lifecycle::DestroyNow(Component& component) {
    component.SetEnabled(false);
    SayFarewell(component);
    component.EndLife();
    auto& siblings = component.Object().m_Components;
    // Looked up only after the hooks, which may have shifted the positions. The pointer is moved
    // out before the erase, so erasing does not free the component.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    m_Graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::SayFarewell(Component& component) {
    // A component that never woke gets no OnDestroy, and the flag, set first, keeps a nested call
    // from repeating it.
    if (!std::exchange(component.m_IsDying, true) && component.m_IsAwake)
        CallHook(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::EndLives(GameObject& object) {
    object.m_IsDying = true;
    object.EndLife();
    for (const auto& component : object.m_Components) {
        component->m_IsDying = true;
        component->EndLife();
    }
    for (const auto& child : object.m_Children)
        EndLives(*child);
}

void Lifecycle::FinishFrame() {
    // By index, because a farewell may doom more.
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        // An entry whose life has already ended, such as an object doomed twice, casts to empty
        // both times and is passed over.
        if (const Ref<GameObject> object = m_Doomed[i].As<GameObject>())
            DestroyNow(*object);
        else if (const Ref<Component> component = m_Doomed[i].As<Component>())
            DestroyNow(*component);
    }
    m_Doomed.clear();
    // Comes last, because the loop above is still filling the graveyard.
    m_Graveyard.clear();
}

} // namespace Engine
