/*
 * Flies the star in two stages: a tween turns it once in place, and its completion sets
 * m_CanStartMoving, which lets Update take over. Update then moves, spins and shrinks the star
 * each frame until the shrinking ends the flight.
 */
#include "game/progression/xp/XPEffectUI.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Tovak {

REGISTER_CLASS(XPEffectUI);

namespace {

constexpr float k_Depth = 400;
constexpr float k_TurnSeconds = 1;
const Vec3 k_ArrivalScale{0.1f};

// A second, at a pace of 1.
constexpr float k_MoveRate = 241;
constexpr float k_SpinRate = 3600;
constexpr float k_ShrinkRate = 40;

} // namespace

void XPEffectUI::Describe(Fields& fields) {
    fields("m_Curve", m_Curve);
}

void XPEffectUI::PlayEffect(Ref<GameObject> moveTo, Action onComplete) {
    m_MoveToTarget = moveTo;
    m_OnComplete = std::move(onComplete);
    m_CanStartMoving = false;
    m_Time = 0;

    GameObject& star = Object();
    // Stops a turn left from an earlier call, which would otherwise compete for the star's
    // rotation.
    Tween::Kill(star);
    star.SetLocalPosition({0, 0, k_Depth});
    star.SetLocalRotation(Euler({}));
    star.SetLocalScale(m_FullScale);
    star.SetActive(true);
    Tween::LocalRotate(star, {0, 360, 0}, k_TurnSeconds, RotateMode::Full).Ease(Ease::Linear).OnComplete(this, [this] {
        m_CanStartMoving = true;
    });
}

void XPEffectUI::Update() {
    if (!m_CanStartMoving)
        return;
    const float pace = m_Curve.At({m_Time, m_Time, 1}, Vec3(1)).x;
    const float step = pace * Time::Delta();
    m_Time += Time::Delta();

    GameObject& star = Object();
    // Projected anew each frame, so the flight follows a counter or camera that moves.
    const Vec3 target = m_Camera->ScreenToWorld(Vec2(m_MoveToTarget->Position()), k_Depth);
    star.SetPosition(MoveTowards(star.Position(), target, k_MoveRate * step));
    star.SetLocalRotation(star.LocalRotation() * AngleAxis(k_SpinRate * step, Axis::Up));
    // At a pace of 1, a scale distance of 20 takes half a second, in which the star covers at most
    // 120.5 units.
    star.SetLocalScale(MoveTowards(star.LocalScale(), k_ArrivalScale, k_ShrinkRate * step));
    // The exact comparison relies on MoveTowards ending on the target value itself.
    if (star.LocalScale() == k_ArrivalScale) {
        // State is settled before the callback, so that a new PlayEffect from inside it is not
        // switched off again.
        m_CanStartMoving = false;
        star.SetActive(false);
        m_OnComplete();
    }
}

} // namespace Tovak
