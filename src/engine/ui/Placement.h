#pragma once

#include "engine/content/Codec.h"
#include "engine/core/Screen.h"

namespace Engine {

// Indexes a Vec2.
enum Dimension { Horizontal, Vertical };

// Room kept free along the edges. Content writes one number, [sides, ends] or [left, top, right, bottom].
struct Insets {
    Vec2 Low;  // left and bottom
    Vec2 High; // right and top

    Vec2 Total() const { return Low + High; }
};

// A point or a span of a rectangle, in fractions. Content writes a name such as "top-left", "center" or
// "bottom-stretch", a point [x, y], or a span [left, bottom, right, top].
struct Anchor {
    Rect Span{Vec2(0.5f), Vec2(0.5f)};

    Vec2 Point() const { return Span.Center(); }
};

ENGINE_DECLARE_CODEC(Insets);
ENGINE_DECLARE_CODEC(Anchor);

} // namespace Engine
