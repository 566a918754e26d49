#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiFamily.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

// The rectangle of a UI object, anchored to its parent's. The object's local position is where the pivot lies, so an
// anchored position, a world position and a new parent can be mixed freely and all read back at once, active or not.
class RectTransform final : public Component {
public:
    Signal<> OnResized;

    RectTransform() { JoinFamily(UiFamily::Rect); }

    // The object's rectangle; one that fills its parent is added when it has none.
    static RectTransform& Of(GameObject& object);

    void Describe(Fields& fields) override;

    // From the anchor point to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return m_Size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetSize(Dimension dimension, float size);
    void SetWidth(float width) { SetSize(Horizontal, width); }
    void SetHeight(float height) { SetSize(Vertical, height); }

    // The size beyond the span of the anchors: all of it when they coincide.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // Anchors are fractions of the parent, the pivot of this rectangle. Setting them keeps the two values above.
    const Rect& Anchors() const { return m_Anchors; }
    void SetAnchors(const Rect& anchors);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);

    // In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return m_Area; }
    // Raised whenever any rectangle takes a new size or a new place about its pivot.
    static std::uint64_t ReshapeVersion();

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // As the player sees it, through the main camera on a world canvas. ScreenRect is the box around the corners.
    Rect ScreenRect() const;
    // The same for one that is known to stand in the world, seen through that camera, or on a screen canvas without
    // one. A sign that is moved out from under the screen's UI is seen moved (`Canvas::ScreenOffset`).
    Rect ScreenRect(const Camera* camera) const;
    // Where it would be seen through that camera were its sign not moved: where it rests.
    Rect RestingScreenRect(const Camera* camera) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint, float padding = 0) const;

    // Empty when the parent object has no rectangle.
    Ref<RectTransform> ParentRect() const;

    // Has the layouts that depend on this rectangle or its content redone before the frame is drawn, or on the spot.
    void MarkLayoutDirty();
    void RebuildLayoutNow();

    // True while neither content nor code has given a size, so that a layout chooses one.
    bool IsAutoSized(Dimension dimension) const { return m_IsAutoSized[dimension]; }

protected:
    void OnLoaded() override { Attach(); }
    void OnParentChanged(Keep keep) override;

private:
    friend class Layout;
    friend class LayoutQueue;
    friend class UiSystem;

    Vec2 AnchorPoint() const;
    Rect FindParentArea() const;
    bool IsInWorld() const;

    void Attach();
    void FollowParent();
    void Resize(Dimension dimension, float size);
    void Reshape(Vec2 anchoredPosition);

    Rect m_Anchors{{0, 0}, {1, 1}};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta;
    std::array<bool, 2> m_IsAutoSized{true, true};

    bool m_IsAttached = false;
    Vec2 m_LoadedPosition;
    Rect m_ParentArea;
    Rect m_Area;
    Vec2 m_Size;
    bool m_IsLayoutQueued = false;
};

} // namespace Engine
