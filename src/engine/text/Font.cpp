/*
 * Finds characters in an installed typeface or its fallbacks and draws them with the font's own
 * adjustments. Find yields a glyph that names the font it came from, and its index is meant for
 * that font's Rasterize. The typeface is opened through FontLibrary on first use, and the library
 * also holds the revision that all fonts share.
 */
#include "engine/text/Font.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/Bitmap.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontFile.h"
#include "engine/text/RichText.h"
#include "platform/Log.h"

namespace Engine {

REGISTER_CLASS(Font);

Ref<Font> Font::Default() {
    return Content::Get().Load<Font>("default");
}

Ref<Font> Font::Pictograms() {
    return Content::Get().Load<Font>("pictograms");
}

void Font::Describe(Fields& fields) {
    fields.Required("family", m_Family);
    fields.Required("style", m_Style);
    fields("scale", m_Scale);
    fields("embolden", m_Embolden);
    fields("tracking", m_Tracking);
    fields("fallbacks", m_Fallbacks);
    fields.Check(m_Scale > 0 && m_Scale <= 2, "scale", "a number above 0 and up to 2");
    fields.Check(std::abs(m_Embolden) <= 0.1f, "embolden", "a number from -0.1 to 0.1");

    std::string omitted;
    fields("omit", omitted);
    // Decoded into whole characters, so that Search can look a code up directly.
    m_Omitted = DecodeUtf8(omitted);
}

void Font::AddFallback(Ref<Font> font) {
    if (!font || std::ranges::find(m_Fallbacks, font) != m_Fallbacks.end())
        return;
    m_Fallbacks.push_back(font);
    ++GetSystem<FontLibrary>().FallbackRevision;
}

int Font::Revision() {
    return GetSystem<FontLibrary>().FallbackRevision;
}

Glyph Font::Find(char32_t code) const {
    std::vector<const Font*> asked;
    return Search(code, asked);
}

Glyph Font::Search(char32_t code, std::vector<const Font*>& asked) const {
    // An omitted character counts as missing even if the typeface has it, which leaves it to the
    // fallbacks. An advance of 0.5 with a scale of 1.1 and a tracking of 0.02 becomes 0.57.
    if (const FontFile::Entry entry = File().Find(code); entry.Index != 0 && m_Omitted.find(code) == m_Omitted.npos)
        return {this, entry.Index, entry.Advance * m_Scale + m_Tracking};

    asked.push_back(this); // fallbacks may lead back here
    // The search goes depth first, and the one list is shared by the whole search, so no font is
    // asked twice.
    for (const Ref<Font>& fallback : m_Fallbacks)
        if (fallback && std::ranges::find(asked, fallback.Get()) == asked.end())
            if (Glyph glyph = fallback->Search(code, asked); glyph.Source)
                return glyph;
    return {};
}

DistanceField Font::Rasterize(std::uint32_t glyphIndex) const {
    // An emboldening of 0.05 is 2.8 texels. Taking that off the distances moves the edge outwards,
    // so the margin is widened by 3 to still cover the full reach.
    const float growth = m_Embolden * k_FieldSize;
    DistanceField field = File().Rasterize(glyphIndex, k_FieldSize * m_Scale, k_FieldReach + CeilToInt(growth));
    for (float& distance : field.Distances)
        distance -= growth;
    // Tracking is added to the advance as a whole; this shift puts half of it before the glyph and
    // leaves half after it.
    field.Corner.x += m_Tracking * k_FieldSize / 2;
    return field;
}

Bitmap Font::Picture(char32_t code) const {
    const std::uint32_t index = File().Find(code).Index;
    Bitmap picture = index != 0 ? File().Picture(index) : Bitmap();
    // Catches both a character that is missing and one that has no colour picture. Fallbacks are
    // not asked.
    if (picture.Size().x == 0)
        Platform::Log::Error("The font \"{}\" has no pictogram U+{:X}", m_Family, static_cast<std::uint32_t>(code));
    return picture;
}

FontFile& Font::File() const {
    // Open returns a file even for a typeface that is not installed, so there is always one to
    // return.
    if (!m_File)
        m_File = GetSystem<FontLibrary>().Open(m_Family, m_Style);
    return *m_File;
}

} // namespace Engine
