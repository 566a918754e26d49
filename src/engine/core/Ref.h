#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Tracked;

// Names one tracked object and never another, even after its memory has been reused.
class LifeId {
public:
    bool IsAlive() const { return s_Slots[m_Index].Generation == m_Generation; }
    bool IsSet() const { return m_Index != 0; }
    Tracked* Find() const { return IsAlive() ? s_Slots[m_Index].Object : nullptr; }

    std::uint64_t Bits() const { return std::uint64_t{m_Index} << 32 | m_Generation; }
    static LifeId FromBits(std::uint64_t bits);

    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;

    struct Slot {
        std::uint32_t Generation;
        std::uint32_t NextFree;
        Tracked* Object;
    };
    struct Table;

    static Slot* s_Slots;

    std::uint32_t m_Index = 0;
    std::uint32_t m_Generation = 0;
};

// Base of whatever can be pointed at with a Ref or can own a callback: objects, components, assets, and any plain class
// that needs to. Interfaces do not derive from it; the classes that implement them do. A copy has a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeId Life() const { return m_Life; }

protected:
    // Empties every handle and ends everything owned, ahead of the destructor.
    void EndLife();

private:
    LifeId m_Life;
};

class EmptyRefError : public std::logic_error {
public:
    EmptyRefError(const std::type_info& pointerType, bool wasDestroyed);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool wasDestroyed);

// The life of an object, also when it is seen through one of its interfaces.
template <class T>
LifeId LifeOf(const T& object) {
    if constexpr (std::derived_from<T, Tracked>)
        return object.Life();
    else
        return dynamic_cast<const Tracked&>(object).Life();
}

// A weak, checked handle. It reads as empty once its object is destroyed, and using an empty one throws.
// T may be an interface, and needs only a forward declaration where the handle is merely stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : m_Object(object), m_Life(object ? LifeOf(*object) : LifeId()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_Object(other.Get()), m_Life(other.Life()) {}

    explicit operator bool() const { return m_Life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Life.IsAlive())
            ThrowEmptyRef(typeid(T*), m_Life.IsSet());
        return *m_Object;
    }

    // The bare pointer, or null. For use on the spot, never for keeping.
    T* Get() const { return m_Life.IsAlive() ? m_Object : nullptr; }
    LifeId Life() const { return m_Life; }

    // The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_Life.Find());
    }
    template <class U>
    bool Is() const {
        return static_cast<bool>(As<U>());
    }

    // Two handles are equal when they were made from the same object, so a dead one can still be found and removed.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_Life == other.Life();
    }
    template <class U>
    bool operator==(const U* object) const {
        return object ? m_Life == LifeOf(*object) : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* m_Object = nullptr;
    LifeId m_Life;
};

template <class T>
Ref(T*) -> Ref<T>;

// What a callback, connection or tween ends with. Made from `this`, a reference or a handle.
class Owner {
public:
    template <class T>
        requires std::is_polymorphic_v<T>
    Owner(const T* object) : m_Life(object ? LifeOf(*object) : LifeId()) {}
    Owner(const Tracked& object) : m_Life(object.Life()) {}
    template <class T>
    Owner(const Ref<T>& object) : m_Life(object.Life()) {}

    LifeId Life() const { return m_Life; }

private:
    LifeId m_Life;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<std::uint64_t>()(ref.Life().Bits()); }
};
