/*
 * Sizes and places the children of rows, columns and grids, one dimension at a time. WantedSize
 * asks a child's content, and where that is itself a layout, its PreferredSize asks its own
 * children in turn, so sizes are gathered from the leaves up. Arrange then shares out the room and
 * hands each result to Place, which writes it into the child's rectangle. Widths must be arranged
 * before heights, because wrapped text and automatic grid columns depend on the width.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace Engine {

REGISTER_CLASS(RowLayout);
REGISTER_CLASS(ColumnLayout);
REGISTER_CLASS(GridLayout);
REGISTER_CLASS(LayoutElement);
REGISTER_CLASS(FitToContent);
REGISTER_OBJECT_KEY("row", UiShorthand("RowLayout", "gap"));
REGISTER_OBJECT_KEY("column", UiShorthand("ColumnLayout", "gap"));
REGISTER_OBJECT_KEY("grid", UiShorthand("GridLayout", "cell"));
REGISTER_OBJECT_KEY("element", UiShorthand("LayoutElement", "flex"));
REGISTER_OBJECT_KEY("fit", UiShorthand("FitToContent", "mode"));

namespace {

std::optional<float> ContentSize(const RectTransform& rect, Dimension dimension) {
    // A layout goes before a graphic, so a picture used as the background of a row takes the row's
    // size and not its sprite's.
    if (const Layout* layout = EnabledPart<Layout>(rect))
        return layout->PreferredSize(dimension);
    if (const Graphic* graphic = EnabledPart<Graphic>(rect))
        return dimension == Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight(rect.Width());
    return std::nullopt;
}

float FlexOf(const RectTransform& item, Dimension along) {
    // An enabled LayoutElement decides alone, even with a flex of 0, which keeps an empty child
    // from acting as a spacer.
    if (const LayoutElement* element = EnabledPart<LayoutElement>(item))
        return element->Flex();
    // Plain GetComponent finds disabled parts too, so an object whose graphic is switched off does
    // not turn into a spacer.
    const bool isEmpty = !item.GetComponent<Layout>() && !item.GetComponent<Graphic>();
    return isEmpty && item.IsAutoSized(along) ? 1 : 0;
}

} // namespace

bool FitsContent(const RectTransform& rect, Dimension dimension) {
    const FitToContent* fit = EnabledPart<FitToContent>(rect);
    return fit && fit->Fits(dimension);
}

float WantedSize(const RectTransform& rect, Dimension dimension) {
    // Fitting goes before a size that was set, and only this branch applies the least and greatest
    // sizes.
    if (FitsContent(rect, dimension))
        return EnabledPart<FitToContent>(rect)->Limit(dimension, ContentSize(rect, dimension).value_or(0));
    return rect.IsAutoSized(dimension) ? ContentSize(rect, dimension).value_or(0) : rect.Size()[dimension];
}

void LayoutPart::MarkDirty() const {
    GetRect().MarkLayoutDirty();
}

void Layout::Describe(Fields& fields) {
    fields("padding", m_Padding);
    fields("gap", m_Gap);
    fields("align", m_Align);
}

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const GameObject& child = Object().Child(i);
        RectTransform* item = child.IsActive() ? child.GetComponent<RectTransform>().Get() : nullptr;
        const LayoutElement* element = item ? EnabledPart<LayoutElement>(*item) : nullptr;
        if (item && !(element && element->IsIgnored()))
            items.push_back(item);
    }
    return items;
}

float Layout::AlignedOffset(Dimension dimension, float size) const {
    const Vec2 align = m_Align.Point();
    // Anchors count y from the bottom but offsets count from the top, hence the 1 - y. A size of
    // 40 in a room of 100 starts at 30 when centred. One larger than the room gives a negative
    // offset and sticks out on both sides.
    return (Room(dimension) - size) * (dimension == Horizontal ? align.x : 1 - align.y);
}

void Layout::Place(RectTransform& item, Dimension dimension, float offset, float size) const {
    // Pinned to the top left, an item stays as it is placed when this rectangle is resized.
    if (const Rect topLeft{{0, 1}, {0, 1}}; item.m_Anchors != topLeft) {
        item.m_Anchors = topLeft;
        // With both anchors on one point the size delta is the size itself, so this keeps the
        // item's current size in the other dimension too.
        item.m_SizeDelta = item.m_Size;
    }
    // Resized first, because the position below is worked out from the local rectangle, which
    // follows the size.
    item.Resize(dimension, size);

    Vec2 position = item.AnchoredPosition();
    // The local rectangle's edge takes the pivot into account: with padding 10, offset 5 and a
    // centred pivot, an item 80 wide goes to 10 + 5 + 40 = 55. Downwards is negative, so y is
    // measured from the top edge.
    position[dimension] = dimension == Horizontal ? m_Padding.Low.x + offset - item.LocalRect().Min.x
                                                  : -m_Padding.High.y - offset - item.LocalRect().Max.y;
    item.SetAnchoredPosition(position);
}

float LineLayout::PreferredSize(Dimension dimension) const {
    const std::vector<RectTransform*> items = Items();
    float size = dimension == m_Along ? Gaps(items.size()) : 0;
    for (const RectTransform* item : items) {
        const float wanted = WantedSize(*item, dimension);
        // Sizes add up along the line, while across it the largest child decides.
        size = dimension == m_Along ? size + wanted : std::max(size, wanted);
    }
    return size + m_Padding.Total()[dimension];
}

void LineLayout::Arrange(Dimension dimension) const {
    if (dimension == m_Along)
        ArrangeAlong();
    else
        ArrangeAcross(dimension);
}

void LineLayout::ArrangeAlong() const {
    struct Share {
        RectTransform* Item;
        float Size;
        float Flex;
        float Yield; // in a crowded row texts give way, since they can shrink or wrap
    };

    std::vector<Share> shares;
    Share total{};
    for (RectTransform* item : Items()) {
        const float flex = FlexOf(*item, m_Along);
        // Flexible items start at nothing and live only on what is left over, so they have nothing
        // to yield either.
        const float size = flex > 0 ? 0 : WantedSize(*item, m_Along);
        const float yield = m_Along == Horizontal && item->IsAutoSized(m_Along) ? size : 0;
        shares.push_back({item, size, flex, yield});
        total = {nullptr, total.Size + size, total.Flex + flex, total.Yield + yield};
    }

    // A hair's lack is only rounding, and would make a text that fits exactly wrap.
    constexpr float k_Tolerance = 0.01f;
    const float spare = Room(m_Along) - Gaps(shares.size()) - total.Size;
    // In a room of 300 with gaps of 10, a fixed 100 and flexes of 1 and 2 leave 180. That is 60
    // per share, so the items get 100, 60 and 120.
    const float growth = spare > 0 && total.Flex > 0 ? spare / total.Flex : 0;
    // In a room of 200 with a gap of 10, a fixed 100 and a text of 140 lack 50, which the text
    // gives up to become 90. The cap at 1 stops a size from going below zero.
    const float squeeze = spare < -k_Tolerance && total.Yield > 0 ? std::min(-spare / total.Yield, 1.0f) : 0;

    // The size passed is what the items and gaps finally take up. Once flexible items have used
    // the spare room the offset is 0, so alignment shows only without them.
    float offset = AlignedOffset(m_Along, Room(m_Along) - spare + growth * total.Flex - squeeze * total.Yield);
    for (const Share& share : shares) {
        const float size = share.Size + growth * share.Flex - squeeze * share.Yield;
        Place(*share.Item, m_Along, offset, size);
        offset += size + m_Gap[m_Along];
    }
}

void LineLayout::ArrangeAcross(Dimension across) const {
    for (RectTransform* item : Items()) {
        // An auto-sized child with FitToContent keeps to its content instead of filling the
        // breadth.
        const bool fills = item->IsAutoSized(across) && !FitsContent(*item, across);
        const float size = fills ? Room(across) : WantedSize(*item, across);
        Place(*item, across, AlignedOffset(across, size), size);
    }
}

float LineLayout::Gaps(std::size_t count) const {
    // The count is unsigned, so an empty line must not reach the subtraction.
    return count > 1 ? m_Gap[m_Along] * static_cast<float>(count - 1) : 0;
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", m_Cell);
    fields("columns", m_Columns);
    fields.Check(m_Cell.x > 0 && m_Cell.y > 0, "cell", "a size above zero");
}

float GridLayout::PreferredSize(Dimension dimension) const {
    return BlockSize(dimension) + m_Padding.Total()[dimension];
}

void GridLayout::Arrange(Dimension dimension) const {
    const int columns = Columns();
    const float start = AlignedOffset(dimension, BlockSize(dimension));
    int index = 0;
    for (RectTransform* item : Items()) {
        // Items run along a row first: with 3 columns, index 4 falls in column 1 of row 1, both
        // counted from 0.
        const auto cell = static_cast<float>(dimension == Horizontal ? index % columns : index / columns);
        Place(*item, dimension, start + cell * (m_Cell + m_Gap)[dimension], m_Cell[dimension]);
        ++index;
    }
}

int GridLayout::Columns() const {
    // A row has one gap fewer than cells, so a gap is added to the room before dividing: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. Even a room narrower than a cell gets one
    // column.
    return m_Columns > 0 ? m_Columns : std::max(1, FloorToInt((Room(Horizontal) + m_Gap.x) / (m_Cell.x + m_Gap.x)));
}

float GridLayout::BlockSize(Dimension dimension) const {
    const int columns = Columns();
    // Rounded up, so 7 items in 3 columns take 3 rows. The width counts every column, even when
    // there are fewer items.
    const int cells = dimension == Horizontal ? columns : (static_cast<int>(Items().size()) + columns - 1) / columns;
    // The gap after the last cell is taken off again; with no rows that alone would be negative,
    // hence the floor at 0.
    return std::max(0.0f, static_cast<float>(cells) * (m_Cell + m_Gap)[dimension] - m_Gap[dimension]);
}

void LayoutElement::Describe(Fields& fields) {
    fields("flex", m_Flex);
    fields("ignore", m_IsIgnored);
}

void FitToContent::Describe(Fields& fields) {
    fields("mode", m_Mode);
    fields("min", m_Least);
    fields("max", m_Greatest);
}

bool FitToContent::Fits(Dimension dimension) const {
    return m_Mode != (dimension == Horizontal ? FitMode::Height : FitMode::Width);
}

float FitToContent::Limit(Dimension dimension, float size) const {
    // The least size is applied last, so it wins if the two limits cross.
    return std::max(m_Least[dimension], std::min(size, m_Greatest[dimension]));
}

} // namespace Engine
