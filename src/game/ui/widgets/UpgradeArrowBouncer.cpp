/*
 * Loops a tween that lifts the object, drops it, squashes it, lets its scale spring back and
 * rests. Starting and stopping share one sequence handle, which also tells whether a hop is
 * already running.
 */
#include "game/ui/widgets/UpgradeArrowBouncer.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"

namespace Tovak {

REGISTER_CLASS(UpgradeArrowBouncer);

void UpgradeArrowBouncer::Describe(Fields& fields) {
    fields("m_ShouldAutoStart", m_ShouldAutoStart);
    fields("m_BounceHeight", m_BounceHeight);
    fields("m_UpDuration", m_UpDuration);
    fields("m_DownDuration", m_DownDuration);
    fields("m_SquashScaleX", m_SquashScaleX);
    fields("m_SquashScaleY", m_SquashScaleY);
    fields("m_SquashDuration", m_SquashDuration);
    fields("m_SettleDuration", m_SettleDuration);
    fields("m_RestPause", m_RestPause);
}

void UpgradeArrowBouncer::Start() {
    if (m_ShouldAutoStart)
        StartBounce();
}

void UpgradeArrowBouncer::StartBounce() {
    // A second start would take a height in mid-hop for the rest height and set two sequences on
    // one object.
    if (m_BounceSequence.IsActive())
        return;
    // Both ends of the hop are fixed here: from height 20 it rises to 30 and falls back to 20, lap
    // after lap. A lap lasts 0.5 + 0.3 + 0.15 + 0.6 + 0.2 = 1.75 s by default.
    const float rest = Object().LocalPosition().y;
    m_BounceSequence = TweenSequence(this)
                           .Append(Tween::LocalMoveY(Object(), rest + m_BounceHeight, m_UpDuration).Ease(Ease::OutSine))
                           .Append(Tween::LocalMoveY(Object(), rest, m_DownDuration).Ease(Ease::InQuad))
                           .Append(Tween::Scale(Object(), {m_SquashScaleX, m_SquashScaleY, 1}, m_SquashDuration))
                           .Append(Tween::Scale(Object(), 1, m_SettleDuration).Ease(Ease::OutElastic))
                           .AppendInterval(m_RestPause)
                           .Loops(Tween::k_Forever);
}

void UpgradeArrowBouncer::StopBounce() {
    m_BounceSequence.Kill();
    // Clears y and keeps the others: (5, 13, 0) becomes (5, 0, 0).
    Object().SetLocalPosition(Object().LocalPosition() * Vec3(1, 0, 1));
    Object().SetLocalScale(Vec3(1));
}

} // namespace Tovak
