/*
 * Turns marked-up UTF-8 into a flat list of characters, with the tint, weight and size in force at
 * each. The parser goes through the text once: a tag it accepts changes its state or adds a
 * character, while a refused one falls through to the decoder and shows as typed. Open colors and
 * sizes lie on two stacks, and a character copies what is on top when it is added. Plain text
 * comes from the same parse, encoded again.
 */
#include "engine/text/RichText.h"

#include "engine/content/Codec.h"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t k_Replacement = U'\uFFFD';

// A number below this in a size tag can only be meant as a factor.
constexpr float k_LeastLegibleSize = 4;

// Toned to read well on both light panels and dark outlines.
constexpr std::pair<std::string_view, std::string_view> k_NamedColors[] = {
    {"black", "#000000"},  {"blue", "#3aa0ff"}, {"green", "#4cc520"}, {"grey", "#9aa0a8"},   {"orange", "#ff9a1f"},
    {"purple", "#b565ff"}, {"red", "#ff4d45"},  {"white", "#ffffff"}, {"yellow", "#ffe135"},
};

// Needs a text that is not empty, and takes at least one byte off it, so loops that run until the
// text is empty come to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE3 is 1110 0011, so three bytes. A stray
    // continuation byte counts as 1, which no real lead has.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return k_Replacement;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not belong stays in the text and is read afresh: 0xE3 then 'A' gives
        // a replacement and an 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return k_Replacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code <= 0x10FFFF ? code : k_Replacement;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    if (isThere)
        text.remove_prefix(prefix.size());
    return isThere;
}

std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    // Stops at the first foreign character, so the end is checked to refuse "12px". It reads "inf"
    // and "nan" as floats, which the finite test drops.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Selectors, joiners and carriage returns take no room.
bool IsInvisible(char32_t code) {
    return code == U'\r' || code == U'\uFE0F' || code == U'\uFE0E' || code == U'\u200D';
}

class Parser {
public:
    std::vector<RichCharacter> Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t end = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
            // A refused tag leaves the markup untouched and just its '<' is taken, so "a < b > c"
            // comes out whole.
            if (end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1)))
                markup.remove_prefix(end + 1);
            else if (const char32_t code = TakeCharacter(markup); !IsInvisible(code))
                Add(code);
        }
        return std::move(m_Characters);
    }

private:
    struct Size {
        float Scale = 1;
        float Extra = 0;
    };

    RichCharacter& Add(char32_t code) {
        // The innermost size replaces the outer ones: 50% within 50% is still half.
        const Size size = m_Sizes.empty() ? Size() : m_Sizes.back();
        const auto tint = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back());
        return m_Characters.emplace_back(RichCharacter{code, tint, m_IsBold, size.Scale, size.Extra});
    }

    // False for an unknown tag and for a value that cannot be read. Bold is a flag, not a depth,
    // so one closing tag ends it however often it was opened.
    bool ApplyTag(std::string_view tag) {
        if (TakePrefix(tag, "color="))
            return PushColor(Unquoted(tag));
        if (TakePrefix(tag, "size="))
            return PushSize(tag);
        if (TakePrefix(tag, "sprite="))
            return AddSprite(tag);

        if (tag == "br")
            Add(U'\n');
        else if (tag == "b" || tag == "/b")
            m_IsBold = tag == "b";
        else if (tag == "/color")
            Pop(m_Colors);
        else if (tag == "/size")
            Pop(m_Sizes);
        else
            return false;
        return true;
    }

    bool PushColor(std::string_view text) {
        const auto* named = std::ranges::find(k_NamedColors, text, [](const auto& entry) { return entry.first; });
        const std::optional<Color> color = ParseColor(named != std::end(k_NamedColors) ? named->second : text);
        if (color)
            m_Colors.push_back(*color);
        return color.has_value();
    }

    // "150%" gives a scale of 1.5, "+10" adds 10 to the text's size, "2" doubles it, and "30" sets
    // it to 30 by way of a zero scale.
    bool PushSize(std::string_view text) {
        const bool isPercent = text.ends_with('%');
        // The plus has to go, as the number parser refuses it; a minus stays as part of the
        // number.
        const bool isRelative = TakePrefix(text, "+") || text.starts_with('-');
        const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - isPercent));
        if (!number)
            return false;
        if (isPercent)
            m_Sizes.push_back({*number / 100, 0});
        else if (isRelative)
            m_Sizes.push_back({1, *number});
        else
            m_Sizes.push_back(*number < k_LeastLegibleSize ? Size{*number, 0} : Size{0, *number});
        return true;
    }

    bool AddSprite(std::string_view text) {
        constexpr std::string_view k_Index = " index=";
        std::string_view sheet;
        if (const std::size_t split = text.find(k_Index); split != std::string_view::npos) {
            sheet = Unquoted(text.substr(0, split));
            text.remove_prefix(split + k_Index.size());
        }
        const std::optional<int> index = ParseNumber<int>(text);
        if (!index)
            return false;
        // Added once the index is known to be good, so a refused tag leaves no character behind.
        RichCharacter& sprite = Add(RichCharacter::k_Sprite);
        sprite.SpriteIndex = *index;
        sprite.SpriteSheetName = sheet;
        return true;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    std::vector<RichCharacter> m_Characters;
    std::vector<Color> m_Colors;
    std::vector<Size> m_Sizes;
    bool m_IsBold = false;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view markup) {
    return Parser().Parse(markup);
}

std::string PlainTextOf(std::string_view markup) {
    std::string text;
    // A U+FFFC typed in the text itself is dropped too, as it has the code of a sprite.
    for (const RichCharacter& character : ParseRichText(markup))
        if (character.Code != RichCharacter::k_Sprite)
            AppendUtf8(text, character.Code);
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty())
        codes += TakeCharacter(text);
    return codes;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr char32_t k_Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC passes the first two tests, so two bytes follow the lead: 0xE2, then 0x82 and 0xAC.
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(k_Leads[following] | code >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

} // namespace Engine
