#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/DrawItem.h"

namespace Engine {

class Model;

NAMED_ENUM(EmitterShape, Sphere, Disc, Ring, Box);
NAMED_ENUM(ParticleFacing, Tumble, Upright, Camera, Velocity);
NAMED_ENUM(ParticleBlend, Opaque, Blended, Additive);
NAMED_ENUM(ParticleSpace, World, Local);

// Where an emitter stands. Its scale enlarges the whole effect, motion included.
struct EmitterPlacement {
    Vec3 Position;
    Quat Rotation;
    float Scale = 1;
};

// All that is kept of a particle. How it looks at any moment follows from this and its effect.
struct Particle {
    std::uint64_t Seed = 0;
    double BornAt = 0;
    float Lifetime = 0;
    EmitterPlacement Origin;
};

struct ParticleBurst {
    float At = 0;
    int Count = 0;

    void Describe(Fields& fields);
};

// When particles are born, how they move and what they look like; docs/effects.md describes the fields.
// A Vec2 is a range from which each particle draws a value of its own.
class ParticleEffect : public Asset {
public:
    static constexpr std::string_view k_Folder = "particles/";

    float Delay = 0;
    float Duration = 1;
    bool Loops = false;
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 200;
    ParticleSpace Space = ParticleSpace::World;
    Vec2 Lifetime{1};

    void Describe(Fields& fields) override;

    // What a particle of that age looks like, when its effect is placed there and the camera is turned so.
    MeshInstance Evaluate(const Particle& particle, float age, const EmitterPlacement& placement,
                          const Quat& cameraRotation) const;
    SharedMesh GetMesh() const;
    DrawStyle Style() const;

protected:
    void OnLoaded() override;

private:
    // What a particle draws at its birth, in the emitter's space.
    struct Traits {
        Vec3 Position;
        Vec3 Velocity;
        Vec3 SpinAxis;
        float Angle;
        float Spin;
        float Size;
        Color Tint;
    };

    Traits DrawTraits(std::uint64_t seed) const;
    Quat Orientation(const Traits& traits, float age, const Vec3& velocity, const Quat& cameraRotation) const;

    Ref<Model> m_Model;
    ParticleBlend m_Blend = ParticleBlend::Opaque;
    bool m_IsLit = true;
    bool m_CastsShadow = false;
    std::vector<Paint> m_Colors;
    std::vector<Color> m_ColorOverLife{Color()};
    Vec2 m_Size{1};
    std::vector<float> m_SizeOverLife{1};

    EmitterShape m_Shape = EmitterShape::Sphere;
    Vec3 m_Reach;
    Vec3 m_Direction = Axis::Up;
    float m_Spread = 0;
    Vec2 m_Speed;
    Vec2 m_OutwardSpeed;
    float m_Gravity = 0;
    Vec3 m_Wind;
    float m_Drag = 0;

    ParticleFacing m_Facing = ParticleFacing::Tumble;
    Vec2 m_Angle{0, 360};
    Vec2 m_Spin;
};

} // namespace Engine
