#pragma once

#include "game/Game.h"

namespace Tovak {

// The managers that have started so far, for the slots to find theirs among.
class PublishedManagers {
public:
    static void Add(Ref<Component> manager);
    static void Remove(Ref<Component> manager);
    static const std::vector<Ref<Component>>& All() { return s_Managers; }

    // Changes with every Add and Remove.
    static unsigned Version() { return s_Version; }

private:
    static inline std::vector<Ref<Component>> s_Managers;
    static inline unsigned s_Version = 0;
};

// The well-known place of the one manager that is a T. It reads like a Ref. A slot fetches its manager at the place of
// use, so that the SDK object needs no manager's header and a new manager needs no wiring.
template <class T>
class ManagerSlot {
public:
    const Ref<T>& Get() const {
        if (m_Version != PublishedManagers::Version()) {
            m_Version = PublishedManagers::Version();
            m_Manager = nullptr;
            for (const Ref<Component>& manager : PublishedManagers::All())
                if (manager.Is<T>())
                    m_Manager = manager.As<T>();
        }
        return m_Manager;
    }

    operator Ref<T>() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }
    T* operator->() const { return &*Get(); }
    T& operator*() const { return *Get(); }

private:
    mutable Ref<T> m_Manager;
    mutable unsigned m_Version = 0;
};

} // namespace Tovak
