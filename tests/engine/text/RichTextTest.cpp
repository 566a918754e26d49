/*
 * Tests the parser that turns markup into a list of characters, each with its own tint, size and
 * sprite, and PlainTextOf, which gives the text without its tags.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RichText, ReadsBackWithoutTagsAndKeepsWhatIsNoTag) {
    // Tags that are unknown, unfinished or hold a bad value stay as text, while a stray closing
    // tag vanishes. A cut-off UTF-8 sequence and a stray byte become one U+FFFD each.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Lvl. 3 <br>required", "Lvl. 3 \nrequired"},
        {"<color=green><sprite=0>25</color> > <b>30</b>", "25 > 30"},
        {"<sprite=\"VaultIcons\" index=2>+5m", "+5m"},
        {"1 < 2 <size=80%>Привет 駅 역 🚂</size>", "1 < 2 Привет 駅 역 🚂"},
        {"</color></size>x", "x"},
        {"<color=plaid><size=nan><sprite=x><wave><br", "<color=plaid><size=nan><sprite=x><wave><br"},
        {"a\xE3\x81z\x80", "a\uFFFDz\uFFFD"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(PlainTextOf(markup), plain);
}

TEST(RichText, TagsNestAndEnd) {
    const auto text = ParseRichText("<color=#ff0000>a<color=#0000ff>b</color>c</color>d<sprite=\"Icons\" index=3>");
    // Four letters and the sprite, which takes a place of its own.
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].Tint, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text[2].Tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text[3].Tint);
    EXPECT_EQ(text[4].SpriteSheetName, "Icons");
    EXPECT_EQ(text[4].SpriteIndex, 3);
}

TEST(RichText, SizesAreRelativeAddedOrAbsolute) {
    const std::pair<std::string, float> cases[] = {{"75%", 30}, {"+4", 44}, {"-4", 36}, {"64", 64}, {"0.9", 36}};
    for (const auto& [size, expected] : cases) {
        const RichCharacter character = ParseRichText("<size=" + size + ">x").at(0);
        // At size 40 a bare 0.9 is a factor and gives 36, while a bare 64 is the size itself.
        EXPECT_FLOAT_EQ(40 * character.Scale + character.ExtraSize, expected) << size;
    }
}

} // namespace
} // namespace Engine
