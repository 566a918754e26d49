/*
 * Plays a controller's states on a set of objects. In each LateUpdate it takes at most one
 * transition, advances the state and the layers, then blends and shows a pose for each target. The
 * clips belong to the controller and are only pointed to here, while parameters, times, weights
 * and blends belong to this animator. Targets keep the controller's order, because a clip's tracks
 * find them by index.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Animator);
REGISTER_OBJECT_KEY("animator", ComponentShorthand("Animator", "controller"));

void Animator::Describe(Fields& fields) {
    fields("controller", m_Controller);
    fields("speed", Speed);
    fields("unscaled", m_IsUnscaled);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 1 && layer <= std::ssize(m_Layers))
        m_Layers[static_cast<std::size_t>(layer - 1)].Weight = Clamp01(weight);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimationClip* clip = m_Controller->FindState(state);
    if (!clip)
        throw std::invalid_argument(Object().Path() + " has no animator state " + std::string(state));
    Enter(*clip, 0);
    // Set after Enter, which starts the state at zero. For a clip of 4 seconds, 0.5 starts it 2
    // seconds in.
    m_State.Elapsed = normalizedTime * clip->Seconds;
}

std::string_view Animator::CurrentState() const {
    return m_State.Clip ? std::string_view(m_State.Clip->Name) : "";
}

float Animator::NormalizedTime() const {
    return m_State.Clip ? static_cast<float>(m_State.Elapsed / m_State.Clip->Seconds) : 0;
}

void Animator::OnLoaded() {
    if (!m_Controller)
        return;
    m_Parameters = m_Controller->Defaults();
    for (const Value& reference : m_Controller->Targets())
        m_Targets.push_back({PosedObject(Decode<Ref<GameObject>>(reference, {.Origin = &Object()}))});
    // Layers start with weight 0, so they advance but do not show until SetLayerWeight raises
    // them.
    for (const AnimationClip& layer : m_Controller->Layers())
        m_Layers.push_back({&layer});
    Enter(m_Controller->FirstState(), 0);
}

void Animator::OnDisable() {
    if (!m_Controller)
        return;
    for (const std::string& trigger : m_Controller->Triggers())
        ResetTrigger(trigger);
    // Only the state and the triggers go back; other parameters and the layers' times and weights
    // are kept.
    Enter(m_Controller->FirstState(), 0);
}

void Animator::LateUpdate() {
    if (!m_Controller)
        return;
    // Comes before the advance, so a transition is judged by the time last shown, and the new
    // state receives this frame's seconds.
    TakeDueTransition();

    const float seconds = m_IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // Counts real or game seconds without Speed, and may fall below zero, which ShowPose takes as
    // finished.
    m_BlendSecondsLeft -= seconds;
    Advance(m_State, seconds);
    for (Playback& layer : m_Layers)
        Advance(layer, seconds);
    for (std::size_t index = 0; index < m_Targets.size(); ++index)
        ShowPose(index);
}

void Animator::Advance(Playback& playback, float seconds) const {
    const std::string& parameter = playback.Clip->SpeedParameter;
    playback.Elapsed += seconds * Speed * (parameter.empty() ? 1 : GetFloat(parameter));
}

void Animator::TakeDueTransition() {
    for (const AnimatorTransition& transition : m_Controller->Transitions()) {
        if (!transition.IsDue(*m_State.Clip, NormalizedTime(), m_Parameters))
            continue;
        // Uses up only the triggers of the transition taken. Others stay set for a later frame,
        // and the list's order decides between transitions due together.
        for (const AnimatorCondition& condition : transition.Conditions)
            if (condition.IsTrigger)
                ResetTrigger(condition.Parameter);
        Enter(*transition.To, transition.BlendSeconds);
        return;
    }
}

// A blend starts from the pose on show, so that it can itself be interrupted without a jump.
void Animator::Enter(const AnimationClip& state, float blendSeconds) {
    m_State = {&state};
    m_BlendSeconds = m_BlendSecondsLeft = blendSeconds;
    // StatePose excludes the layers, which ShowPose puts on top again; blending from the final
    // pose would apply them twice.
    for (Target& target : m_Targets)
        target.BlendStart = target.StatePose;
}

void Animator::ShowPose(std::size_t index) {
    Target& target = m_Targets[index];
    // With 0.05 of 0.2 seconds left, the share is 0.75. A cut has nothing left and takes 1,
    // without dividing by zero.
    const float blend = m_BlendSecondsLeft > 0 ? 1 - m_BlendSecondsLeft / m_BlendSeconds : 1;
    Pose pose = target.StatePose = m_State.Clip->PoseOf(index, m_State.Elapsed).BlendedFrom(target.BlendStart, blend);
    // Under gives the pose with the layer at full strength, and the weight sets how far to go
    // towards it. Later layers cover earlier ones.
    for (const Playback& layer : m_Layers)
        if (layer.Weight > 0)
            pose = pose.Under(layer.Clip->PoseOf(index, layer.Elapsed)).BlendedFrom(pose, layer.Weight);
    target.Object.Show(pose);
}

} // namespace Engine
