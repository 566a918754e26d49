/*
 * Start builds one endless sequence of a swell, four swings about z and a shrink, and Play and
 * Pause act on that same tween. Its targets come from the fields alone, not from the object's own
 * scale or angle.
 */
#include "game/ui/widgets/Pulse.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"

namespace Tovak {

REGISTER_CLASS(Pulse);

void Pulse::Describe(Fields& fields) {
    fields.Required("scaleUpTo", m_ScaleUpTo);
    fields.Required("scaleUpTime", m_ScaleUpTime);
    fields("scaleDownTo", m_ScaleDownTo);
    fields.Required("scaleDownTime", m_ScaleDownTime);
    fields("m_Rotation", m_Rotation);
    fields("m_PlayOnStart", m_PlayOnStart);
}

void Pulse::Start() {
    const TweenSequence sequence(this);
    sequence.Append(Tween::Scale(Object(), m_ScaleUpTo, m_ScaleUpTime));
    // The swings follow the swell and together last as long as it did: a swell of 0.4 s gives 0.1
    // s a swing.
    for (const float degrees : {m_Rotation, 0.0f, -m_Rotation, 0.0f})
        sequence.Append(Tween::LocalRotate(Object(), Vec3(0, 0, degrees), m_ScaleUpTime / 4));
    sequence.Append(Tween::Scale(Object(), m_ScaleDownTo, m_ScaleDownTime));
    m_Sequence = sequence.Loops(Tween::k_Forever);
    if (!m_PlayOnStart)
        Pause();
}

} // namespace Tovak
