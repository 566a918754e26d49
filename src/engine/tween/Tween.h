#pragma once

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenDriver;
class TweenPlayer;

// What a further loop does: start over, run back, or carry on from where the last one ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

enum class RotateMode {
    Shortest, // to the angles, the shortest way
    Full,     // from the present angles (0 to 360) to the given ones, through as many turns as lie between
    LocalAdd, // by the angles, about the object's own axes
};

enum class PathType { Linear, CatmullRom };

// A change spread over time, and the handle to it. It plays by itself from this frame on, also while its target is
// inactive, and ends silently when the target is destroyed. Start values are read when it starts, after its delay.
// Tweens never cancel each other: the one made later writes last. A handle stays harmless after the end.
//
//     Tween::Scale(m_Icon, 1.2f, 0.2f).Ease(Ease::OutBack).OnComplete(this, [this] { Hide(); });
//     co_await Tween::LocalRotate(m_Arm, {0, 0, 80}, m_SwingSeconds);
//
// Sequences are in TweenSequence.h, and the tweens of rectangles and graphics in engine/ui/UiTween.h.
class Tween {
public:
    static constexpr int k_Forever = -1;

    Tween() = default;

    // Placement. The target is the object, which is also what Kill and IsTweening are asked about.
    static Tween Move(Ref<GameObject> target, Vec3 to, float seconds);
    static Tween MoveX(Ref<GameObject> target, float to, float seconds);
    static Tween MoveY(Ref<GameObject> target, float to, float seconds);
    static Tween MoveZ(Ref<GameObject> target, float to, float seconds);
    static Tween LocalMove(Ref<GameObject> target, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<GameObject> target, float to, float seconds);
    static Tween LocalMoveY(Ref<GameObject> target, float to, float seconds);
    static Tween LocalMoveZ(Ref<GameObject> target, float to, float seconds);
    static Tween Scale(Ref<GameObject> target, Vec3 to, float seconds);
    static Tween Scale(Ref<GameObject> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    static Tween ScaleX(Ref<GameObject> target, float to, float seconds);
    static Tween ScaleY(Ref<GameObject> target, float to, float seconds);
    static Tween ScaleZ(Ref<GameObject> target, float to, float seconds);
    static Tween Rotate(Ref<GameObject> target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Ref<GameObject> target, Quat to, float seconds);
    static Tween LocalRotate(Ref<GameObject> target, Vec3 degrees, float seconds,
                             RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Ref<GameObject> target, Quat to, float seconds);

    // Hops to a point in arcs of that height. Its ease is linear unless one is set.
    static Tween Jump(Ref<GameObject> target, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(Ref<GameObject> target, Vec3 to, float height, int jumps, float seconds);

    // From where the object is through each point; the ease applies to the distance covered.
    static Tween Path(Ref<GameObject> target, std::vector<Vec3> points, float seconds,
                      PathType type = PathType::Linear);
    static Tween LocalPath(Ref<GameObject> target, std::vector<Vec3> points, float seconds,
                           PathType type = PathType::Linear);

    // Springs out by `punch` and settles where it began. Vibrato is swings a second (two swings at least), and
    // elasticity, from 0 to 1, is how far they go to the other side.
    static Tween PunchPosition(Ref<GameObject> target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Ref<GameObject> target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Ref<GameObject> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

    // Trembles ever less and settles where it began. Each swing strays up to `randomness` degrees from straight back.
    static Tween ShakePosition(Ref<GameObject> target, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90);

    // Hands `apply` each value on the way: a float, double, vector or colour, or for Count a rounded whole number.
    // The owner is the target.
    template <class T, std::invocable<T> Apply>
        requires(!std::integral<T>)
    static Tween Between(Owner owner, T from, const std::type_identity_t<T>& to, float seconds, Apply apply) {
        return Progress(owner, seconds, [from = std::move(from), to, apply = std::move(apply)](float progress) mutable {
            apply(progress == 1 ? to : LerpUnclamped(from, to, progress));
        });
    }
    static Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> apply);

    // A call that Kill and KillAll can cancel.
    static Tween DelayedCall(Owner owner, float seconds, std::function<void()> call);

    // A new kind of tween; see TweenDriver.h.
    static Tween Drive(Owner target, float seconds, std::unique_ptr<TweenDriver> driver);

    // By target or id. Paused and delayed tweens count; the steps of a sequence do not, as only the sequence plays.
    static bool IsTweening(Owner target);
    static bool IsTweening(std::string_view id);
    static void Kill(Owner target);
    static void Kill(std::string_view id);
    static void Complete(Owner target);
    static void KillAll();

    // Settings, to be chained straight after the tween is made. The ease is out-quad unless one is set. The delay comes
    // once, before the first loop; each way of a yoyo counts as one loop.
    Tween Ease(Engine::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Unscaled(bool ignoresTimeScale = true) const;
    Tween TimeScale(float scale) const;
    Tween Id(std::string id) const;

    // A second target: the tween also ends with it, and Kill and IsTweening find the tween by it.
    Tween Link(Owner target) const;

    // For tweens toward a value. Relative counts that value from the start. From, which comes after it, swaps the ends:
    // the target jumps to that value at once and returns to where it was. SpeedBased takes the duration as a speed.
    Tween Relative() const;
    Tween From() const;
    Tween SpeedBased() const;

    // A tween has one callback of each kind, which may kill, create or destroy anything. OnKill follows both a kill and
    // the completion.
    Tween OnStart(Action call) const;
    Tween OnUpdate(Action call) const;
    Tween OnStepComplete(Action call) const;
    Tween OnComplete(Action call) const;
    Tween OnKill(Action call) const;
    Tween OnStart(Owner owner, std::function<void()> call) const { return OnStart({owner, std::move(call)}); }
    Tween OnUpdate(Owner owner, std::function<void()> call) const { return OnUpdate({owner, std::move(call)}); }
    Tween OnStepComplete(Owner owner, std::function<void()> call) const {
        return OnStepComplete({owner, std::move(call)});
    }
    Tween OnComplete(Owner owner, std::function<void()> call) const { return OnComplete({owner, std::move(call)}); }
    Tween OnKill(Owner owner, std::function<void()> call) const { return OnKill({owner, std::move(call)}); }

    // Active until it completes or is killed; playing while it is active and not paused.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    // Kill leaves the target as it is. Complete jumps to the end (of the present loop, when endless) with the
    // callbacks.
    Tween Pause() const;
    Tween Play() const;
    void Kill() const;
    void Complete() const;

    // Waits until the tween is no longer active.
    Wait operator co_await() const;

private:
    friend class TweenSequence;

    static Tween Progress(Owner owner, float seconds, std::function<void(float)> apply);

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenPlayer> m_Player;
};

} // namespace Engine
