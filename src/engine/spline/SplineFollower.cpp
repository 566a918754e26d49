/*
 * Turns speed and frame time into a step in percent and places the object there. Update finds the
 * next percent, lets PercentAfterEnd bring it back into range and hands it to SetPercent; the
 * signals come last, so a handler finds the object in place.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"

namespace Engine {

REGISTER_CLASS(SplineFollower);

void SplineFollower::Describe(Fields& fields) {
    fields("spline", Spline);
    fields("following", IsFollowing);
    fields("wrap", WrapMode);
    fields("speed", Speed);
    fields("direction", Direction);
    fields("percent", m_Percent);
    fields("offset", m_Offset);
    fields("turns", m_Turns);
    fields.Check(m_Percent >= 0 && m_Percent <= 1, "percent", "a number from 0 to 1");
}

void SplineFollower::SetPercent(double percent) {
    m_Percent = Clamp01(percent);
    if (!Spline)
        return;
    const SplineSample sample = Spline->Evaluate(m_Percent);
    const Quat rotation = LookRotation(Direction == SplineDirection::Forward ? sample.Forward : -sample.Forward);
    // The offset turns with the heading, even when the object itself does not.
    Object().SetPosition(sample.Position + rotation * m_Offset);
    if (m_Turns)
        Object().SetRotation(rotation);
}

void SplineFollower::Update() {
    if (!IsFollowing || !Spline || Spline->Length() <= 0)
        return;
    const double step = static_cast<double>(Speed) * Time::Delta() * static_cast<int>(Direction) / Spline->Length();
    const double from = m_Percent;
    const double to = from + step;
    const bool isAtEnd = step > 0 && to >= 1;
    const bool isAtBeginning = step < 0 && to <= 0;
    // The argument is worked out first, so a direction reversed by PingPong already counts when
    // the object is placed.
    SetPercent(isAtEnd || isAtBeginning ? PercentAfterEnd(to) : to);

    // With Stop the percent rests on 1, and `from < 1` keeps the signal from repeating in later
    // frames.
    if (isAtEnd && from < 1)
        OnEndReached();
    else if (isAtBeginning && from > 0)
        OnBeginningReached();
}

double SplineFollower::PercentAfterEnd(double unconfined) {
    const double end = Clamp01(unconfined);
    // For 1.25 this is 0.25, so Loop gives 0.25 and PingPong 0.75. For -0.25 it is -0.25, which
    // gives 0.75 and 0.25.
    const double overshoot = std::fmod(unconfined - end, 1.0);
    if (WrapMode == Wrap::Stop)
        return end;
    if (WrapMode == Wrap::Loop)
        return 1 - end + overshoot;
    Direction = Direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
    return end - overshoot;
}

} // namespace Engine
