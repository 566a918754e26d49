/*
 * Turns frame time into loops, eased progress and callbacks for a driver. TweenSystem advances the
 * playing tweens each frame; Advance adds up the time and passes what lies past the delay to Seek,
 * which finds the loop, applies the value and makes the callbacks. A sequence calls Seek on its
 * steps directly. Since a callback may kill or move the tween, Seek checks its own number before
 * it goes on.
 */
#include "engine/tween/TweenPlayer.h"

namespace Engine {

namespace {

// Keeps an endless tween without a duration from looping infinitely often in one frame.
constexpr double k_ShortestEndlessLoop = 0.001;

} // namespace

TweenPlayer::TweenPlayer(LifeId target, float seconds, std::unique_ptr<TweenDriver> driver)
    : Target(target), LoopSeconds(seconds > 0 ? seconds : 0), m_Driver(std::move(driver)) {}

double TweenPlayer::PlayingSeconds() const {
    return LoopCount == Tween::k_Forever ? std::numeric_limits<double>::infinity() : LoopSeconds * LoopCount;
}

void TweenPlayer::Advance(const FrameClock& clock) {
    const float delta = (IsUnscaled ? clock.UnscaledDelta : clock.Delta) * TimeScale;
    if (IsPaused || !(delta > 0))
        return;
    m_Elapsed += delta;
    // The tolerance can let a time just short of the delay through, so the difference is held at
    // 0: Seek takes a negative time as before the start.
    if (m_Elapsed + k_Instant >= DelaySeconds)
        Seek(std::max(m_Elapsed - DelaySeconds, 0.0), Callbacks::Make);
}

void TweenPlayer::PlayBackward() {
    Begin();
    m_IsBackward = true;
    Apply(0, 0);
}

void TweenPlayer::Complete() {
    if (IsSequenceStep || std::exchange(m_IsCompleting, true))
        return;
    // The present loop becomes the last: in loop 4, counted from 0, the count becomes 5.
    if (LoopCount == Tween::k_Forever)
        LoopCount = ToInt(static_cast<double>(m_Loop + 1));
    Seek(std::numeric_limits<double>::infinity(), Callbacks::Make);
}

void TweenPlayer::Kill() {
    if (!IsLive())
        return;
    // Set first, so that a Kill from within OnKill does nothing.
    m_HasEnded = true;
    OnKill();
}

void TweenPlayer::Seek(double seconds, Callbacks callbacks) {
    const std::uint32_t seek = ++m_SeekCount;
    const auto announce = [&](const Action& call) {
        if (call && callbacks == Callbacks::Make && IsStillIn(seek))
            call();
    };

    // OnStart comes before the start values are read, so it can still place the target.
    if (!std::exchange(m_HasStarted, true))
        announce(OnStart);
    if (!IsStillIn(seek))
        return;
    Begin();
    if (seconds < 0) {
        Apply(m_Loop = 0, 0);
        m_Driver->Rewind();
        return;
    }

    const bool isAtEnd = seconds + k_Instant >= PlayingSeconds();
    // Three loops of 0.5 seconds at 1.2 seconds give 2.4, which is loop 2 at time 0.4. The end is
    // loop 2 at time 1, not loop 3 at time 0.
    const double loops = isAtEnd ? LoopCount : seconds / SecondsPerLoop();
    const std::int64_t loop = isAtEnd ? LoopCount - 1 : ToInt<std::int64_t>(loops);
    if (loop != m_Loop)
        EnterLoop(loop, callbacks);
    if (IsStillIn(seek))
        Apply(loop, static_cast<float>(loops - static_cast<double>(loop)));
    announce(OnUpdate);
    if (!isAtEnd)
        return;
    announce(OnStepComplete);
    if (callbacks == Callbacks::Make && IsStillIn(seek))
        Finish();
}

void TweenPlayer::Begin() {
    if (!std::exchange(m_HasBegun, true))
        m_Driver->Begin(IsRelative);
    // Distance needs the start values read above. 10 units at speed 5 become 2 seconds, and the
    // flag is cleared so that this happens once.
    if (std::exchange(IsSpeedBased, false) && LoopSeconds > 0)
        LoopSeconds = m_Driver->Distance() / LoopSeconds;
}

double TweenPlayer::SecondsPerLoop() const {
    return LoopCount == Tween::k_Forever ? std::max(LoopSeconds, k_ShortestEndlessLoop) : LoopSeconds;
}

void TweenPlayer::Apply(std::int64_t loop, float time) {
    if (Looping == LoopType::Yoyo && loop % 2 == 1)
        time = 1 - time;
    const float progress = Eased(Curve, time) + (Looping == LoopType::Incremental ? static_cast<float>(loop) : 0);
    m_Driver->Apply({time, Curve, m_IsBackward ? 1 - progress : progress});
}

// The loop that is left plays to its end first. Whole loops that fit within one frame are passed over.
void TweenPlayer::EnterLoop(std::int64_t loop, Callbacks callbacks) {
    const std::uint32_t seek = m_SeekCount;
    if (loop > m_Loop) {
        Apply(m_Loop, 1);
        if (!IsStillIn(seek))
            return;
        // A yoyo plays its next loop from the end backward, so its driver must stay where it is.
        if (Looping != LoopType::Yoyo)
            m_Driver->Rewind();
    }
    if (std::exchange(m_Loop, loop) < loop && callbacks == Callbacks::Make)
        OnStepComplete();
}

// A step of a sequence lives on, since the sequence may loop.
void TweenPlayer::Finish() {
    // Set before OnComplete, so that a Kill in there cannot bring a second OnKill.
    m_HasEnded = !IsSequenceStep;
    OnComplete();
    if (m_HasEnded && Target.IsAlive())
        OnKill();
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens)
        return;
    const FrameClock& clock = World::Current().Clock();
    ForEach([&](TweenPlayer& player) {
        try {
            player.Advance(clock);
        } catch (...) {
            LogCurrentException("a tween");
            player.Kill();
        }
    });
    // Waits until the visit is over, since ForEach goes by index. Tweens that became sequence
    // steps leave the list too; their timeline holds them.
    std::erase_if(m_Players, [](const auto& player) { return !IsPlaying(*player); });
}

} // namespace Engine
