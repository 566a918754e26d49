/*
 * Plays a tween that spins one object about its y axis while another rocks about z, then punches
 * the scale of the second. OnLoaded records both rest rotations, which each play starts from and
 * returns to. While the spin runs, its updates swap the face and the back by the angle reached.
 */
#include "game/ui/widgets/CardUpgradeAnimationUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/tween/TweenSequence.h"

namespace Tovak {

REGISTER_CLASS(CardUpgradeAnimationUI);

void CardUpgradeAnimationUI::Describe(Fields& fields) {
    fields("m_YSpinRoot", m_YSpinRoot);
    fields("m_ZWobbleTarget", m_ZWobbleTarget);
    fields("m_Face", m_Face);
    fields("m_Back", m_Back);
    fields("m_SpinDuration", m_SpinDuration);
    fields("m_MinRotations", m_MinRotations);
    fields("m_MaxRotations", m_MaxRotations);
    fields("m_ZWobbleAngle", m_ZWobbleAngle);
    fields("m_PunchDuration", m_PunchDuration);
}

void CardUpgradeAnimationUI::OnLoaded() {
    if (!m_YSpinRoot)
        m_YSpinRoot = Object();
    if (!m_ZWobbleTarget)
        m_ZWobbleTarget = Object();
    // Read after the fallbacks above, since either reference may have been empty until then.
    m_OriginalYRot = m_YSpinRoot->LocalRotation();
    m_OriginalZRot = m_ZWobbleTarget->LocalRotation();
}

void CardUpgradeAnimationUI::RestoreRotations() const {
    m_YSpinRoot->SetLocalRotation(m_OriginalYRot);
    m_ZWobbleTarget->SetLocalRotation(m_OriginalZRot);
    ShowTheSideInView();
}

void CardUpgradeAnimationUI::ShowTheSideInView() const {
    if (!m_Back || !m_Face)
        return;
    // The turn made since rest, applied to the z axis. At 180 degrees z is -1 and the back shows;
    // at exactly 90 the face still counts. Without the inverse, a card whose rest rotation is
    // itself turned could show the wrong side.
    const Vec3 facing = glm::inverse(m_OriginalYRot) * m_YSpinRoot->LocalRotation() * Vec3(0, 0, 1);
    m_Back->SetActive(facing.z < 0);
    m_Face->SetActive(facing.z >= 0);
}

void CardUpgradeAnimationUI::PlayUpgradeTween(Action onComplete) {
    RestoreRotations();
    const auto turns = static_cast<float>(Random::Range(m_MinRotations, m_MaxRotations + 1));
    // Whole turns only, to either side, so that the spin ends facing as it began: four turns are
    // 1440 or -1440 degrees.
    const float spin = (Random::Value() < 0.5f ? 360 : -360) * turns;
    const float wobble = Random::Range(-m_ZWobbleAngle, m_ZWobbleAngle);

    // The wobble has two loops, out and back, of half the spin's time each, so both end together.
    // The callback then sets the exact rest rotations before the punch.
    TweenSequence(this)
        .Append(Tween::LocalRotate(m_YSpinRoot, {0, spin, 0}, m_SpinDuration, RotateMode::Full)
                    .Ease(Ease::OutCubic)
                    .OnUpdate(this, [this] { ShowTheSideInView(); }))
        .Join(Tween::LocalRotate(m_ZWobbleTarget, {0, 0, wobble}, m_SpinDuration / 2, RotateMode::LocalAdd)
                  .Ease(Ease::InOutSine)
                  .Loops(2, LoopType::Yoyo))
        .AppendCallback([this] { RestoreRotations(); })
        .Append(Tween::PunchScale(m_ZWobbleTarget, Vec3(0.2f), m_PunchDuration, 8, 0.5f))
        .OnComplete(std::move(onComplete));
}

} // namespace Tovak
