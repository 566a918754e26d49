/*
 * Breaks rich text into lines, finds a scale at which they fit a box, and places the characters.
 * Shaping happens once, at full size; a trial at another scale just breaks the lines again, in a
 * box divided by that scale. The lines, the extent and the cut-word flag therefore belong to the
 * latest trial, and the final arranging repeats the trial for the chosen scale before it computes
 * positions.
 */
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

// Slack in box units, so that a rounding error does not wrap or shrink a text whose box was sized
// from its own measure.
constexpr float k_Tolerance = 0.5f;
constexpr float k_BoldWeight = 0.015f;
constexpr float k_PictureGap = 0.1f;
constexpr int k_ShrinkSteps = 6;

constexpr std::u32string_view k_NeverStartLine =
    U"、。，．・：；？！ー〜…）」』】〉》々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view k_NeverEndLine = U"（「『【〈《(";

bool IsAmong(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

// The no-break spaces are left out on purpose: they are as wide as a blank, but a line may not
// break after them.
bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\u3000';
}

// Scripts written without blanks. Korean has them, and breaks like English.
bool IsUnspaced(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFF9F);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // No break before a blank keeps a run of blanks on the line it follows; the break comes after
    // the last of them.
    if (IsBlank(after) || IsAmong(k_NeverStartLine, after) || IsAmong(k_NeverEndLine, before))
        return false;
    // A hyphen before a digit may be a minus sign or part of a range, so "-5" and "3-4" stay
    // whole.
    const bool isAfterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsBlank(before) || isAfterHyphen || IsUnspaced(before) || IsUnspaced(after);
}

TextLayout::Place Shape(const RichCharacter& character, const Font& font, const TextFormat& format,
                        std::u32string& missing) {
    TextLayout::Place place{.Size = std::max(0.0f, format.Size * character.Scale + character.ExtraSize)};
    const char32_t code = character.Code;
    if (IsBlank(code) || code == U'\u00A0' || code == U'\u202F') {
        place.Advance = font.Find(U' ').Advance * place.Size;
        return place;
    }

    const bool isSprite = code == RichCharacter::k_Sprite;
    if (!isSprite)
        place.Shape = font.Find(code);
    // The font comes first, then the pictograms, and a question mark last. A sprite skips the
    // lookup and is a picture at once.
    place.IsPicture = isSprite || (!place.Shape.Source && Font::Pictograms()->Find(code).Source);
    if (!place.IsPicture && !place.Shape.Source) {
        if (missing.find(code) == std::u32string::npos)
            missing.push_back(code);
        place.Shape = font.Find(U'?');
    }
    place.Weight = format.Weight + (character.IsBold ? k_BoldWeight : 0);
    // The strokes grow on both sides, hence twice the weight: bold adds 0.03 font sizes, or 1.2 at
    // size 40.
    place.Advance =
        (place.IsPicture ? TextLayout::k_PictureSize + k_PictureGap : place.Shape.Advance + 2 * place.Weight) *
        place.Size;
    return place;
}

// Shapes a text once, at full size. A smaller size is tried by breaking it into a box that much larger.
class Typesetter {
public:
    // Keeps a view of the text and a reference to the format, so both must outlive the typesetter.
    // Places and characters share their indices.
    Typesetter(std::span<const RichCharacter> text, const TextFormat& format) : m_Text(text), m_Format(format) {
        const Ref<Font> font = format.Typeface ? format.Typeface : Font::Default();
        for (const RichCharacter& character : text)
            m_Places.push_back(Shape(character, *font, format, m_Missing));
    }

    Vec2 BreakLines(float width) {
        m_Lines.clear();
        m_HasCutWord = false;
        Vec2 extent;
        for (std::size_t first = 0; first < m_Text.size(); first = m_Lines.back().End) {
            Line line = MeasureLine(first, FindLineEnd(first, width));
            // The spacing adds a gap above each line but the first: two lines of size 40 at 1.2
            // are 40 + 8 + 40 = 88 high.
            if (!m_Lines.empty())
                extent.y += (m_Format.LineSpacing - 1) * line.Size;
            // The baseline lies 0.36 sizes below the middle of the line, so 34.4 below the top of
            // a line of size 40.
            line.Depth = extent.y + line.Size * (0.5f + TextLayout::k_LineMiddle);
            extent = {std::max(extent.x, line.Width), extent.y + line.Size};
            m_Lines.push_back(line);
        }
        return m_Extent = extent;
    }

