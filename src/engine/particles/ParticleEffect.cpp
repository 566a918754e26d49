/*
 * Works out what a particle looks like at a given age straight from its seed, with no simulation
 * that runs step by step. Evaluate draws the particle's traits again from the seed, moves them
 * along a path solved in closed form, and blends size and colour by the share of life that has
 * passed. It changes no state, so one particle can be evaluated for several cameras and the
 * answers agree. Describe checks the ranges that this maths relies on.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/render/Model.h"

namespace Engine {

REGISTER_CLASS(ParticleEffect);

namespace {

// ParticleSystem divides by the duration and walks through its cycles one at a time, so this floor
// also bounds the work done in a frame.
constexpr float k_ShortestDuration = 0.01f;
constexpr int k_MostParticles = 5000;

float Within(RandomGenerator& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

// The keys are spread evenly over the life.
template <class T>
T AtShareOfLife(const std::vector<T>& keys, float share) {
    // Needs at least one key, or size() - 1 would wrap around. With three keys and a share of
    // 0.75, place is 1.5, halfway between keys 1 and 2. At a share of 1, the min keeps the second
    // index on the last key.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = ToInt<std::size_t>(place);
    return Lerp(keys.at(before), keys.at(std::min(before + 1, keys.size() - 1)), place - static_cast<float>(before));
}

Vec3 PointInUnitShape(RandomGenerator& random, EmitterShape shape) {
    switch (shape) {
    case EmitterShape::Sphere: return random.InsideUnitSphere();
    case EmitterShape::Box: return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    case EmitterShape::Disc:
    case EmitterShape::Ring: break;
    }
    const Vec2 inside = random.InsideUnitCircle();
    const Vec2 point = shape == EmitterShape::Ring ? Normalized(inside) : inside;
    return {point.x, 0, point.y};
}

// Evenly over the cap of a cone around `axis`.
Vec3 DirectionInCone(RandomGenerator& random, const Vec3& axis, float degrees) {
    // An even draw of the cosine is even over the sphere's surface, where an even draw of the
    // angle would crowd the axis. For 60 degrees, along lies between 0.5 and 1; for 0 it is 1, and
    // the direction is the axis itself.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const Vec2 across = Normalized(random.InsideUnitCircle()) * std::sqrt(1 - along * along);
    return Quat(Axis::Forward, Normalized(axis)) * Vec3(across, along);
}

// How far a unit of starting speed, and a unit of steady acceleration, have carried a particle against its drag.
struct Travel {
    float BySpeed;
    float ByAcceleration;
};

// Solves motion under a constant acceleration less drag times velocity. At age 1 with drag 1 the
// pair is about 0.63 and 0.37, against 1 and 0.5 without drag. The general formulas divide by
// drag, so near zero their limits take over.
Travel TravelAfter(double age, double drag) {
    constexpr double k_NoDrag = 1e-4;
    if (drag < k_NoDrag)
        return {static_cast<float>(age), static_cast<float>(age * age / 2)};
    // expm1 keeps the digits that 1 - exp would lose when drag times age is tiny.
    const double coasted = -std::expm1(-drag * age) / drag;
    return {static_cast<float>(coasted), static_cast<float>((age - coasted) / drag)};
}

} // namespace

void ParticleBurst::Describe(Fields& fields) {
    fields("at", At);
    fields.Required("count", Count);
}

void ParticleEffect::Describe(Fields& fields) {
    fields("delay", Delay);
    fields("duration", Duration);
    fields("loop", Loops);
    fields("rate", Rate);
    fields("bursts", Bursts);
    fields("maxParticles", MaxParticles);
    fields("space", Space);
    fields("life", Lifetime);

    fields.Required("model", m_Model);
    fields("blend", m_Blend);
    fields("lit", m_IsLit);
    fields("shadow", m_CastsShadow);
    fields("colors", m_Colors);
    fields("colorOverLife", m_ColorOverLife);
    fields("size", m_Size);
    fields("sizeOverLife", m_SizeOverLife);

    fields("shape", m_Shape);
    fields("reach", m_Reach);
    fields("direction", m_Direction);
    fields("spread", m_Spread);
    fields("speed", m_Speed);
    fields("outwardSpeed", m_OutwardSpeed);
    fields("gravity", m_Gravity);
    fields("wind", m_Wind);
    fields("drag", m_Drag);

    fields("facing", m_Facing);
    fields("angle", m_Angle);
    fields("spin", m_Spin);

    // The end is left out because emission runs up to the duration but does not include it.
    const auto isInDuration = [this](const ParticleBurst& burst) { return burst.At >= 0 && burst.At < Duration; };
    fields.Check(Duration >= k_ShortestDuration, "duration", "at least 0.01 seconds");
    fields.Check(Rate >= 0 && Rate <= k_MostParticles, "rate", "a number from 0 to 5000");
    fields.Check(std::ranges::all_of(Bursts, isInDuration), "bursts", "times within the duration");
    fields.Check(MaxParticles > 0 && MaxParticles <= k_MostParticles, "maxParticles", "a number from 1 to 5000");
    // Evaluate divides the age by the lifetime, so it must be above 0.
    fields.Check(Lifetime.x > 0 && Lifetime.y >= Lifetime.x, "life", "seconds above 0, the shorter first");
    fields.Check(!m_ColorOverLife.empty(), "colorOverLife", "at least one colour");
    fields.Check(!m_SizeOverLife.empty(), "sizeOverLife", "at least one number");
    fields.Check(Normalized(m_Direction) != Vec3(), "direction", "a vector with a length");
}

// An unknown colour is a fault of the content, and should not wait for the first drawing.
void ParticleEffect::OnLoaded() {
    for (const Paint& paint : m_Colors)
        paint.Resolve(ColorPalette::Default());
}

// The order of the draws is part of the result: adding or moving one changes the traits drawn
// after it for the same seed.
ParticleEffect::Traits ParticleEffect::DrawTraits(std::uint64_t seed) const {
    RandomGenerator random(seed);
    Traits traits;
    const Vec3 inShape = PointInUnitShape(random, m_Shape);
    traits.Position = inShape * m_Reach;
    traits.Velocity = DirectionInCone(random, m_Direction, m_Spread);
    traits.Velocity *= Within(random, m_Speed);
    // Outward is taken from the unit shape, before m_Reach stretches it.
    traits.Velocity += Normalized(inShape) * Within(random, m_OutwardSpeed);
    traits.SpinAxis = random.OnUnitSphere();
    traits.Angle = Within(random, m_Angle);
    traits.Spin = Within(random, m_Spin);
    traits.Size = Within(random, m_Size);
    if (!m_Colors.empty())
        traits.Tint = m_Colors.at(random.Range(0, static_cast<int>(m_Colors.size()))).Resolve();
    return traits;
}

Quat ParticleEffect::Orientation(const Traits& traits, float age, const Vec3& velocity,
                                 const Quat& cameraRotation) const {
    // In degrees: a start of 30 with a spin of 90 stands at 210 after two seconds.
    const float angle = traits.Angle + traits.Spin * age;
    switch (m_Facing) {
    case ParticleFacing::Tumble: return AngleAxis(angle, traits.SpinAxis);
    case ParticleFacing::Upright: return AngleAxis(angle, Axis::Up);
    case ParticleFacing::Camera: return cameraRotation * AngleAxis(180, Axis::Up) * AngleAxis(angle, Axis::Forward);
    case ParticleFacing::Velocity: break;
    }
    return LookRotation(velocity) * AngleAxis(angle, Axis::Forward);
}

MeshInstance ParticleEffect::Evaluate(const Particle& particle, float age, const EmitterPlacement& placement,
                                      const Quat& cameraRotation) const {
    const Traits traits = DrawTraits(particle.Seed);
    const Vec3 launch = placement.Rotation * traits.Velocity;
    // Wind and gravity keep to world axes while the launch turns with the emitter, so particles of
    // a tilted emitter still fall straight down.
    const Vec3 pull = m_Wind - Axis::Up * m_Gravity;
    const Travel travel = TravelAfter(age, m_Drag);
    const Vec3 offset = placement.Rotation * traits.Position + launch * travel.BySpeed + pull * travel.ByAcceleration;
    // The derivative of the offset, needed for particles that face along their motion. With a
    // launch of 4 up, a gravity of 2 and no drag, at age 1 the offset has grown by 3 and the
    // velocity is 2.
    const Vec3 velocity = launch * std::exp(-m_Drag * age) + pull * travel.BySpeed;

    const float share = age / particle.Lifetime;
    const float size = traits.Size * AtShareOfLife(m_SizeOverLife, share) * placement.Scale;
    return {PlacementMatrix(placement.Position + offset * placement.Scale,
                            Orientation(traits, age, velocity, cameraRotation), Vec3(size)),
            traits.Tint * AtShareOfLife(m_ColorOverLife, share)};
}

SharedMesh ParticleEffect::GetMesh() const {
    return m_Model->GetMesh();
}

DrawStyle ParticleEffect::Style() const {
    const DrawPass pass = m_Blend == ParticleBlend::Opaque    ? DrawPass::Opaque
                          : m_Blend == ParticleBlend::Blended ? DrawPass::Blended
                                                              : DrawPass::Additive;
    return {pass, m_IsLit, m_CastsShadow};
}

} // namespace Engine
