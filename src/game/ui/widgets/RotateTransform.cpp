/*
 * Each enabling starts a routine that turns the object a little every frame, until the flag is
 * cleared or disabling stops it.
 */
#include "game/ui/widgets/RotateTransform.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(RotateTransform);

void RotateTransform::Describe(Fields& fields) {
    fields("m_RotationSpeed", m_RotationSpeed);
}

void RotateTransform::OnEnable() {
    // Set before the routine starts, as its loop tests the flag ahead of the first turn.
    m_IsRotation = true;
    StartRoutine(Rotate());
}

void RotateTransform::OnDisable() {
    m_IsRotation = false;
    StopAllRoutines();
}

Routine RotateTransform::Rotate() {
    for (; m_IsRotation; co_await NextFrame()) {
        // At speed 10, a frame of 0.02 s takes off 0.2 degrees. Only z is carried over; x and y
        // are set to 0.
        const float angle = ToEuler(Object().LocalRotation()).z - m_RotationSpeed * Time::UnscaledDelta();
        Object().SetLocalRotation(Euler({0, 0, angle}));
    }
}

} // namespace Tovak
