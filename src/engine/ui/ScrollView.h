#pragma once

#include "engine/ui/PointerTarget.h"

namespace Engine {

// A window onto a larger child that the player drags, flings or wheels. The content's position is the only state, so
// game code may set or tween it directly. The content's pivot decides where it rests while it is the smaller one.
class ScrollView final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *m_Content; }
    RectTransform& Viewport() const { return *m_Content->ParentRect(); }

    // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it ends a fling.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

    void StopMovement() { m_Velocity = {}; }
    // Scrolls as far as the list goes so that the child, which it holds, shows whole in the viewport: its top first
    // where it is higher than the viewport. One that shows whole already leaves it where it is.
    void Reveal(const RectTransform& child);

protected:
    void OnDisable() override { StopMovement(); }

    void HandleDown(const Pointer&) override { StopMovement(); }
    bool WantsDrag(Dimension dimension) const override { return m_Scrolls[dimension]; }
    void HandleDragBegin(const Pointer& pointer) override;
    void HandleDrag(const Pointer& pointer) override;
    void HandleDragEnd(const Pointer& pointer) override;
    bool HandleWheel(float notches) override;

private:
    void LateUpdate() override;
    void Coast(float seconds);

    // The content's local position, and the range in which it leaves no gap in the viewport.
    Vec2 Position() const { return Vec2(m_Content->Object().LocalPosition()); }
    void MoveTo(Vec2 position);
    Rect Range() const;

    Ref<RectTransform> m_Content;
    std::array<bool, 2> m_Scrolls{false, true};
    bool m_IsElastic = true;
    float m_SpeedLeftAfterSecond = 0.1f;
    float m_WheelStep = 160;

    bool m_IsDragging = false;
    Vec2 m_GrabOffset;
    Vec2 m_LastPosition;
    Vec2 m_Velocity;
};

} // namespace Engine
