/*
 * Evaluates animation curves at a moment in a clip and gathers the results into a pose. Keys
 * follow the time within the loop, whereas spin, wave and hop follow the time that runs on. A
 * track writes only the parts that its content describes, which leaves the others to whatever the
 * pose is combined with.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/content/Fields.h"

#include <numbers>

namespace Engine {

void VectorCurve::Describe(Fields& fields) {
    fields("keys", m_Keys);
    fields("ease", m_Ease);
    fields("spin", m_Spin);
    fields("wave", m_Wave);
    fields("hop", m_Hop);
    fields("period", m_Period);
    fields("phase", m_Phase);
    // A missing period passes as 1 here; At then uses the clip's length instead.
    fields.Check(m_Period.value_or(1) > 0, "period", "a time above zero");
}

Vec3 VectorCurve::At(const ClipTime& time, const Vec3& neutral) const {
    // In double precision until it is back within a turn, so that it is as smooth after hours as at the start.
    const Vec3 spun(glm::mod(glm::dvec3(m_Spin) * time.Elapsed, 360.0));
    const double cycle = glm::fract(time.Elapsed / m_Period.value_or(time.Length) + m_Phase);
    // Half a turn per cycle: the wave doubles it into a full sine, and the hop uses it as one arch
    // that never dips below zero. At a quarter of the cycle the wave peaks; at half, the wave is
    // zero and the hop peaks.
    const float angle = static_cast<float>(cycle * std::numbers::pi);
    const Vec3 keyed = m_Keys.empty() ? neutral : KeyedAt(time.InLoop);
    return keyed + spun + m_Wave * std::sin(2 * angle) + m_Hop * std::sin(angle);
}

Vec3 VectorCurve::KeyedAt(float seconds) const {
    // The first key later than `seconds`. Outside the keys the nearest one holds. There must be at
    // least one key, which At checks.
    const auto next = m_Keys.upper_bound(seconds);
    if (next == m_Keys.begin())
        return next->second;
    const auto last = std::prev(next);
    if (next == m_Keys.end())
        return last->second;
    return LerpUnclamped(last->second, next->second, Eased(m_Ease, InverseLerp(last->first, next->first, seconds)));
}

void AnimationTrack::Describe(Fields& fields) {
    fields("position", m_Position);
    fields("rotation", m_Rotation);
    fields("scale", m_Scale);
    fields("active", m_IsActive);
}

Pose AnimationTrack::At(const ClipTime& time) const {
    Pose pose;
    if (m_Position)
        pose.Position = m_Position->At(time, Vec3(0));
    if (m_Rotation)
        pose.Rotation = Euler(m_Rotation->At(time, Vec3(0)));
    if (m_Scale)
        pose.Scale = m_Scale->At(time, Vec3(1));
    // Flags step at their keys and do not blend. With a single key at 0.5, the flag is unset at
    // 0.2 and takes the key's value from 0.5 on.
    if (const auto next = m_IsActive.upper_bound(time.InLoop); next != m_IsActive.begin())
        pose.IsActive = std::prev(next)->second;
    return pose;
}

} // namespace Engine
