#pragma once

#include "engine/core/GameObject.h"

#include <optional>

namespace Engine {

// How far an object is from the placement that content or game code gave it. What is unset is at rest.
struct Pose {
    std::optional<Vec3> Position; // added, in the parent's space
    std::optional<Quat> Rotation; // about the object's own axes
    std::optional<Vec3> Scale;    // multiplied
    std::optional<bool> IsActive;

    // On the way from another pose to this one.
    Pose BlendedFrom(const Pose& from, float share) const;

    // With all that `layer` sets laid over it.
    Pose Under(const Pose& layer) const;
};

// An object that is put into poses. Whatever someone else places it at in between becomes its new rest, so game code
// can still move, turn or scale it.
class PosedObject {
public:
    explicit PosedObject(Ref<GameObject> object = {}) : m_Object(object) {}

    Ref<GameObject> Object() const { return m_Object; }
    void Show(const Pose& pose);

private:
    template <class T>
    struct Channel {
        T Rest{};
        std::optional<T> Shown;

        // The value to write, if there is one: `combine(rest, offset)`, or the rest when the offset has just gone.
        template <class Combine>
        std::optional<T> Next(const T& present, const std::optional<T>& offset, Combine combine);
    };

    Ref<GameObject> m_Object;
    Channel<Vec3> m_Position;
    Channel<Quat> m_Rotation;
    Channel<Vec3> m_Scale;
    Channel<bool> m_IsActive;
};

} // namespace Engine
