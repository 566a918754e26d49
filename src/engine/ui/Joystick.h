#pragma once

#include "engine/ui/PointerTarget.h"

namespace Engine {

// An on-screen stick. A finger pressed on it drags the knob, at most to the rim, and the deflection reads from -1 to 1
// on each axis, y up. Letting go brings it back to the middle.
class Joystick final : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    bool IsTappable() const override { return true; }

    Vec2 Direction() const { return m_Direction; }

protected:
    void HandleDown(const Pointer& pointer) override { Aim(pointer.Position); }
    void HandleUp(const Pointer&) override { Release(); }
    bool WantsDrag(Dimension) const override { return true; }
    void HandleDrag(const Pointer& pointer) override { Aim(pointer.Position); }
    void HandleDragEnd(const Pointer&) override { Release(); }

private:
    void Aim(Vec2 screenPoint);
    void Release();

    Ref<RectTransform> m_Knob;
    Vec2 m_Direction{0};
};

} // namespace Engine
