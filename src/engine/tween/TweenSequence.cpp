/*
 * Plays tweens and calls along one timeline that is itself the driver of a tween. The sequence's
 * player keeps the clock and loops, and its LoopSeconds is the timeline's length, which grows as
 * steps are added. On each Apply the timeline moves from its last position to the new one, seeking
 * steps forward with callbacks or backward without. Steps must be added before the start values
 * are read.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenPlayer.h"

#include <ranges>

namespace Engine {

namespace {

class Timeline : public TweenDriver {
public:
    // Must come before any other call, as even Length reads the player.
    void Serve(TweenPlayer& sequence) { m_Sequence = &sequence; }

    double Length() const { return m_Sequence->LoopSeconds; }
    double LastAppendTime() const { return m_LastAppendTime; }

    // The time at which something appended now starts.
    double NextAppendTime() { return m_LastAppendTime = Length(); }
    void ExtendTo(double seconds) { m_Sequence->LoopSeconds = std::max(Length(), seconds); }

    void AddTween(double at, const std::shared_ptr<TweenPlayer>& player) {
        if (!player)
            return;
        // A speed-based tween learns its duration only when it begins, too late to place the steps
        // after it.
        if (player.get() == m_Sequence || player->IsSequenceStep || player->IsSpeedBased ||
            player->LoopCount == Tween::k_Forever)
            throw std::invalid_argument("a step needs a known duration, and can be in one sequence only");
        // Takes the tween away from TweenSystem, so that only the sequence moves it.
        player->IsSequenceStep = true;
        // Seek counts from after the delay, so the delay moves into the start. Added at 2 with a
        // delay of 0.5 and 3 loops of 0.4 seconds, a step runs from 2.5 to 3.7.
        const double start = at + player->DelaySeconds;
        Add({.Start = start, .End = start + player->PlayingSeconds(), .Player = player});
    }

    void AddCall(double at, std::function<void()> call) {
        Add({.Start = at, .End = at, .Call = {m_Sequence->Target.Find(), std::move(call)}});
    }

    void Apply(const TweenMoment& moment) override {
        // Clamped because an overshooting ease would otherwise leave the timeline.
        const double seconds = Clamp01(Eased(moment.Curve, moment.Time)) * Length();
        if (seconds >= m_Position)
            RunForward(seconds);
        else
            RunBack(seconds > 0 ? seconds : k_BeforeStart);
    }

    void Rewind() override { RunBack(k_BeforeStart); }

private:
    // Lies below every start, so that steps starting at 0 also go back to Ahead and can run again.
    static constexpr double k_BeforeStart = -1;

    enum class Stage { Ahead, Running, Behind };

    struct Step {
        double Start;
        double End;
        std::shared_ptr<TweenPlayer> Player;
        Action Call;
        Stage Now = Stage::Ahead;
    };

    void Add(Step step) {
        ExtendTo(step.End);
        // Goes after the steps with the same start, so that of two that write the same value, the
        // one added later wins.
        m_Steps.insert(std::ranges::upper_bound(m_Steps, step.Start, {}, &Step::Start), std::move(step));
    }

    void RunForward(double seconds) {
        m_Position = seconds;
        const std::uint32_t seek = m_Sequence->SeekCount();
        const double reach = seconds + TweenPlayer::k_Instant;
        for (Step& step : m_Steps) {
            // The steps are sorted by start, so the first one out of reach ends the run. It also
            // ends when a step's callback has killed or moved the sequence.
            if (step.Start > reach || !m_Sequence->IsStillIn(seek))
                return;
            if (step.Now == Stage::Behind)
                continue;
            // Set before the step runs, as its callbacks may move the sequence. A step that one
            // frame jumps over goes straight to Behind and still gets its end value.
            step.Now = reach >= step.End ? Stage::Behind : Stage::Running;
            if (step.Player)
                step.Player->Seek(std::max(seconds - step.Start, 0.0), TweenPlayer::Callbacks::Make);
            else
                step.Call();
        }
    }

    void RunBack(double seconds) {
        m_Position = std::max(seconds, 0.0);
        // Last step first, so that where several changed the same value, the earliest one restores
        // it last.
        for (Step& step : m_Steps | std::views::reverse) {
            if (step.Now == Stage::Ahead || seconds >= step.End)
                continue;
            // For a step from 1 to 2, going back to 1.5 seeks 0.5 and leaves it Running; going
            // back to 0.5 seeks -0.5, which restores its start. Calls are not made on the way
            // back, but can be made again afterwards.
            step.Now = seconds < step.Start ? Stage::Ahead : Stage::Running;
            if (step.Player)
                step.Player->Seek(seconds - step.Start, TweenPlayer::Callbacks::Skip);
        }
    }

    TweenPlayer* m_Sequence = nullptr; // owns this timeline
    std::vector<Step> m_Steps;         // by start, then in the order they were added
    double m_LastAppendTime = 0;
    double m_Position = 0;
};

} // namespace

TweenSequence::TweenSequence(Owner owner)
    : Tween(Drive(owner, 0, std::make_unique<Timeline>()).Ease(Engine::Ease::Linear)) {
    const std::shared_ptr<TweenPlayer> player = m_Player.lock();
    // Drive has to make the player first, so the timeline learns of it only here.
    static_cast<Timeline&>(player->Driver()).Serve(*player);
}

template <class Change>
TweenSequence TweenSequence::WithTimeline(Change change) const {
    if (const std::shared_ptr<TweenPlayer> player = m_Player.lock()) {
        // Adding a step from a callback during play would also change the list that RunForward is
        // walking through.
        if (player->HasBegun())
            throw std::logic_error("a sequence cannot change once it has started");
        change(dynamic_cast<Timeline&>(player->Driver()));
    }
    return *this;
}

TweenSequence TweenSequence::Append(const Tween& step) const {
    return WithTimeline(
        [&](Timeline& timeline) { timeline.AddTween(timeline.NextAppendTime(), step.m_Player.lock()); });
}

// Starts with the latest appended item, not at the end. After appending 1 second and then 0.5, a
// joined tween of 2 seconds starts at 1, and the next append at 3.
TweenSequence TweenSequence::Join(const Tween& step) const {
    return WithTimeline(
        [&](Timeline& timeline) { timeline.AddTween(timeline.LastAppendTime(), step.m_Player.lock()); });
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& step) const {
    return WithTimeline(
        [&](Timeline& timeline) { timeline.AddTween(std::max(0.0f, atSeconds), step.m_Player.lock()); });
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // The gap counts as the latest appended item, so a Join after it starts where the gap starts.
    return WithTimeline([&](Timeline& timeline) { timeline.ExtendTo(timeline.NextAppendTime() + seconds); });
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> call) const {
    return WithTimeline([&](Timeline& timeline) { timeline.AddCall(timeline.NextAppendTime(), std::move(call)); });
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, std::function<void()> call) const {
    return WithTimeline([&](Timeline& timeline) { timeline.AddCall(std::max(0.0f, atSeconds), std::move(call)); });
}

} // namespace Engine
