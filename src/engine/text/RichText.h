#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One character or inline sprite, with what the tags around it ask for.
struct RichCharacter {
    static constexpr char32_t k_Sprite = U'\uFFFC';

    char32_t Code = 0;
    std::optional<Color> Tint;
    bool IsBold = false;

    // Its size is the text's own times `Scale`, plus `ExtraSize`.
    float Scale = 1;
    float ExtraSize = 0;

    // An empty sheet name means the label's own sheet.
    int SpriteIndex = 0;
    std::string SpriteSheetName;
};

// Reads the tags that docs/text.md lists. Anything else between angle brackets is ordinary text.
std::vector<RichCharacter> ParseRichText(std::string_view markup);

// What a reader sees: no tags and no sprites.
std::string PlainTextOf(std::string_view markup);

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t code);

} // namespace Engine
