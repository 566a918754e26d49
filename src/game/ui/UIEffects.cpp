/*
 * Starts short scale, move and rotation tweens on UI objects and keeps no state between calls.
 * Four of the five functions kill the target's running tweens first, so repeated calls do not pile
 * up; PulseUpdate gives way to them instead.
 */
#include "game/ui/UIEffects.h"

#include "engine/data/Random.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace Tovak::UIEffects {

void HighlightPulse(Ref<GameObject> target, float scaleFactor, float duration) {
    if (!target)
        return;
    Tween::Kill(target);
    // A killed tween may have left the target part-way, so the swell starts from a known size.
    target->SetLocalScale(Vec3(1));
    // Each loop is one pass, out or back: with a duration of 0.2, the four take 0.8 seconds.
    Tween::Scale(target, scaleFactor, duration)
        .Ease(Ease::InOutSine)
        .Loops(4, LoopType::Yoyo)
        .Unscaled()
        .OnComplete(target, [target] { target->SetLocalScale(Vec3(1)); });
}

void ShakeRectTransform(Ref<RectTransform> rectTransform, float duration, float strength) {
    if (!rectTransform)
        return;
    Tween::Kill(Ref<GameObject>(rectTransform->Object()));
    const Vec2 home = rectTransform->AnchoredPosition();
    // Heads for one random point within strength of home; the elastic ease makes the wobble, and
    // the handler then restores the exact place.
    UiTween::AnchoredMove(rectTransform, home + Random::InsideUnitCircle() * strength, duration)
        .Ease(Ease::OutElastic)
        .Unscaled()
        .OnComplete(rectTransform, [rectTransform, home] { rectTransform->SetAnchoredPosition(home); });
}

void PulseScale(Ref<GameObject> target, float punch, float duration) {
    if (!target)
        return;
    Tween::Kill(target);
    Tween::PunchScale(target, Vec3(punch), duration, 1, 0.5f)
        .Ease(Ease::InOutSine)
        .Loops(Tween::k_Forever, LoopType::Yoyo)
        .Unscaled();
}

void PulseUpdate(Ref<GameObject> target, Vec3 startingScale) {
    if (!target || Tween::IsTweening(target))
        return;
    Tween::PunchScale(target, startingScale * 0.5f, 0.15f, 2, 1).OnComplete(target, [target, startingScale] {
        target->SetLocalScale(startingScale);
    });
}

void HighlightButtonWithRotation(Ref<GameObject> target) {
    if (!target)
        return;
    Tween::Kill(target);
    TweenSequence(target)
        .Append(Tween::Scale(target, 1.2f, 0.2f).Ease(Ease::InOutSine))
        .Append(Tween::Scale(target, 1.0f, 0.2f).Ease(Ease::InOutSine));
    // A second sequence lets the wiggle, 0.3 seconds long, overlap the swell of 0.4 instead of
    // waiting for it.
    const TweenSequence wiggle(target);
    for (const float angle : {10.0f, -10.0f, 0.0f})
        wiggle.Append(Tween::LocalRotate(target, Vec3(0, 0, angle), 0.1f).Ease(Ease::InOutBack));
}

} // namespace Tovak::UIEffects
