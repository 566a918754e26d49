/*
 * Shows rich text by working it out in stages, each done on demand and kept: Text translates, Work
 * parses, and LayoutIn and the Preferred methods measure. The results live in two mutable caches,
 * m_Translated and m_Worked, so even const calls may fill them. A change to the text or its format
 * must drop them, which Invalidate does along with asking for a new layout. Draw then paints the
 * kept layout in passes, from the shadow up to the pictures.
 */
#include "engine/ui/Label.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Translation.h"

namespace Engine {
namespace {

// In font sizes.
constexpr float k_WidestOutline = 0.2f;
constexpr float k_GreatestWeight = 0.04f;

} // namespace

REGISTER_CLASS(Label);
REGISTER_OBJECT_KEY("text", Graphic::Shorthand("Label", "text"));

void Label::DescribeLook(Fields& fields) {
    Graphic::DescribeLook(fields);
    fields("text", m_Text);
    fields("translate", m_ShowsKey);
    fields("font", m_Format.Typeface);
    fields("size", m_Format.Size);
    fields("weight", m_Format.Weight);
    fields("minSize", m_Format.MinSize);
    fields("shrink", m_Format.Shrinks);
    fields("wrap", m_Format.Wraps);
    fields("align", m_Format.Align);
    fields("verticalAlign", m_Format.VerticalAlign);
    fields("lineSpacing", m_Format.LineSpacing);
    fields("sheet", m_Sheet);
    fields("outline", m_Outline);
    fields("outlineColor", m_OutlineColor);
    fields("shadow", m_Shadow);
    fields("shadowColor", m_ShadowColor);
    fields.Check(m_Format.Size > 0, "size", "a number above 0");
    fields.Check(m_Outline >= 0 && m_Outline <= k_WidestOutline, "outline", "a part of the font size, from 0 to 0.2");
    fields.Check(std::abs(m_Format.Weight) <= k_GreatestWeight, "weight", "a part of the font size, up to 0.04");
    // Reading may have replaced the text, font or sizes, so both caches go. Writing changes
    // nothing and keeps them.
    if (fields.IsReading()) {
        m_Translated.reset();
        m_Worked.reset();
    }
}

// Looked up as late as possible, so that a sample text which code replaces is never asked for.
const std::string& Label::Text() const {
    // The returned reference points into a member, so it holds only until the text changes or the
    // translation is dropped.
    if (!m_ShowsKey)
        return m_Text;
    if (!m_Translated)
        m_Translated = Translation::Get().TextOf(m_Text);
    return *m_Translated;
}

void Label::Show(std::string_view text, bool isKey) {
    // The kind counts too, since the same string shows differently as a key and as plain text.
    if (text == m_Text && isKey == m_ShowsKey)
        return;
    // Copied before Invalidate, because the view may point into m_Translated, as when a label is
    // given its own Text().
    m_Text = text;
    m_ShowsKey = isKey;
    Invalidate();
}

void Label::SetFontSize(float size) {
    m_Format.Size = size;
    Invalidate();
}

void Label::SetFont(Ref<Font> font) {
    m_Format.Typeface = font;
    Invalidate();
}

void Label::SetAlign(TextAlign align) {
    m_Format.Align = align;
    Invalidate();
}

void Label::SetSpriteSheet(Ref<SpriteSheet> sheet) {
    m_Sheet = sheet;
    // The pictures found so far came from the old sheet. Neither parsing nor fitting is given the
    // sheet, so the size stands and the layout need not be marked dirty.
    m_Worked.reset();
}

void Label::Invalidate() {
    m_Translated.reset();
    m_Worked.reset();
    GetRect().MarkLayoutDirty();
}

Label::Worked& Label::Work() const {
    // Starts afresh when the font revision has moved on, which also empties the measurements, the
    // layout and the pictures. References from an earlier call do not outlive that.
    if (!m_Worked || m_Worked->FontRevision != Font::Revision())
        m_Worked = Worked{Font::Revision(), ParseRichText(Text())};
    return *m_Worked;
}

int Label::CharacterCount() const {
    return static_cast<int>(Work().Characters.size());
}

bool Label::Overflows() const {
    return LayoutIn(GetRect().Size()).Overflows;
}

const TextLayout& Label::LayoutIn(Vec2 box) const {
    Worked& worked = Work();
    // Only the last box is remembered. Asking in turn for two different sizes fits the text anew
    // each time.
    if (worked.Box != box) {
        worked.Layout = TextLayout::Fit(worked.Characters, m_Format, box);
        worked.Box = box;
    }
    return worked.Layout;
}

float Label::PreferredWidth() const {
    Worked& worked = Work();
    // With no limit on the width nothing has to wrap, so this is the width of the text as its own
    // line breaks leave it.
    if (!worked.Width)
        worked.Width = TextLayout::Measure(worked.Characters, m_Format, std::numeric_limits<float>::infinity()).x;
    return *worked.Width;
}

float Label::PreferredHeight(float width) const {
    Worked& worked = Work();
    if (!worked.WidthAndHeight || worked.WidthAndHeight->x != width)
        worked.WidthAndHeight = {width, TextLayout::Measure(worked.Characters, m_Format, width).y};
    return worked.WidthAndHeight->y;
}

// Each pass covers the whole text, so that no outline lies over the face of the letter before.
void Label::Draw(DrawList& list, const Rect& area) const {
    // Called for its effect: the passes below read worked.Layout directly and rely on it being
    // fitted to this area.
    LayoutIn(area.Size());
    if (m_Shadow != 0)
        DrawGlyphs(list, area.Min, Pass::Shadow);
    if (m_Outline > 0)
        DrawGlyphs(list, area.Min, Pass::Outline);
    DrawGlyphs(list, area.Min, Pass::Face);
    DrawPictures(list, area.Min);
}

std::size_t Label::ShownCount() const {
    // The default of k_AllCharacters comes down to the real count and a negative number to 0, so
    // the drawing loops stay within the characters.
    return static_cast<std::size_t>(std::clamp(m_VisibleCharacters, 0, CharacterCount()));
}

void Label::DrawGlyphs(DrawList& list, Vec2 origin, Pass pass) const {
    // The label's alpha is applied once, through this factor. That is why the face colour below is
    // taken with alpha 1: at 0.5 it would otherwise come out at 0.25.
    const Color fade = Color().WithAlpha(GetColor().A);
    const Color backing = pass == Pass::Shadow ? m_ShadowColor.value_or(m_OutlineColor) : m_OutlineColor;
    // In font sizes, like the weight, and scaled by place.Size on use: a shadow of 0.05 at size 40
    // falls 2 units. A negative one rises.
    const Vec2 drop(0, pass == Pass::Shadow ? -m_Shadow : 0);
    const Worked& worked = Work();
    for (std::size_t i = 0, count = ShownCount(); i < count; ++i) {
        const RichCharacter& character = worked.Characters[i];
        const TextLayout::Place& place = worked.Layout.Places[i];
        if (!place.Shape.Source)
            continue;
        const Color face = character.Tint.value_or(GetColor().WithAlpha(1));
        // The shadow grows by the outline as well, so it has the shape of the outlined letter.
        const float growth = (pass == Pass::Face ? 0 : m_Outline) + place.Weight;
        list.AddGlyph(place.Shape, origin + place.Pen + (drop + Vec2(place.Weight, 0)) * place.Size, place.Size, growth,
                      (pass == Pass::Face ? face : backing) * fade);
    }
}

void Label::DrawPictures(DrawList& list, Vec2 origin) const {
    Worked& worked = Work();
    for (std::size_t i = 0, count = ShownCount(); i < count; ++i) {
        const TextLayout::Place& place = worked.Layout.Places[i];
        if (!place.IsPicture)
            continue;
        // Looked up once, so that a missing sprite is one error and not one in every frame.
        const auto [entry, isNew] = worked.Pictures.try_emplace(i);
        Ref<Sprite>& sprite = entry->second;
        if (isNew)
            sprite = PictureOf(worked.Characters[i]);
        if (!sprite)
            continue;
        const Vec2 centre = origin + place.Pen + Vec2(place.Advance / 2, place.Size * TextLayout::k_LineMiddle);
        const float side = place.Size * TextLayout::k_PictureSize;
        // The longer side fills the square and the other keeps its proportion: with a side of 24,
        // a sprite of 64 by 32 gets a half size of 12 by 6.
        const Vec2 half = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) * side / 2.0f;
        list.AddPicture({centre - half, centre + half}, *sprite, Color().WithAlpha(GetColor().A));
    }
}

Ref<Sprite> Label::PictureOf(const RichCharacter& character) const {
    Content& content = Content::Get();
    // An ordinary character drawn as a picture is an emoji, loaded under its own UTF-8 text. A
    // sprite tag looks in the sheet it names, then in the label's, then in the default one.
    if (character.Code != RichCharacter::k_Sprite) {
        std::string name = "emoji:";
        AppendUtf8(name, character.Code);
        return content.Load<Sprite>(name);
    }
    if (!character.SpriteSheetName.empty())
        return content.Load<SpriteSheet>(character.SpriteSheetName)->At(character.SpriteIndex);
    return (m_Sheet ? m_Sheet : content.Load<SpriteSheet>(SpriteSheet::k_DefaultName))->At(character.SpriteIndex);
}

} // namespace Engine
