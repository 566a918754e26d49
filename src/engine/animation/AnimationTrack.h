#pragma once

#include "engine/animation/Pose.h"
#include "engine/tween/Ease.h"

#include <map>

namespace Engine {

// A moment in a clip.
struct ClipTime {
    double Elapsed; // runs on from loop to loop, for spins and waves
    float InLoop;   // for keys
    float Length;
};

// A vector that changes with time: the sum of its keys and of its endless parts.
class VectorCurve {
public:
    void Describe(Fields& fields);

    // `neutral` stands in when there are no keys.
    Vec3 At(const ClipTime& time, const Vec3& neutral) const;

private:
    Vec3 KeyedAt(float seconds) const;

    std::map<float, Vec3> m_Keys;
    Ease m_Ease = Ease::InOutSine;
    Vec3 m_Spin;
    Vec3 m_Wave;
    Vec3 m_Hop;
    std::optional<float> m_Period;
    float m_Phase = 0;
};

// The poses of one object over time.
class AnimationTrack {
public:
    void Describe(Fields& fields);
    Pose At(const ClipTime& time) const;

private:
    std::optional<VectorCurve> m_Position;
    std::optional<VectorCurve> m_Rotation;
    std::optional<VectorCurve> m_Scale;
    std::map<float, bool> m_IsActive;
};

} // namespace Engine
