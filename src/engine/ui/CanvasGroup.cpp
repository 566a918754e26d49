/*
 * Folds each element's effect into the UI state it is handed. A group can only lower alpha or
 * switch input off, and a mask can only narrow the clip, so no group or mask further in undoes an
 * outer one.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_CLASS(CanvasGroup);
REGISTER_CLASS(RectMask);
REGISTER_CLASS(Frame);
REGISTER_OBJECT_KEY("group", UiShorthand("CanvasGroup", "alpha"));
REGISTER_OBJECT_KEY("mask", UiShorthand("RectMask", "enabled"));
REGISTER_OBJECT_KEY("frame", UiShorthand("Frame", "enabled"));

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", Alpha);
    fields("interactable", IsInteractable.Value);
    fields("blocksHits", BlocksHits.Value);
}

void CanvasGroup::Affect(UiState& state) const {
    state.Alpha *= Clamp01(Alpha);
    state.IsInteractable &= IsInteractable;
    state.BlocksHits &= BlocksHits;
}

void RectMask::Affect(UiState& state) const {
    Rect clip = GetRect().ScreenRect();
    // Only two opposite corners are transformed, so the clip remains a plain rectangle.
    if (state.Flourish && !state.IsInWorld)
        clip = {*state.Flourish * Vec4(clip.Min, 0, 1), *state.Flourish * Vec4(clip.Max, 0, 1)};
    state.Clip = state.Clip ? Overlap(*state.Clip, clip) : clip;
}

} // namespace Engine
