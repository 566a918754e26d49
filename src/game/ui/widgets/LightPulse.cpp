/*
 * Loops a tween that swells the object, swings it to both sides and shrinks it back. Awake records
 * the scale and rotation that OnEnable builds the sequence from. OnDisable kills the sequence and
 * writes both back, so each enabling starts from the same pose.
 */
#include "game/ui/widgets/LightPulse.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"

namespace Tovak {

REGISTER_CLASS(LightPulse);

void LightPulse::Describe(Fields& fields) {
    fields("m_ScaleMultiplier", m_ScaleMultiplier);
    fields("m_ScaleTime", m_ScaleTime);
    fields("m_Rotation", m_Rotation);
}

void LightPulse::Awake() {
    m_BaseScale = Object().LocalScale();
    m_BaseRotation = Object().LocalRotation();
}

void LightPulse::OnEnable() {
    const TweenSequence sequence(this);
    sequence.Append(Tween::Scale(Object(), m_BaseScale * m_ScaleMultiplier, m_ScaleTime));
    // Four steps share one m_ScaleTime: with 5 degrees and 0.5 s it goes to 5, 0, -5 and 0, in
    // 0.125 s each.
    for (const float degrees : {m_Rotation, 0.0f, -m_Rotation, 0.0f})
        sequence.Append(
            Tween::LocalRotate(Object(), m_BaseRotation * AngleAxis(degrees, Axis::Forward), m_ScaleTime / 4));
    sequence.Append(Tween::Scale(Object(), m_BaseScale, m_ScaleTime));
    m_Sequence = sequence.Loops(Tween::k_Forever);
}

void LightPulse::OnDisable() {
    // Killed first, so that the tween cannot overwrite the pose restored below.
    m_Sequence.Kill();
    Object().SetLocalScale(m_BaseScale);
    Object().SetLocalRotation(m_BaseRotation);
}

} // namespace Tovak
