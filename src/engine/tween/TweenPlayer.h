#pragma once

#include "engine/core/World.h"
#include "engine/tween/TweenDriver.h"

namespace Engine {

// The clock, loops and callbacks of one tween. Game code holds a Tween instead.
class TweenPlayer {
public:
    // Times this close count as equal, so that rounding never costs a frame.
    static constexpr double k_Instant = 1e-6;

    enum class Callbacks { Make, Skip };

    TweenPlayer(LifeId target, float seconds, std::unique_ptr<TweenDriver> driver);

    bool IsLive() const { return !m_HasEnded && Target.IsAlive() && (!Link.IsSet() || Link.IsAlive()); }
    bool HasBegun() const { return m_HasBegun; }
    TweenDriver& Driver() const { return *m_Driver; }

    // All loops, without the delay. Infinite for an endless tween.
    double PlayingSeconds() const;

    void Advance(const FrameClock& clock);
    void PlayBackward();
    void Complete();
    void Kill();

    // Shows the tween as it is that long after its delay; a negative time is before the start.
    void Seek(double seconds, Callbacks callbacks);

    // A callback can end the tween or send it elsewhere. Whoever made the call must then leave it alone.
    std::uint32_t SeekCount() const { return m_SeekCount; }
    bool IsStillIn(std::uint32_t seek) const { return m_SeekCount == seek && IsLive(); }

    LifeId Target;
    LifeId Link;
    double LoopSeconds;
    double DelaySeconds = 0;
    float TimeScale = 1;
    int LoopCount = 1;
    LoopType Looping = LoopType::Restart;
    Ease Curve = Ease::OutQuad;
    bool IsUnscaled = false;
    bool IsRelative = false;
    bool IsSpeedBased = false;
    bool IsPaused = false;
    bool IsSequenceStep = false;
    std::string Id;
    Action OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;

private:
    void Begin();
    double SecondsPerLoop() const;
    void Apply(std::int64_t loop, float time);
    void EnterLoop(std::int64_t loop, Callbacks callbacks);
    void Finish();

    std::unique_ptr<TweenDriver> m_Driver;
    double m_Elapsed = 0;
    std::int64_t m_Loop = 0;
    std::uint32_t m_SeekCount = 0;
    bool m_HasStarted = false;
    bool m_HasBegun = false;
    bool m_HasEnded = false;
    bool m_IsBackward = false;
    bool m_IsCompleting = false;
};

// Every tween that plays by itself, in the order they were made.
class TweenSystem : public System {
public:
    void Add(std::shared_ptr<TweenPlayer> player) { m_Players.push_back(std::move(player)); }
    void Run(Phase phase) override;

    template <class Test>
    bool Any(Test test) const {
        return std::ranges::any_of(m_Players, [&](const auto& player) { return test(*player) && IsPlaying(*player); });
    }

    // Leaves out the tweens that are made on the way.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0, count = m_Players.size(); i < count; ++i)
            if (IsPlaying(*m_Players[i]))
                visit(*m_Players[i]);
    }

private:
    static bool IsPlaying(const TweenPlayer& player) { return !player.IsSequenceStep && player.IsLive(); }

    std::vector<std::shared_ptr<TweenPlayer>> m_Players;
};

} // namespace Engine
