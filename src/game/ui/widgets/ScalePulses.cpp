/*
 * BuildSequence makes the endless two-step tween that both kinds share. CustomPulse builds it once
 * in Awake and holds it until Play. SimplePulse builds it anew on each enabling, after its delay,
 * and kills it when disabled.
 */
#include "game/ui/widgets/ScalePulses.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"

namespace Tovak {

REGISTER_CLASS(CustomPulse);
REGISTER_CLASS(SimplePulse);

void ScalePulse::Describe(Fields& fields) {
    fields("scaleUpTo", m_ScaleUpTo);
    fields.Required("scaleUpTime", m_ScaleUpTime);
    fields("scaleDownTo", m_ScaleDownTo);
    fields.Required("scaleDownTime", m_ScaleDownTime);
}

void ScalePulse::BuildSequence() {
    m_Sequence = TweenSequence(this)
                     .Append(Tween::Scale(Object(), m_ScaleUpTo, m_ScaleUpTime))
                     .Append(Tween::Scale(Object(), m_ScaleDownTo, m_ScaleDownTime))
                     .Loops(Tween::k_Forever);
}

void CustomPulse::Awake() {
    BuildSequence();
    Pause();
}

void SimplePulse::Describe(Fields& fields) {
    fields("m_StartDelay", m_StartDelay);
    ScalePulse::Describe(fields);
}

void SimplePulse::OnEnable() {
    After(m_StartDelay, [this] { BuildSequence(); });
}

void SimplePulse::OnDisable() {
    // If it is disabled within the delay, the pending call would otherwise still build a sequence
    // afterwards.
    CancelDelayedCalls();
    m_Sequence.Kill();
    Tween::Kill(Object());
}

} // namespace Tovak
