#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Bitmap;
class Font;
class FontFile;
struct DistanceField;

// A character as one font draws it. The advance is in font sizes.
struct Glyph {
    Ref<const Font> Source;
    std::uint32_t Index = 0;
    float Advance = 0;
};

// An installed typeface, adjusted to match the others, and the fonts that stand in for the characters it lacks.
class Font : public Asset {
public:
    static constexpr std::string_view k_Folder = "ui/fonts/";

    // Texels to one font size in a glyph's field, and how many of them it reaches out from the edge.
    static constexpr float k_FieldSize = 56;
    static constexpr int k_FieldReach = 16;

    // The font of a label that names none, and the one that holds the colour pictograms.
    static Ref<Font> Default();
    static Ref<Font> Pictograms();

    void Describe(Fields& fields) override;

    // Fallbacks are asked in order. Adding one that is already there does nothing.
    const std::vector<Ref<Font>>& Fallbacks() const { return m_Fallbacks; }
    void AddFallback(Ref<Font> font);

    // Changes whenever any font's fallbacks do, so that layouts can be kept until then.
    static int Revision();

    // From this font or a fallback; without a source when none has it.
    Glyph Find(char32_t code) const;

    // Placed relative to the pen.
    DistanceField Rasterize(std::uint32_t glyphIndex) const;

    // Empty, with an error logged, when this font has no such colour pictogram.
    Bitmap Picture(char32_t code) const;

private:
    Glyph Search(char32_t code, std::vector<const Font*>& asked) const;
    FontFile& File() const;

    std::string m_Family;
    std::string m_Style;
    float m_Scale = 1;
    float m_Embolden = 0;
    float m_Tracking = 0;
    std::u32string m_Omitted;
    std::vector<Ref<Font>> m_Fallbacks;
    mutable Ref<FontFile> m_File;
};

} // namespace Engine
