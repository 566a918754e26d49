#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;

// The tweens of rectangles, graphics and scroll views.
namespace UiTween {

// These are placement, so their target is the rectangle's object, like that of Tween::Scale.
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds);
Tween SizeDelta(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween PunchAnchored(Ref<RectTransform> rect, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakeAnchored(Ref<RectTransform> rect, float seconds, float strength, int vibrato = 10, float randomness = 90);

// The target of these is the component itself.
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

// To a normalised position: 0 is the bottom and 1 the top.
Tween ScrollVertically(Ref<ScrollView> view, float to, float seconds);

} // namespace UiTween

} // namespace Engine