    // At scale 0.5 a box 200 wide gives 200.5 / 0.5 = 401 of room for full-size characters. A cut
    // word counts as not fitting, so the search goes on to smaller sizes.
    bool TryScale(float scale, Vec2 box) {
        const Vec2 room = (box + k_Tolerance) / scale;
        const Vec2 extent = BreakLines(room.x);
        return m_Text.empty() || (!m_HasCutWord && extent.x <= room.x && extent.y <= room.y);
    }

    // Uses the typesetter up: the places are scaled where they are and then moved out.
    TextLayout Arrange(float scale, Vec2 box) && {
        // Needed even after a search, whose last trial may have been a scale that was turned down.
        const bool fits = TryScale(scale, box);
        const float alongX = static_cast<float>(m_Format.Align) / 2;
        const float alongY = static_cast<float>(m_Format.VerticalAlign) / 2;
        // Heights count up from the bottom of the box. In a box 100 high, a text 40 high starts at
        // 100 when aligned to the top, 70 in the middle and 40 at the bottom.
        const float top = box.y - (box.y - m_Extent.y * scale) * alongY;
        for (const Line& line : m_Lines) {
            Vec2 pen((box.x - line.Width * scale) * alongX, top - line.Depth * scale);
            for (TextLayout::Place& place : std::span(m_Places).subspan(line.First, line.End - line.First)) {
                place.Pen = pen;
                place.Size *= scale;
                place.Advance *= scale;
                pen.x += place.Advance;
            }
        }
        return {std::move(m_Places), m_Extent * scale, m_Format.Size * scale, static_cast<int>(m_Lines.size()), !fits,
                std::move(m_Missing)};
    }

private:
    struct Line {
        std::size_t First;
        std::size_t End;
        float Width = 0; // without the blanks at its end
        float Size = 0;
        float Depth = 0; // of the baseline, below the top of the text
    };

    std::size_t FindLineEnd(std::size_t first, float width) {
        std::size_t lastBreak = first;
        float pen = 0;
        for (std::size_t i = first; i < m_Text.size(); ++i) {
            const char32_t code = m_Text[i].Code;
            if (code == U'\n')
                return i + 1;
            if (i > first && CanBreakBetween(m_Text[i - 1].Code, code))
                lastBreak = i;
            pen += m_Places[i].Advance;
            // Blanks may hang over the edge. The first character is accepted however wide it is,
            // or the line would be empty and the breaking would not advance.
            if (!m_Format.Wraps || pen <= width || i == first || IsBlank(code))
                continue;
            // Without a break since the start of the line, the word itself is cut here. The flag
            // gathers this over all lines of one trial.
            m_HasCutWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        return m_Text.size();
    }

    Line MeasureLine(std::size_t first, std::size_t end) const {
        Line line{first, end};
        float pen = 0;
        for (std::size_t i = first; i < end; ++i) {
            pen += m_Places[i].Advance;
            if (!IsBlank(m_Text[i].Code)) {
                line.Width = pen;
                line.Size = std::max(line.Size, m_Places[i].Size);
            }
        }
        // A line of nothing but blanks, such as an empty one, takes its height from its first
        // character.
        if (line.Size == 0)
            line.Size = m_Places[first].Size;
        return line;
    }

    std::span<const RichCharacter> m_Text;
    const TextFormat& m_Format;
    std::vector<TextLayout::Place> m_Places;
    std::u32string m_Missing;
    std::vector<Line> m_Lines;
    Vec2 m_Extent;
    bool m_HasCutWord = false;
};

float LargestFittingScale(Typesetter& typesetter, const TextFormat& format, Vec2 box) {
    if (!format.Shrinks || format.Size <= 0 || typesetter.TryScale(1, box))
        return 1;
    // The lower bound is taken without a trial. If even that is too large it is still the result,
    // and the layout reports an overflow.
    float fitting = std::clamp(format.MinSize.value_or(format.Size / 2) / format.Size, 0.05f, 1.0f);
    float tooLarge = 1;
    // Halves the range each time. From 0.5 to 1 it tries 0.75 first, and six steps leave a gap of
    // less than 0.01.
    for (int step = 0; step < k_ShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (typesetter.TryScale(middle, box) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace

TextLayout TextLayout::Fit(std::span<const RichCharacter> text, const TextFormat& format, Vec2 box) {
    Typesetter typesetter(text, format);
    const float scale = LargestFittingScale(typesetter, format, box);
    return std::move(typesetter).Arrange(scale, box);
}

Vec2 TextLayout::Measure(std::span<const RichCharacter> text, const TextFormat& format, float width) {
    return Typesetter(text, format).BreakLines(width + k_Tolerance);
}

} // namespace Engine
