#include "engine/animation/Motion.h"

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"
#include "engine/data/Random.h"

namespace Engine {

namespace {

constexpr double k_LongestStagger = 100;

// A fast wheel would seem to stand still or run backward between frames.
constexpr float k_MostDegreesPerFrame = 25;

} // namespace

REGISTER_CLASS(Motion);
REGISTER_CLASS(Wheel);
REGISTER_OBJECT_KEY("motion", ComponentShorthand("Motion", "rotation"));
REGISTER_OBJECT_KEY("wheel", ComponentShorthand("Wheel", "radius"));

void Motion::Describe(Fields& fields) {
    m_Track.Describe(fields);
    fields("seconds", m_LoopSeconds);
    fields("stagger", m_IsStaggered);
    fields("unscaled", m_IsUnscaled);
    fields.Check(m_LoopSeconds > 0, "seconds", "a time above zero");
}

void Motion::Start() {
    m_Posed = PosedObject(Object());
    // Seeded by the place, so that scenery leaves the game's own random numbers alone.
    if (m_IsStaggered) {
        const auto place = ToInt<std::int64_t>(glm::dot(Object().Position(), Vec3(31, 977, 10007)));
        m_Elapsed = RandomGenerator(static_cast<std::uint64_t>(place)).Range(0.0, k_LongestStagger);
    }
}

void Motion::LateUpdate() {
    m_Elapsed += m_IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    m_Posed.Show(m_Track.At({m_Elapsed, static_cast<float>(std::fmod(m_Elapsed, m_LoopSeconds)), m_LoopSeconds}));
}

void Wheel::Describe(Fields& fields) {
    fields("radius", m_Radius);
    fields.Check(m_Radius > 0, "radius", "a length above zero");
}

void Wheel::LateUpdate() {
    GameObject& wheel = Object();
    const Vec3 position = wheel.Position();
    const Vec3 travel = position - m_LastPosition.value_or(position);
    m_LastPosition = position;
    if (travel == Vec3(0))
        return;

    // Rolling leaves the axle where it is, so the way ahead is at right angles to it.
    const float distance = glm::dot(travel, glm::cross(wheel.Right(), Axis::Up));
    const float degrees = std::clamp(glm::degrees(distance / m_Radius), -k_MostDegreesPerFrame, k_MostDegreesPerFrame);
    wheel.SetLocalRotation(glm::normalize(wheel.LocalRotation() * AngleAxis(degrees, Axis::Right)));
}

} // namespace Engine
