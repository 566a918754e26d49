/*
 * Translates insets and anchors between the forms content may write and the structs that layout
 * uses. Both readers widen short lists through FourNumbers, and both writers give four numbers, so
 * a short form or a name is not restored on writing.
 */
#include "engine/ui/Placement.h"

#include <fmt/format.h>

namespace Engine {

namespace {

struct NamedAnchor {
    std::string_view Name;
    float Left, Bottom, Right, Top;
};

constexpr NamedAnchor k_NamedAnchors[] = {
    {"top-left", 0, 1, 0, 1},
    {"top", 0.5f, 1, 0.5f, 1},
    {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},
    {"center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},
    {"bottom", 0.5f, 0, 0.5f, 0},
    {"bottom-right", 1, 0, 1, 0},
    {"top-stretch", 0, 1, 1, 1},
    {"middle-stretch", 0, 0.5f, 1, 0.5f},
    {"bottom-stretch", 0, 0, 1, 0},
    {"left-stretch", 0, 0, 0, 1},
    {"center-stretch", 0.5f, 0, 0.5f, 1},
    {"right-stretch", 1, 0, 1, 1},
    {"stretch", 0, 0, 1, 1},
};

// Names must match exactly; an unknown one throws a DataError tied to the value.
Rect SpanNamed(const Value& name) {
    for (const NamedAnchor& anchor : k_NamedAnchors)
        if (anchor.Name == name.AsText())
            return {{anchor.Left, anchor.Bottom}, {anchor.Right, anchor.Top}};
    throw DataError(
        name, fmt::format("expected an anchor such as top-left, center or bottom-stretch, found {}", name.Summary()));
}

// Four numbers as they stand; one or two are repeated.
Vec4 FourNumbers(const Value& value) {
    // A pair is repeated as a whole: [10, 20] becomes 10, 20, 10, 20.
    if (!value.IsList() || value.Items().size() != 2)
        return Decode<Vec4>(value);
    const auto pair = Decode<Vec2>(value);
    return {pair, pair};
}

} // namespace

void Codec<Insets>::Read(const Value& value, Insets& target, const CodecContext&) {
    const Vec4 edges = FourNumbers(value);
    // Content goes left, top, right, bottom, but Low holds left and bottom, hence the crossed
    // indices. Write must mirror them.
    target = {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

Value Codec<Insets>::Write(const Insets& source, const CodecContext&) {
    return Encode(Vec4(source.Low.x, source.High.y, source.High.x, source.Low.y));
}

void Codec<Anchor>::Read(const Value& value, Anchor& target, const CodecContext&) {
    if (value.IsText()) {
        target.Span = SpanNamed(value);
        return;
    }
    // Already in storage order. A pair such as [0.5, 1] makes Min and Max equal, which is a point.
    const Vec4 span = FourNumbers(value);
    target.Span = {{span[0], span[1]}, {span[2], span[3]}};
}

Value Codec<Anchor>::Write(const Anchor& source, const CodecContext&) {
    return Encode(Vec4(source.Span.Min, source.Span.Max));
}

} // namespace Engine
