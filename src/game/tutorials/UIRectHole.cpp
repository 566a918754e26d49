/*
 * Tests screen points against a padded rectangle around the target and signals the clicks that
 * land in it.
 */
#include "game/tutorials/UIRectHole.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(UIRectHoleRaycastFilter);
REGISTER_CLASS(UIRectHoleRaycastCatcher);

void UIRectHole::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("m_ExtraPadding", m_ExtraPadding);
    fields("Target", Target);
}

bool UIRectHole::IsInsideHole(Vec2 screenPoint) const {
    if (!Target)
        return false;
    const Rect target = Target->ScreenRect();
    // With a padding of 20, a target from (100, 100) to (200, 150) gives a hole from (90, 90) to
    // (210, 160).
    const Vec2 low = target.Min - m_ExtraPadding * 0.5f;
    const Vec2 high = target.Max + m_ExtraPadding * 0.5f;
    return low.x <= screenPoint.x && screenPoint.x < high.x && low.y <= screenPoint.y && screenPoint.y < high.y;
}

void UIRectHole::HandleClick(const Pointer& pointer) {
    if (IsInsideHole(pointer.Position))
        OnClickedInsideHole();
}

} // namespace Tovak
