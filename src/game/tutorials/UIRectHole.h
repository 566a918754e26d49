#pragma once

#include "engine/ui/PointerTarget.h"
#include "game/Game.h"

namespace Tovak {

// An overlay with a hole around one rectangle. It keeps every other click to itself.
class UIRectHole : public PointerTarget {
public:
    // There is no hole while this is empty.
    Ref<RectTransform> Target;
    Signal<> OnClickedInsideHole;

    void Describe(Fields& fields) override;

    void ResetHoleRect() { Target = nullptr; }

    // The left and bottom edges belong to the hole, and the other two do not.
    bool IsInsideHole(Vec2 screenPoint) const;

protected:
    UIRectHole() = default;

    void HandleClick(const Pointer& pointer) override;

private:
    // Half of it is added on each side.
    Vec2 m_ExtraPadding{20, 20};
};

// A finger in this hole reaches what lies below.
class UIRectHoleRaycastFilter : public UIRectHole {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const { return !IsInsideHole(screenPoint); }
    bool LetsThrough(Vec2 screenPoint) const override { return !IsRaycastLocationValid(screenPoint); }
};

// A click in this hole is only reported.
class UIRectHoleRaycastCatcher : public UIRectHole {};

} // namespace Tovak
