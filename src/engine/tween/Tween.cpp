/*
 * Implements the handle with which callers start and steer tweens. Starting one creates a player
 * and hands it to the tween system; the handle just observes it, so it does not keep a tween
 * alive. Settings and commands on a handle go through one helper, which does nothing once the
 * player is gone or no longer live, and return a handle so that calls can be chained. The static
 * functions instead search the system's players by target, link or id.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"

namespace Engine {

namespace {

class ProgressDriver : public TweenDriver {
public:
    explicit ProgressDriver(std::function<void(float)> apply) : m_Apply(std::move(apply)) {}

    void Apply(const TweenMoment& moment) override { m_Apply(moment.Progress); }

private:
    std::function<void(float)> m_Apply;
};

// Matches tweens that act on the target as well as those linked to it. An unset life matches
// nothing; otherwise it could equal the unset link of players that were never linked.
auto HasTarget(Owner target) {
    return [life = target.Life()](const TweenPlayer& player) {
        return life.IsSet() && (player.Target == life || player.Link == life);
    };
}

// An empty id matches nothing, so killing by it does not hit the tweens that were given none.
auto HasId(std::string id) {
    return [id = std::move(id)](const TweenPlayer& player) { return !id.empty() && player.Id == id; };
}

template <class Test>
void ForEachMatch(Test test, void (TweenPlayer::*act)()) {
    GetSystem<TweenSystem>().ForEach([&](TweenPlayer& player) {
        if (test(player))
            (player.*act)();
    });
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // A callback may overwrite or destroy this handle.
    const Tween same = *this;
    // The locked pointer keeps the player alive until the change returns, even if the change is a
    // kill that makes the system let go of it.
    if (const std::shared_ptr<TweenPlayer> player = m_Player.lock(); player && player->IsLive())
        std::invoke(change, *player);
    return same;
}

// Takes over the driver and throws if the target is unset. The player is in the system before the
// caller chains its settings.
Tween Tween::Drive(Owner target, float seconds, std::unique_ptr<TweenDriver> driver) {
    if (!target.Life().IsSet())
        throw std::invalid_argument("a tween needs a target");
    const auto player = std::make_shared<TweenPlayer>(target.Life(), seconds, std::move(driver));
    GetSystem<TweenSystem>().Add(player);
    Tween tween;
    tween.m_Player = player;
    return tween;
}

Tween Tween::Progress(Owner owner, float seconds, std::function<void(float)> apply) {
    return Drive(owner, seconds, std::make_unique<ProgressDriver>(std::move(apply)));
}

// Counts in double, which holds every 32-bit int exactly; a float would skip numbers above
// 16777216. The callback may get the same number several times in a row.
Tween Tween::Count(Owner owner, int from, int to, float seconds, std::function<void(int)> apply) {
    return Between<double>(owner, from, to, seconds,
                           [apply = std::move(apply)](double value) { apply(RoundToInt(value)); });
}

// The wait is a tween that changes nothing, so it can be paused, or found and killed by its owner,
// like the others.
Tween Tween::DelayedCall(Owner owner, float seconds, std::function<void()> call) {
    return Progress(owner, seconds, [](float) {}).OnComplete(owner, std::move(call));
}

bool Tween::IsTweening(Owner target) {
    return GetSystem<TweenSystem>().Any(HasTarget(target));
}

bool Tween::IsTweening(std::string_view id) {
    return GetSystem<TweenSystem>().Any(HasId(std::string(id)));
}

void Tween::Kill(Owner target) {
    ForEachMatch(HasTarget(target), &TweenPlayer::Kill);
}

void Tween::Kill(std::string_view id) {
    ForEachMatch(HasId(std::string(id)), &TweenPlayer::Kill);
}

void Tween::Complete(Owner target) {
    ForEachMatch(HasTarget(target), &TweenPlayer::Complete);
}

void Tween::KillAll() {
    GetSystem<TweenSystem>().ForEach([](TweenPlayer& player) { player.Kill(); });
}

Tween Tween::Ease(Engine::Ease ease) const {
    return With([&](TweenPlayer& player) { player.Curve = ease; });
}

Tween Tween::Delay(float seconds) const {
    // Written so that NaN, which fails the comparison, becomes 0 just as negative delays do.
    return With([&](TweenPlayer& player) { player.DelaySeconds = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](TweenPlayer& player) {
        // Any negative count means endless; 0 and 1 both play once.
        player.LoopCount = count < 0 ? k_Forever : std::max(count, 1);
        player.Looping = type;
    });
}

Tween Tween::Unscaled(bool ignoresTimeScale) const {
    return With([&](TweenPlayer& player) { player.IsUnscaled = ignoresTimeScale; });
}

Tween Tween::TimeScale(float scale) const {
    return With([&](TweenPlayer& player) { player.TimeScale = scale; });
}

Tween Tween::Id(std::string id) const {
    // Moving out of the captured argument is fine, as the change runs at most once.
    return With([&](TweenPlayer& player) { player.Id = std::move(id); });
}

Tween Tween::Link(Owner target) const {
    return With([&](TweenPlayer& player) { player.Link = target.Life(); });
}

Tween Tween::Relative() const {
    return With([](TweenPlayer& player) { player.IsRelative = true; });
}

Tween Tween::From() const {
    return With(&TweenPlayer::PlayBackward);
}

Tween Tween::SpeedBased() const {
    return With([](TweenPlayer& player) { player.IsSpeedBased = true; });
}

Tween Tween::OnStart(Action call) const {
    // There is one slot for each event, so setting it again replaces the earlier action.
    return With([&](TweenPlayer& player) { player.OnStart = std::move(call); });
}

Tween Tween::OnUpdate(Action call) const {
    return With([&](TweenPlayer& player) { player.OnUpdate = std::move(call); });
}

Tween Tween::OnStepComplete(Action call) const {
    return With([&](TweenPlayer& player) { player.OnStepComplete = std::move(call); });
}

Tween Tween::OnComplete(Action call) const {
    return With([&](TweenPlayer& player) { player.OnComplete = std::move(call); });
}

Tween Tween::OnKill(Action call) const {
    return With([&](TweenPlayer& player) { player.OnKill = std::move(call); });
}

// False for a handle that was never given a tween, too. A paused tween still counts as active.
bool Tween::IsActive() const {
    const std::shared_ptr<TweenPlayer> player = m_Player.lock();
    return player && player->IsLive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_Player.lock()->IsPaused;
}

Tween Tween::Pause() const {
    return With([](TweenPlayer& player) { player.IsPaused = true; });
}

Tween Tween::Play() const {
    return With([](TweenPlayer& player) { player.IsPaused = false; });
}

void Tween::Kill() const {
    With(&TweenPlayer::Kill);
}

void Tween::Complete() const {
    With(&TweenPlayer::Complete);
}

// Waits until the tween is no longer active, whether it completed or was killed. A paused or
// endless tween keeps the waiter waiting. The condition holds its own copy of the handle, so a
// temporary one can be awaited.
Wait Tween::operator co_await() const {
    return While([tween = *this] { return tween.IsActive(); });
}

} // namespace Engine
