#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// Plays and stops the particle system of an object.
class ParticleEffectManager : public Component {
public:
    static void Play(Ref<GameObject> object);
    static void Stop(Ref<GameObject> object);

    // Plays a copy, but only the first time that this component is asked.
    void InstantiateAndPlayOnce(Ref<GameObject> object, Vec3 position, Vec3 delta);

private:
    bool m_HasPlayedOnce = false;
};

// Shakes a camera, unless its last shake is still going.
class CameraShaker : public Component {
public:
    void Shake(Ref<GameObject> camera, float duration, float strength, int vibrato);

private:
    Tween m_Shake;
};

// A copy at a place in the world.
Ref<GameObject> InstantiateAt(Ref<GameObject> original, Vec3 position, Quat rotation);

} // namespace Tovak
