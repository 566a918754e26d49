#pragma once

#include "game/Game.h"

// Small tweens that draw the eye to a piece of UI. Each does nothing without a target.
namespace Tovak::UIEffects {

// These run in real time and replace the target's other tweens: two swells, one wobble, and a beat without end.
void HighlightPulse(Ref<GameObject> target, float scaleFactor, float duration);
void ShakeRectTransform(Ref<RectTransform> rectTransform, float duration, float strength);
void PulseScale(Ref<GameObject> target, float punch, float duration);

// The punch of a number that has changed. A target that is being tweened is left alone.
void PulseUpdate(Ref<GameObject> target, Vec3 startingScale);

// One swell with a wiggle, in place of the target's other tweens.
void HighlightButtonWithRotation(Ref<GameObject> target);

} // namespace Tovak::UIEffects
