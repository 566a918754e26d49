#pragma once

#include "engine/core/Component.h"

#include <array>

namespace Engine {

// Calls the hooks of components, each at its moment and each guarded on its own, and frees what is destroyed.
// Nothing is freed before the end of the frame, so bare pointers are safe while a hook runs.
class Lifecycle {
public:
    static Lifecycle& Get();

    // Bring a tree, or one component, in line with its active and enabled flags.
    void Refresh(GameObject& root);
    void Refresh(Component& component);

    void NotifyParentChanged(GameObject& object, Keep keep);
    void NotifyChildrenChanged(GameObject& parent);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    void AnnounceFocus(std::span<const Ref<Component>> components, bool hasFocus);
    void AnnounceQuit(std::span<const Ref<Component>> components);

    void DestroyLater(Tracked& objectOrComponent) { m_Doomed.emplace_back(objectOrComponent); }
    void DestroyNow(GameObject& root);
    void DestroyNow(Component& component);
    void DestroyNow(std::unique_ptr<GameObject> container);
    void FinishFrame();

private:
    using Hook = void (Component::*)();

    struct TickList {
        Component::Tick Bit;
        Hook Call;
        std::string_view Name;
        std::vector<Ref<Component>> Members;
    };

    static void PropagateActivity(GameObject& object, std::vector<Component*>& affected);
    static void EndLives(GameObject& object);
    static void SayFarewell(Component& component);
    static std::vector<Component*> AwakeInOrder(std::span<const Ref<Component>> components);
    static void Run(TickList& list);
    void Enlist(Component& component);

    std::vector<Ref<Component>> m_Unstarted;
    std::array<TickList, 3> m_Ticks{{{Component::FixedTick, &Component::FixedUpdate, "FixedUpdate"},
                                     {Component::UpdateTick, &Component::Update, "Update"},
                                     {Component::LateTick, &Component::LateUpdate, "LateUpdate"}}};
    std::vector<Ref<Tracked>> m_Doomed;
    std::vector<std::unique_ptr<Tracked>> m_Graveyard;
};

} // namespace Engine
