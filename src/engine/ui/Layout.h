#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

#include <vector>

namespace Engine {

// A component that has its object's layout redone whenever it comes or goes.
class LayoutPart : public UiElement {
protected:
    void OnLoaded() override { MarkDirty(); }
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void MarkDirty() const;
};

// Places the active children of its object, in their order.
class Layout : public LayoutPart {
public:
    void Describe(Fields& fields) override;

    // The room its children need. Widths are settled first, so a height may depend on them.
    virtual float PreferredSize(Dimension dimension) const = 0;
    virtual void Arrange(Dimension dimension) const = 0;

    std::vector<RectTransform*> Items() const;

protected:
    explicit Layout(Vec2 align) : m_Align{{align, align}} {}

    void OnChildrenChanged() override { MarkDirty(); }

    // Inside the padding. Offsets count from the left and from the top.
    float Room(Dimension dimension) const { return GetRect().Size()[dimension] - m_Padding.Total()[dimension]; }
    float AlignedOffset(Dimension dimension, float size) const;
    void Place(RectTransform& item, Dimension dimension, float offset, float size) const;

    Insets m_Padding;
    Vec2 m_Gap;

private:
    Anchor m_Align;
};

// Children in one line. A child keeps a size it was given. Without one it fills the line's breadth, and along the line
// takes what its text, picture or own layout needs; an empty child takes what is left over.
class LineLayout : public Layout {
public:
    float PreferredSize(Dimension dimension) const override;
    void Arrange(Dimension dimension) const override;

protected:
    LineLayout(Dimension along, Vec2 align) : Layout(align), m_Along(along) {}

private:
    void ArrangeAlong() const;
    void ArrangeAcross(Dimension across) const;
    float Gaps(std::size_t count) const;

    Dimension m_Along;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Horizontal, {0.5f, 0.5f}) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Vertical, {0.5f, 1}) {}
};

// Children in equal cells, row by row.
class GridLayout final : public Layout {
public:
    GridLayout() : Layout({0.5f, 1}) {}

    void Describe(Fields& fields) override;
    float PreferredSize(Dimension dimension) const override;
    void Arrange(Dimension dimension) const override;

private:
    int Columns() const;
    float BlockSize(Dimension dimension) const;

    Vec2 m_Cell{100};
    int m_Columns = 0;
};

// How the parent's layout treats this object.
class LayoutElement final : public LayoutPart {
public:
    void Describe(Fields& fields) override;

    // Its share of the room that the other children leave along the line; none at zero.
    float Flex() const { return m_Flex; }
    bool IsIgnored() const { return m_IsIgnored; }

private:
    float m_Flex = 0;
    bool m_IsIgnored = false;
};

NAMED_ENUM(FitMode, Width, Height, Both);

// Sizes its object to the layout, text or picture on it.
class FitToContent final : public LayoutPart {
public:
    void Describe(Fields& fields) override;

    bool Fits(Dimension dimension) const;
    float Limit(Dimension dimension, float size) const;

private:
    FitMode m_Mode = FitMode::Both;
    Vec2 m_Least;
    Vec2 m_Greatest{std::numeric_limits<float>::max()};
};

// The size an object asks for: what its content needs where it fits or is auto-sized, and otherwise the size it has.
float WantedSize(const RectTransform& rect, Dimension dimension);
bool FitsContent(const RectTransform& rect, Dimension dimension);

// The component of that class on a rectangle's object, or null when there is none or it is disabled.
template <class T>
const T* EnabledPart(const RectTransform& rect) {
    const T* part = rect.GetComponent<T>().Get();
    return part && part->IsEnabled() ? part : nullptr;
}

} // namespace Engine
