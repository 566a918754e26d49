#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/content/Asset.h"
#include "engine/data/OrderedMap.h"
#include "platform/Value.h"

namespace Engine {

// Flags and triggers are 0 or 1.
using AnimatorParameters = OrderedMap<std::string, float>;

// Tracks that play together: a state of an animator, or a layer over its states.
struct AnimationClip {
    struct Track {
        std::size_t Target; // indexes the controller's targets
        AnimationTrack Poses;
    };

    std::string Name;
    float Seconds = 1;
    bool Loops = true;
    std::string SpeedParameter;
    std::vector<Track> Tracks;

    Pose PoseOf(std::size_t target, double elapsedSeconds) const;
};

struct AnimatorCondition {
    enum class Test { IsOn, IsOff, IsAbove, IsBelow, Equals };

    std::string Parameter;
    Test Kind = Test::IsOn;
    float Threshold = 0;
    bool IsTrigger = false;

    bool Holds(const AnimatorParameters& parameters) const;
};

struct AnimatorTransition {
    const AnimationClip* From = nullptr; // any state when null
    const AnimationClip* To = nullptr;
    std::vector<AnimatorCondition> Conditions;
    float ExitTime = 0; // in lengths of the state that is left
    float BlendSeconds = 0.15f;

    bool IsDue(const AnimationClip& state, float normalizedTime, const AnimatorParameters& parameters) const;
};

// The states of an animator and the rules for passing between them. The format is in docs/animation.md.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view k_Folder = "animations/";

    void Describe(Fields& fields) override;

    const AnimatorParameters& Defaults() const { return m_Defaults; }
    const std::vector<std::string>& Triggers() const { return m_Triggers; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_Transitions; }
    const std::vector<AnimationClip>& Layers() const { return m_Layers; }

    // Null when there is no such state.
    const AnimationClip* FindState(std::string_view name) const;
    const AnimationClip& FirstState() const { return m_States.front(); }

    // The references to the objects that any track moves, for each animator to resolve from its own object.
    const std::vector<Platform::Value>& Targets() const { return m_Targets; }

private:
    void ReadParameter(const std::string& name, const Platform::Value& initial);
    AnimationClip ReadClip(std::string name, const Platform::Value& definition);
    AnimatorTransition ReadTransition(const Platform::Value& definition) const;
    AnimatorCondition ReadCondition(const Platform::Value& text) const;
    const AnimationClip& RequireState(const Platform::Value& name) const;
    std::size_t TargetIndex(Platform::Value reference);

    AnimatorParameters m_Defaults;
    std::vector<std::string> m_Triggers;
    std::vector<AnimationClip> m_States;
    std::vector<AnimationClip> m_Layers;
    std::vector<AnimatorTransition> m_Transitions;
    std::vector<Platform::Value> m_Targets;
};

} // namespace Engine
