/*
 * Combines poses whose parts may each be missing, and applies the result to an object as an offset
 * from where it rests. BlendedFrom and Under produce new poses, and Show writes one to the object.
 * Each channel remembers its rest and what it last wrote, which lets other code move the object
 * while it is animated.
 */
#include "engine/animation/Pose.h"

namespace Engine {

namespace {

// A part missing on both sides stays missing. Missing on one side, it counts as `rest`: halfway
// from no position to a height of 2 is a height of 1.
template <class T>
std::optional<T> Blend(const std::optional<T>& from, const std::optional<T>& to, const T& rest, float share,
                       T (*mix)(const T&, const T&, float)) {
    return from || to ? std::optional(mix(from.value_or(rest), to.value_or(rest), share)) : std::nullopt;
}

} // namespace

Pose Pose::BlendedFrom(const Pose& from, float share) const {
    // Returns the pose untouched, so that parts only `from` had become missing again and are not
    // held at neutral values.
    if (share >= 1)
        return *this;
    // The flag cannot be mixed, so this pose's own applies from the start of the blend.
    return {Blend(from.Position, Position, Vec3(0), share, Lerp<Vec3>),
            Blend(from.Rotation, Rotation, Quat(), share, Slerp), Blend(from.Scale, Scale, Vec3(1), share, Lerp<Vec3>),
            IsActive};
}

Pose Pose::Under(const Pose& layer) const {
    return {layer.Position ? layer.Position : Position, layer.Rotation ? layer.Rotation : Rotation,
            layer.Scale ? layer.Scale : Scale, layer.IsActive ? layer.IsActive : IsActive};
}

template <class T>
template <class Combine>
std::optional<T> PosedObject::Channel<T>::Next(const T& present, const std::optional<T>& offset, Combine combine) {
    // A value other than the last one written means that other code has set it, so it becomes the
    // new rest. At rest 5 with offset 2, 7 is shown; if the object is then moved to 10, the next
    // result is 12. With nothing shown yet, the present value is taken as well.
    if (Shown != present)
        Rest = present;
    Shown = offset ? std::optional<T>(combine(Rest, *offset)) : std::nullopt;
    // Without an offset the channel goes back to its rest, and a value already in place is not
    // written again.
    const T wanted = Shown.value_or(Rest);
    return wanted != present ? std::optional(wanted) : std::nullopt;
}

void PosedObject::Show(const Pose& pose) {
    GameObject* const object = m_Object.Get();
    if (!object)
        return;
    if (const auto position = m_Position.Next(object->LocalPosition(), pose.Position, std::plus()))
        object->SetLocalPosition(*position);
    if (const auto rotation = m_Rotation.Next(object->LocalRotation(), pose.Rotation, std::multiplies())) {
        object->SetLocalRotation(*rotation);
        // The object may normalise it, which must not pass for someone else's doing.
        if (m_Rotation.Shown)
            m_Rotation.Shown = object->LocalRotation();
    }
    if (const auto scale = m_Scale.Next(object->LocalScale(), pose.Scale, std::multiplies()))
        object->SetLocalScale(*scale);
    if (const auto isActive = m_IsActive.Next(object->IsActive(), pose.IsActive, [](bool, bool flag) { return flag; }))
        object->SetActive(*isActive);
}

} // namespace Engine
