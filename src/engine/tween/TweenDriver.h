#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// One instant of a tween.
struct TweenMoment {
    float Time; // within the loop, from 0 to 1, before easing
    Ease Curve;
    float Progress; // from 0 at the start value to 1 at the end value, and beyond when overshooting or incremental
};

// What a tween changes. Timing, loops and callbacks are not its business, and it is called only while the target lives.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Reads the start values, once.
    virtual void Begin(bool /*isRelative*/) {}
    virtual void Apply(const TweenMoment& moment) = 0;

    // The tween is about to run from its start again.
    virtual void Rewind() {}

    // How far it goes once it has begun, for speed-based tweens.
    virtual float Distance() const { return 1; }
};

// A value of some object, as a tween reaches it.
template <class T>
struct TweenProperty {
    std::function<T()> Get;
    std::function<void(const T&)> Set;
};

// The property behind an object's getter and setter.
template <class Object, class Getter, class Setter>
auto PropertyOf(Ref<Object> object, Getter get, Setter set) {
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, Object&>>;
    return TweenProperty<T>{[=] { return std::invoke(get, *object); },
                            [=](const T& value) { std::invoke(set, *object, value); }};
}

// One axis of a vector, leaving the others free for other tweens.
template <class Vector>
TweenProperty<float> AxisOf(const TweenProperty<Vector>& whole, int axis) {
    return {[get = whole.Get, axis] { return get()[axis]; },
            [whole, axis](float value) {
                Vector vector = whole.Get();
                vector[axis] = value;
                whole.Set(vector);
            }};
}

// Takes a number, vector or colour straight to a value.
template <class T>
class PropertyDriver : public TweenDriver {
public:
    PropertyDriver(TweenProperty<T> property, T to) : m_Property(std::move(property)), m_To(std::move(to)) {}

    void Begin([[maybe_unused]] bool isRelative) override {
        m_From = m_Property.Get();
        if constexpr (k_IsSpatial)
            m_To = isRelative ? m_From + m_To : m_To;
    }
    void Apply(const TweenMoment& moment) override {
        m_Property.Set(moment.Progress == 1 ? m_To : LerpUnclamped(m_From, m_To, moment.Progress));
    }
    float Distance() const override {
        if constexpr (k_IsSpatial)
            return glm::distance(m_From, m_To);
        else
            return 1;
    }

private:
    static constexpr bool k_IsSpatial = !std::same_as<T, Color>;

    TweenProperty<T> m_Property;
    T m_From{};
    T m_To;
};

// The building blocks of the ready-made tweens, for any property.
template <class T>
Tween TweenTo(Owner target, TweenProperty<T> property, const std::type_identity_t<T>& to, float seconds) {
    return Tween::Drive(target, seconds, std::make_unique<PropertyDriver<T>>(std::move(property), to));
}
Tween TweenPunch(Owner target, TweenProperty<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity);
Tween TweenShake(Owner target, TweenProperty<Vec3> property, float seconds, Vec3 strength, int vibrato,
                 float randomness);

} // namespace Engine
