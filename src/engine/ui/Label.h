#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <map>

namespace Engine {

class Sprite;
class SpriteSheet;

// Rich text in a rectangle. Setting a text only stores it; it is laid out when it is drawn or measured.
class Label : public Graphic {
public:
    Label() { JoinFamily(UiFamily::Label); }

    // What is shown, and the same as a reader sees it: without tags and sprites.
    const std::string& Text() const;
    std::string PlainText() const { return PlainTextOf(Text()); }

    // A text is shown as it stands. A key, which is what content writes, is shown translated and follows the language.
    void SetText(std::string_view text) { Show(text, false); }
    void SetKey(std::string_view key) { Show(key, true); }
    bool ShowsKey() const { return m_ShowsKey; }
    const std::string& Untranslated() const { return m_Text; }

    float FontSize() const { return m_Format.Size; }
    void SetFontSize(float size);
    void SetFont(Ref<Font> font);
    void SetAlign(TextAlign align);
    void SetOutlineColor(const Color& color) { m_OutlineColor = color; }

    // Where `<sprite=N>` looks; the default sheet when empty.
    void SetSpriteSheet(Ref<SpriteSheet> sheet);

    // Shows only the first characters, each where it stands in the whole text. A sprite counts as one.
    static constexpr int k_AllCharacters = std::numeric_limits<int>::max();
    int CharacterCount() const;
    int VisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(int count) { m_VisibleCharacters = count; }

    // True when the text does not fit its rectangle even after shrinking.
    bool Overflows() const;
    const TextLayout& LayoutIn(Vec2 box) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list, const Rect& area) const override;

protected:
    void DescribeLook(Fields& fields) override;

private:
    friend class Translation;

    enum class Pass { Shadow, Outline, Face };

    // What has been worked out from the text and its format so far.
    struct Worked {
        int FontRevision = 0;
        std::vector<RichCharacter> Characters;
        std::optional<float> Width;
        std::optional<Vec2> WidthAndHeight;
        std::optional<Vec2> Box;
        TextLayout Layout;
        std::map<std::size_t, Ref<Sprite>> Pictures;
    };

    void Show(std::string_view text, bool isKey);
    void Invalidate();
    Worked& Work() const;
    void DrawGlyphs(DrawList& list, Vec2 origin, Pass pass) const;
    void DrawPictures(DrawList& list, Vec2 origin) const;
    Ref<Sprite> PictureOf(const RichCharacter& character) const;
    std::size_t ShownCount() const;

    std::string m_Text;
    bool m_ShowsKey = true;
    TextFormat m_Format;
    Ref<SpriteSheet> m_Sheet;
    float m_Outline = 0;
    Color m_OutlineColor{0, 0, 0, 1};
    float m_Shadow = 0;
    std::optional<Color> m_ShadowColor;
    int m_VisibleCharacters = k_AllCharacters;
    mutable std::optional<std::string> m_Translated;
    mutable std::optional<Worked> m_Worked;
};

} // namespace Engine
