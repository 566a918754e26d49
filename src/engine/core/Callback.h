#pragma once

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {

// A function to call later, together with the object it belongs to. Once the owner is gone, calling does nothing, so
// a callback may capture its owner's `this`. Anything else it captures by value or by Ref.
//
//     zone->OnSelect({this, [this] { m_Selected = nullptr; }});
//     zone->OnSelect({this, &TouchManager::ClearSelection});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Callback(Owner owner, Function function)
        : m_Function(std::make_shared<const Stored>(std::move(function))), m_Owner(owner.Life()) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method)
        : Callback(Owner(owner), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    // Only a function that captures nothing may go without an owner.
    template <std::invocable<Args...> Function>
        requires std::is_empty_v<Function>
    Callback(Function function) : m_Function(std::make_shared<const Stored>(function)), m_IsOwned(false) {}

    // True while there is something to call.
    explicit operator bool() const { return m_Function && (!m_IsOwned || m_Owner.IsAlive()); }
    LifeId OwnerLife() const { return m_Owner; }

    // The function may replace or destroy this callback. An exception from it is logged and goes no further.
    void operator()(Args... args) const {
        Guarded("a callback", [&] { CallUnguarded(std::forward<Args>(args)...); });
    }

    // For callers that report a failure in their own words.
    void CallUnguarded(Args... args) const {
        if (!*this)
            return;
        const std::shared_ptr<const Stored> function = m_Function;
        (*function)(std::forward<Args>(args)...);
    }

private:
    using Stored = std::function<void(Args...)>;

    std::shared_ptr<const Stored> m_Function;
    LifeId m_Owner;
    bool m_IsOwned = true;
};

using Action = Callback<>;

} // namespace Engine
