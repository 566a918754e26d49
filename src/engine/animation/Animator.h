#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace Engine {

// Moves its object and those below it as its controller says. Game code sets parameters, and content decides what they
// look like. Deactivating it sends it back to its first state and drops the triggers it has not used.
class Animator : public Component {
public:
    float Speed = 1;

    void Describe(Fields& fields) override;

    // A parameter that the controller does not list is remembered and moves nothing.
    void SetBool(std::string_view name, bool value) { m_Parameters[name] = value; }
    void SetInteger(std::string_view name, int value) { m_Parameters[name] = static_cast<float>(value); }
    void SetFloat(std::string_view name, float value) { m_Parameters[name] = value; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return ToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const { return m_Parameters.GetOr(name); }

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    // How much a layer overrides the states, from 0 to 1. Layers count from 1; one that is not there is ignored.
    void SetLayerWeight(int layer, float weight);

    // Cuts to a state. Throws when the controller has none of that name.
    void Play(std::string_view state, float normalizedTime = 0);

    // The time is in lengths of the state, and counts on past 1. Without a controller the name is empty.
    std::string_view CurrentState() const;
    float NormalizedTime() const;

protected:
    void OnLoaded() override;
    void OnDisable() override;

private:
    struct Playback {
        const AnimationClip* Clip = nullptr;
        double Elapsed = 0;
        float Weight = 0;
    };

    struct Target {
        PosedObject Object;
        Pose StatePose;
        Pose BlendStart;
    };

    void LateUpdate() override;
    void Advance(Playback& playback, float seconds) const;
    void TakeDueTransition();
    void Enter(const AnimationClip& state, float blendSeconds);
    void ShowPose(std::size_t index);

    Ref<AnimatorController> m_Controller;
    bool m_IsUnscaled = false;

    AnimatorParameters m_Parameters;
    std::vector<Target> m_Targets;
    Playback m_State;
    std::vector<Playback> m_Layers;
    float m_BlendSeconds = 0;
    float m_BlendSecondsLeft = 0;
};

} // namespace Engine
