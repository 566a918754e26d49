#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace Engine {

// Tells one connection of a signal from the others.
enum class Connection : std::uint32_t { None };

// An event with any number of listeners. They are called in connection order, over a snapshot: what a listener connects
// or disconnects counts from the next emission. A connection ends with its owner.
//
//     handler->OnUpgrade.Connect(this, &IStationZone::OnZoneUpgrade);
//     handler->OnUpgrade.Disconnect(this, &IStationZone::OnZoneUpgrade);
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Callback<Args...> callback) { return Add(std::move(callback), {}); }
    template <std::invocable<Args...> Function>
    Connection Connect(Owner owner, Function function) {
        return Add({owner, std::move(function)}, {});
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Connection Connect(T* owner, Method method) {
        return Add({owner, method}, KeyOf(method));
    }

    // Removes one connection, all of an owner's, or those of one of its methods.
    void Disconnect(Connection connection) {
        Remove([&](const Slot& slot) { return slot.Id == connection; });
    }
    void Disconnect(Owner owner) {
        Remove([&](const Slot& slot) { return slot.Call.OwnerLife() == owner.Life(); });
    }
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Disconnect(Owner owner, Method method) {
        Remove([&](const Slot& slot) { return slot.Call.OwnerLife() == owner.Life() && slot.Method == KeyOf(method); });
    }
    void DisconnectAll() { m_Slots.reset(); }

    bool HasListeners() const {
        return m_Slots && std::ranges::any_of(*m_Slots, [](const Slot& slot) { return static_cast<bool>(slot.Call); });
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Slots> snapshot = m_Slots)
            for (const Slot& slot : *snapshot)
                slot.Call(args...);
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;
    struct Slot {
        Callback<Args...> Call;
        MethodKey Method;
        Connection Id;
    };
    using Slots = std::vector<Slot>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    // The list, without dead connections, and copied first if an emission is walking it.
    Slots& Edit() {
        if (!m_Slots || m_Slots.use_count() > 1)
            m_Slots = m_Slots ? std::make_shared<Slots>(*m_Slots) : std::make_shared<Slots>();
        std::erase_if(*m_Slots, [](const Slot& slot) { return !slot.Call; });
        return *m_Slots;
    }

    Connection Add(Callback<Args...> callback, MethodKey method) {
        return Edit().emplace_back(Slot{std::move(callback), method, Connection{++m_LastId}}).Id;
    }

    template <class Test>
    void Remove(Test test) {
        if (m_Slots)
            std::erase_if(Edit(), test);
    }

    std::shared_ptr<Slots> m_Slots;
    std::uint32_t m_LastId = 0;
};

} // namespace Engine
