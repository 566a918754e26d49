/*
 * Reads an animator's parameters, states, layers and transitions from content, and answers what a
 * clip's pose is and whether a transition is due. Names are checked while reading, so a wrong one
 * is reported with the value that holds it and not during play. Transitions are resolved to
 * pointers into the states, and tracks to indexes into one list of targets that the states and
 * layers share. The mutable side, such as times and current parameters, is passed in by the
 * animator.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/Fields.h"
#include "engine/data/Strings.h"

namespace Engine {

REGISTER_CLASS(AnimatorController);

Pose AnimationClip::PoseOf(std::size_t target, double elapsedSeconds) const {
    const auto track = std::ranges::find(Tracks, target, &Track::Target);
    // A clip that does not move this target gives an empty pose, so a layer leaves it alone.
    if (track == Tracks.end())
        return {};
    // Five seconds into a clip of 2 seconds, a loop passes on 5 for spins and waves and 1 for
    // keys. Without looping both stop at 2, so the clip holds its end.
    const double elapsed = Loops ? elapsedSeconds : std::clamp<double>(elapsedSeconds, 0, Seconds);
    return track->Poses.At(
        {elapsed, static_cast<float>(Loops ? glm::mod<double>(elapsed, Seconds) : elapsed), Seconds});
}

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    const float value = parameters.GetOr(Parameter);
    switch (Kind) {
    case Test::IsOn: return value != 0;
    case Test::IsOff: return value == 0;
    case Test::IsAbove: return value > Threshold;
    case Test::IsBelow: return value < Threshold;
    case Test::Equals: return value == Threshold;
    }
    return false;
}

bool AnimatorTransition::IsDue(const AnimationClip& state, float normalizedTime,
                               const AnimatorParameters& parameters) const {
    // From any state, a condition that stays true would start its own state over in every frame.
    const bool applies =
        From ? From == &state : To != &state || std::ranges::any_of(Conditions, &AnimatorCondition::IsTrigger);
    // An exit time of 0 means no waiting; 1.5 on a state of 2 seconds means from 3 seconds on.
    // With no conditions, only the time decides.
    return applies && (ExitTime == 0 || normalizedTime >= ExitTime) &&
           std::ranges::all_of(Conditions, [&](const auto& condition) { return condition.Holds(parameters); });
}

// Later sections refer to earlier ones, so each is interpreted here, where its values still know their lines.
void AnimatorController::Describe(Fields& fields) {
    // Starts as an empty map, so that a section left out has no entries to read.
    Value parameters = Value::Map();
    Value states = Value::Map();
    std::vector<Value> layers;
    std::vector<Value> transitions;
    fields("parameters", parameters);
    fields.Required("states", states);
    fields("layers", layers);
    fields("transitions", transitions);
    // FirstState takes the front of the list, which needs at least one state.
    fields.Check(!states.Entries().empty(), "states", "at least one state");

    // Must come first: clips check their speed parameter, and conditions their names, against
    // m_Defaults.
    for (const auto& [name, initial] : parameters.Entries())
        ReadParameter(name, initial);
    for (const auto& [name, definition] : states.Entries())
        m_States.push_back(ReadClip(name, definition));
    for (const Value& definition : layers)
        m_Layers.push_back(ReadClip({}, definition));
    // The states must be complete by now, because transitions keep pointers into m_States and
    // adding another could move them.
    for (const Value& definition : transitions)
        m_Transitions.push_back(ReadTransition(definition));
}

const AnimationClip* AnimatorController::FindState(std::string_view name) const {
    const auto state = std::ranges::find(m_States, name, &AnimationClip::Name);
    return state == m_States.end() ? nullptr : &*state;
}

void AnimatorController::ReadParameter(const std::string& name, const Value& initial) {
    if (initial.IsText() && initial.AsText() == "trigger")
        m_Triggers.push_back(name);
    else if (!initial.IsBool() && !initial.IsNumber())
        throw DataError(initial, "expected true, false, a number or `trigger`, found " + initial.Summary());
    // True becomes 1, false 0 and a number itself. A trigger is neither a flag nor a number, so it
    // starts at 0.
    m_Defaults[name] = initial.IsNumber() ? Decode<float>(initial) : initial.IsBool() && initial.AsBool();
}

AnimationClip AnimatorController::ReadClip(std::string name, const Value& definition) {
    AnimationClip clip{.Name = std::move(name)};
    Value tracks = Value::Map();
    Fields::Read(definition, {}, typeid(clip), [&](Fields& fields) {
        fields("seconds", clip.Seconds);
        fields("loop", clip.Loops);
        fields("speed", clip.SpeedParameter);
        fields("tracks", tracks);
        fields.Check(clip.Seconds > 0, "seconds", "a time above zero");
        fields.Check(clip.SpeedParameter.empty() || m_Defaults.Contains(clip.SpeedParameter), "speed",
                     "one of the parameters");
    });
    for (const auto& [target, track] : tracks.Entries())
        clip.Tracks.push_back({TargetIndex(Decoding::Key(target, track)), Decode<AnimationTrack>(track)});
    return clip;
}

AnimatorTransition AnimatorController::ReadTransition(const Value& definition) const {
    AnimatorTransition transition;
    Value from, to, when;
    Fields::Read(definition, {}, typeid(transition), [&](Fields& fields) {
        fields("from", from);
        fields.Required("to", to);
        fields("when", when);
        // The default depends on `when`, so it is set after reading that and before `after` can
        // replace it. A transition without conditions waits for one full run of its state; one
        // with conditions may leave at once.
        transition.ExitTime = when.IsNull() ? 1 : 0;
        fields("after", transition.ExitTime);
        fields("blend", transition.BlendSeconds);
    });
    transition.From = from.IsNull() ? nullptr : &RequireState(from);
    transition.To = &RequireState(to);
    // One text counts as a list of one. All conditions in the list have to hold.
    if (!when.IsNull())
        for (const Value& text : when.IsList() ? when.Items() : std::vector{when})
            transition.Conditions.push_back(ReadCondition(text));
    return transition;
}

AnimatorCondition AnimatorController::ReadCondition(const Value& text) const {
    using enum AnimatorCondition::Test;
    static const OrderedMap<std::string, AnimatorCondition::Test> comparisons{
        {">", IsAbove}, {"<", IsBelow}, {"==", Equals}};

    // The number of words picks the form: `Open` tests for on, `not Open` for off, and `Speed > 1`
    // compares. `Speed > fast` yields no threshold and ends in the error below.
    const std::vector<std::string> words = Strings::Split(text.AsText(), ' ');
    const std::optional<float> threshold = words.size() == 3 ? Strings::ParseFloat(words[2]) : std::nullopt;
    AnimatorCondition condition{words[0]};
    if (words.size() == 2 && words[0] == "not")
        condition = {words[1], IsOff};
    else if (threshold && comparisons.Contains(words[1]))
        condition = {words[0], comparisons.At(words[1]), *threshold};
    else if (words.size() != 1)
        throw DataError(text, "expected `Name`, `not Name` or `Name > 1` (or <, ==), found " + text.Summary());

    if (!m_Defaults.Contains(condition.Parameter))
        throw DataError(text, "expected one of the parameters, found " + text.Summary());
    // Only the bare name of a trigger uses it up; `not Fire` or a comparison leaves it set.
    condition.IsTrigger = condition.Kind == IsOn && std::ranges::count(m_Triggers, condition.Parameter) > 0;
    return condition;
}

const AnimationClip& AnimatorController::RequireState(const Value& name) const {
    if (const AnimationClip* state = FindState(name.AsText()))
        return *state;
    throw DataError(name, "expected one of the states, found " + name.Summary());
}

std::size_t AnimatorController::TargetIndex(Value reference) {
    // The same reference in several clips gets the same index, so states and layers can be blended
    // target by target. A new reference takes the next index: the fourth gets 3.
    const auto index = static_cast<std::size_t>(std::ranges::find(m_Targets, reference) - m_Targets.begin());
    if (index == m_Targets.size())
        m_Targets.push_back(std::move(reference));
    return index;
}

} // namespace Engine
