/*
 * Finds installed typefaces with Fontconfig and reads their glyphs with FreeType. FontLibrary
 * opens each family and style once and keeps the outcome, failures included, and FontFile answers
 * from the opened face. Without a face, its methods return empty results instead of failing.
 * FreeType draws into a slot that the face reuses, so Rasterize and Picture copy the pixels out
 * before they return.
 */
#include "engine/text/FontFile.h"

#include "engine/content/Content.h"
#include "engine/render/Bitmap.h"
#include "engine/text/DistanceField.h"
#include "platform/Log.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

namespace Engine {
namespace {

const FcChar8* AsFcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Lists rather than matches, because a match would quietly answer with some other typeface.
std::string FindInstalled(FcConfig* catalogue, const std::string& family, const std::string& style) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, AsFcText(family));
    FcPatternAddString(wanted.get(), FC_STYLE, AsFcText(style));
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(catalogue, wanted.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The path belongs to the font set, which is freed on return, so it is copied into the
    // returned string.
    return reinterpret_cast<const char*>(path);
}

glm::ivec2 SizeOf(const FT_Bitmap& bitmap) {
    return {bitmap.width, bitmap.rows};
}

// FreeType stores the top row first, while rows here count from the bottom. The pitch is the
// distance between rows in bytes and may be more than the width.
const unsigned char* RowFromBottom(const FT_Bitmap& bitmap, int row) {
    return bitmap.buffer + (SizeOf(bitmap).y - 1 - row) * bitmap.pitch;
}

} // namespace

FontFile::Entry FontFile::Find(char32_t code) {
    // A missing character gets an entry as well, so the face is asked about each code just once.
    const auto [place, isNew] = m_Entries.try_emplace(code);
    Entry& entry = place->second;
    if (isNew && m_Face) {
        entry.Index = FT_Get_Char_Index(m_Face, code);
        FT_Fixed advance = 0;
        // Unscaled advances are in the font's design units: 1024 of 2048 units to the em gives
        // 0.5. A face with bitmaps alone keeps an advance of 0.
        if (FT_IS_SCALABLE(m_Face) && FT_Get_Advance(m_Face, entry.Index, FT_LOAD_NO_SCALE, &advance) == 0)
            entry.Advance = static_cast<float>(advance) / m_Face->units_per_EM;
    }
    return entry;
}

// Drawn twice as large and then halved, which irons out the steps of the pixel grid.
DistanceField FontFile::Rasterize(std::uint32_t index, float size, int reach) {
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel, so a size of 56
    // is passed as 2 * 56 * 64 = 7168. Hinting is off so that outlines are not bent to the pixel
    // grid, and embedded bitmaps are off so that the outline is what gets drawn.
    if (!m_Face || FT_Set_Char_Size(m_Face, 0, RoundToInt(2 * size * 64), 72, 72) != 0 ||
        FT_Load_Glyph(m_Face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_GlyphSlotRec& glyph = *m_Face->glyph;
    const glm::ivec2 ink = SizeOf(glyph.bitmap);
    // Counted in the doubled texels: a reach of 16 is 32 here and 16 again after halving. A glyph
    // without ink, such as a space, still gets a field made of margin.
    const int margin = 2 * reach;
    const glm::ivec2 padded = ink + 2 * margin;
    std::vector<float> coverage(static_cast<std::size_t>(padded.x * padded.y));
    for (int y = 0; y < ink.y; ++y)
        std::ranges::transform(std::span(RowFromBottom(glyph.bitmap, y), glyph.bitmap.width),
                               coverage.begin() + (y + margin) * padded.x + margin,
                               [](unsigned char level) { return static_cast<float>(level) / 255; });

    DistanceField field = DistanceField::FromCoverage(padded, coverage);
    // `bitmap_top` is the height of the top row above the baseline, so the ink and the margin come
    // off it. A top of 40 with 50 rows and a margin of 32 gives -42, which Halved turns into -21.
    field.Corner = Vec2(glyph.bitmap_left - margin, glyph.bitmap_top - ink.y - margin);
    return field.Halved();
}

Bitmap FontFile::Picture(std::uint32_t index) {
    // Selects the first bitmap size in the file. A face without fixed sizes fails here, and a
    // glyph that is not in colour is turned down by its pixel mode.
    if (!m_Face || FT_Select_Size(m_Face, 0) != 0 || FT_Load_Glyph(m_Face, index, FT_LOAD_COLOR) != 0 ||
        m_Face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return Bitmap();

    const FT_Bitmap& source = m_Face->glyph->bitmap;
    Bitmap picture(SizeOf(source));
    for (int y = 0; y < picture.Size().y; ++y) {
        const unsigned char* bytes = RowFromBottom(source, y);
        // FreeType stores blue, green, red, alpha, with the colours already multiplied by alpha.
        // They are put in red, green, blue order and stay multiplied.
        for (int x = 0; x < picture.Size().x; ++x, bytes += 4)
            picture.At(x, y) = Vec4(bytes[2], bytes[1], bytes[0], bytes[3]) / 255.0f;
    }
    return picture;
}

// A FontFile does not close its face, so the faces live exactly as long as the FreeType library
// does.
FontLibrary::~FontLibrary() {
    if (m_FreeType)
        FT_Done_FreeType(m_FreeType); // closes the faces too
    if (m_Catalogue)
        FcConfigDestroy(m_Catalogue);
}

FontFile& FontLibrary::Open(const std::string& family, const std::string& style) {
    const std::pair key(family, style);
    if (const auto known = m_Files.find(key); known != m_Files.end())
        return known->second;

    FT_Face face = OpenFace(family, style);
    if (!face)
        Platform::Log::Error("The font \"{} {}\" is not installed; packages.txt lists the fonts to install", family,
                             style);
    // A null face is kept too, which is why the error is logged once and later calls get the same
    // file without characters. Entries of a map stay in place, so references handed out earlier
    // outlast later additions.
    return m_Files.emplace(key, face).first->second;
}

std::vector<std::string> FontLibrary::FindMissing() {
    if (!m_Catalogue)
        m_Catalogue = FcInitLoadConfigAndFonts();
    std::vector<std::string> missing;
    for (const auto& [name, font] : Content::Get().Require("ui/fonts").Entries()) {
        const std::string family = font.At("family").AsText();
        const std::string style = font.At("style").AsText();
        // Looks in the catalogue without opening a face. Without a catalogue, all the typefaces
        // count as missing.
        if (!m_Catalogue || FindInstalled(m_Catalogue, family, style).empty())
            missing.push_back(fmt::format("{} {}", family, style));
    }
    return missing;
}

FT_Face FontLibrary::OpenFace(const std::string& family, const std::string& style) {
    if (!m_Catalogue)
        m_Catalogue = FcInitLoadConfigAndFonts();
    // FreeType is started with the first typeface that is opened, and a failed start is tried
    // again for the next one.
    if (!m_Catalogue || (!m_FreeType && FT_Init_FreeType(&m_FreeType) != 0))
        return nullptr;
    const std::string path = FindInstalled(m_Catalogue, family, style);
    FT_Face face = nullptr;
    return !path.empty() && FT_New_Face(m_FreeType, path.c_str(), 0, &face) == 0 ? face : nullptr;
}

} // namespace Engine
