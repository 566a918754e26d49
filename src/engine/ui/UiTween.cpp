/*
 * Builds each tween from an owner, a property made of a getter and a setter, and a target value or
 * a strength, and hands them to TweenTo, TweenPunch or TweenShake. Rectangle tweens pass through
 * ObjectOf to get their owner, and the others use the component they change. Nothing is moved here
 * directly; the returned Tween carries the work.
 */
#include "engine/ui/UiTween.h"

#include "engine/tween/TweenDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Engine::UiTween {

namespace {

// A rectangle that is gone stands for its object, so that the tween is over at once.
Owner ObjectOf(const Ref<RectTransform>& rect) {
    // A null rectangle has no object to ask for, so the empty reference itself becomes the owner.
    return rect ? Owner(rect->Object()) : Owner(rect);
}

TweenProperty<Vec2> AnchoredPositionOf(Ref<RectTransform> rect) {
    return PropertyOf(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// Punch and shake work on three axes, so this lifts the position to z = 0 for reading and drops z
// again on writing.
TweenProperty<Vec3> AnchoredPointOf(Ref<RectTransform> rect) {
    return {[rect] { return Vec3(rect->AnchoredPosition(), 0); },
            [rect](const Vec3& point) { rect->SetAnchoredPosition(Vec2(point)); }};
}

} // namespace

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return TweenTo(ObjectOf(rect), AnchoredPositionOf(rect), to, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) {
    // Narrows the position to one axis, so that the target is a single number.
    return TweenTo(ObjectOf(rect), AxisOf(AnchoredPositionOf(rect), Horizontal), to, seconds);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds) {
    return TweenTo(ObjectOf(rect), AxisOf(AnchoredPositionOf(rect), Vertical), to, seconds);
}

Tween SizeDelta(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return TweenTo(ObjectOf(rect), PropertyOf(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta), to,
                   seconds);
}

Tween PunchAnchored(Ref<RectTransform> rect, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // A punch of (10, 0) becomes (10, 0, 0), in units of the anchored position.
    return TweenPunch(ObjectOf(rect), AnchoredPointOf(rect), {punch, 0}, seconds, vibrato, elasticity);
}

Tween ShakeAnchored(Ref<RectTransform> rect, float seconds, float strength, int vibrato, float randomness) {
    // Both axes get the same strength: 8 becomes (8, 8, 0).
    return TweenShake(ObjectOf(rect), AnchoredPointOf(rect), seconds, {strength, strength, 0}, vibrato, randomness);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    // An ease may overshoot its target, so the value is held between 0 and 1 before it reaches the
    // group.
    const auto setAlpha = [](CanvasGroup& target, float value) { target.Alpha = Clamp01(value); };
    return TweenTo(group, PropertyOf(group, &CanvasGroup::Alpha, setAlpha), alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    // Alpha is read out of the whole colour, since the property needs a getter of one number to
    // pair with SetAlpha.
    const auto getAlpha = [](const Graphic& target) { return target.GetColor().A; };
    return TweenTo(graphic, PropertyOf(graphic, getAlpha, &Graphic::SetAlpha), alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return TweenTo(graphic, PropertyOf(graphic, &Graphic::GetColor, &Graphic::SetColor), to, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return TweenTo(image, PropertyOf(image, &Image::FillAmount, &Image::SetFillAmount), amount, seconds);
}

Tween ScrollVertically(Ref<ScrollView> view, float to, float seconds) {
    return TweenTo(
        view, PropertyOf(view, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition), to,
        seconds);
}

} // namespace Engine::UiTween
