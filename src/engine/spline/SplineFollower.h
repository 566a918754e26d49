#pragma once

#include "engine/core/Component.h"
#include "engine/spline/Curve.h"

namespace Engine {

class Spline;

// Carries its object along a spline at a steady speed, while it is enabled and following.
class SplineFollower : public Component {
public:
    // What happens at an end: stay there, start over from the other one, or turn round.
    NESTED_NAMED_ENUM(Wrap, Stop, Loop, PingPong);

    Ref<Engine::Spline> Spline;
    bool IsFollowing = true;
    Wrap WrapMode = Wrap::Stop;

    // Units a second. A negative speed backs up: it goes against `Direction` without turning the object round.
    float Speed = 1;
    SplineDirection Direction = SplineDirection::Forward;

    // Raised once for each arrival by riding.
    Signal<> OnBeginningReached;
    Signal<> OnEndReached;

    void Describe(Fields& fields) override;

    // Setting the percent places the object at once and raises nothing.
    double Percent() const { return m_Percent; }
    void SetPercent(double percent);

private:
    void Update() override;
    double PercentAfterEnd(double unconfined);

    double m_Percent = 0;
    Vec3 m_Offset;
    bool m_Turns = true;
};

} // namespace Engine
