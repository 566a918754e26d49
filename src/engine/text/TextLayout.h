#pragma once

#include "engine/data/Enum.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>

namespace Engine {

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(TextVerticalAlign, Top, Middle, Bottom);

// What decides where the characters of a text go.
struct TextFormat {
    Ref<Font> Typeface;
    float Size = 40;

    // Fattens the strokes, in font sizes.
    float Weight = 0;

    // Shrinking to fit stops here; at half the size when not set.
    std::optional<float> MinSize;
    bool Shrinks = true;
    bool Wraps = true;

    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    float LineSpacing = 1.2f;
};

// A text broken into lines inside a box.
struct TextLayout {
    // One for each character. A sprite, a pictogram and a blank have no glyph.
    struct Place {
        Glyph Shape;
        Vec2 Pen; // on the baseline, from the box's bottom left
        float Size = 0;
        float Advance = 0;
        float Weight = 0;
        bool IsPicture = false;
    };

    std::vector<Place> Places;
    Vec2 Extent;
    float FontSize = 0;
    int LineCount = 0;

    // The text sticks out of the box, or a word had to be cut in two.
    bool Overflows = false;

    // Characters that neither the font nor its fallbacks have, each once, in the order met. They show as "?".
    std::u32string Missing;

    // In font sizes: the side of an inline picture, and how far above the baseline the middle of a line is.
    static constexpr float k_PictureSize = 1.2f;
    static constexpr float k_LineMiddle = 0.36f;

    static TextLayout Fit(std::span<const RichCharacter> text, const TextFormat& format, Vec2 box);

    // The extent at full size when lines may be `width` long.
    static Vec2 Measure(std::span<const RichCharacter> text, const TextFormat& format, float width);
};

} // namespace Engine
