/*
 * Tests how rich text is laid out in a box: where lines break, when the size shrinks, how lines
 * align and which font supplies a character. Fit parses markup and lays it out; Lines turns the
 * resulting pen positions back into text that can be compared. The expected sizes rest on the
 * default TextFormat, which starts at 40 and shrinks no further than 20.
 */
#include "engine/text/TextLayout.h"

#include "engine/content/Content.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

class TextLayoutTest : public Testing::TestWorld {
protected:
    static TextLayout Fit(std::string_view markup, Vec2 box, const TextFormat& format = {}) {
        return TextLayout::Fit(ParseRichText(markup), format, box);
    }

    // The text with a bar where each new line starts.
    static std::string Lines(std::string_view text, float width) {
        // Without shrinking, the width alone decides the breaks. Places are matched to code points
        // by index, so the text must hold no tags.
        const TextLayout layout = Fit(text, {width, 1000}, {.Shrinks = false});
        const std::u32string codes = DecodeUtf8(text);
        std::string marked;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (i > 0 && layout.Places[i].Pen.y != layout.Places[i - 1].Pen.y)
                marked += '|';
            AppendUtf8(marked, codes[i]);
        }
        return marked;
    }
};

TEST_F(TextLayoutTest, BreaksLinesAsEachScriptDoes) {
    EXPECT_EQ(Lines("Build the station", 260), "Build the |station");
    EXPECT_EQ(Lines("기차역을 건설하세요", 260), "기차역을 |건설하세요");
    EXPECT_EQ(Lines("駅を建設しよう", 170), "駅を建設|しよう");
    // Four characters would fit, but the full stop may not begin a line, so the one before it
    // moves down too.
    EXPECT_EQ(Lines("駅を建設。次へ", 170), "駅を建|設。次へ");
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutAWordAndReportsWhatStillDoesNotFit) {
    const TextLayout shrunk = Fit("Bahnhofsvorsteher", {300, 200});
    EXPECT_FALSE(shrunk.Overflows);
    EXPECT_EQ(shrunk.LineCount, 1);
    // Shrinking must stop about where the word fits, not far below.
    EXPECT_NEAR(shrunk.Extent.x, 296, 5);

    const TextLayout cramped = Fit("Bahnhofsvorsteher", {100, 200});
    EXPECT_TRUE(cramped.Overflows);
    EXPECT_EQ(cramped.FontSize, 20);
    EXPECT_FALSE(Fit("", {0, 0}).Overflows);
}

TEST_F(TextLayoutTest, AlignsWithoutTrailingBlanksAndFitsItsOwnMeasure) {
    const TextLayout::Place last = Fit("Go   ", {300, 100}, {.Align = TextAlign::Right}).Places[1];
    EXPECT_NEAR(last.Pen.x + last.Advance, 300, 0.01);

    const std::string_view text = "Two<br><size=150%>big lines <sprite=0>";
    // The box is just the measured size, so a rounding loss would show as a smaller font or
    // another line.
    const TextLayout layout = Fit(text, TextLayout::Measure(ParseRichText(text), {}, 1000));
    EXPECT_EQ(layout.FontSize, 40);
    EXPECT_EQ(layout.LineCount, 2);
}

TEST_F(TextLayoutTest, FallbacksCanBeAddedLaterAndMayFormACircle) {
    AddFile("ui/fonts/latin.yaml", "{family: Comfortaa, style: Bold}");
    const Ref<Font> latin = Content::Get().Load<Font>("latin");
    const Ref<Font> japanese = Content::Get().Load<Font>("japanese");
    // This miss must not stick once a fallback is added.
    EXPECT_FALSE(latin->Find(U'駅').Source);

    latin->AddFallback(japanese);
    japanese->AddFallback(latin);
    EXPECT_EQ(latin->Find(U'駅').Source, japanese);
    EXPECT_EQ(japanese->Find(U'Ж').Source, latin);
    // Neither font has it, and the search must end although the two point at each other.
    EXPECT_FALSE(latin->Find(U'역').Source);
}

TEST_F(TextLayoutTest, AMissingFontIsOneErrorAndItsFallbackStandsIn) {
    AddFile("ui/fonts/absent.yaml", "{family: No Such Face, style: Bold, fallbacks: [default]}");
    const Testing::ExpectedError error("\"No Such Face Bold\" is not installed");
    EXPECT_GT(Fit("Hello", {500, 100}, {.Typeface = Content::Get().Load<Font>("absent")}).Extent.x, 80);
    // Five letters ask for the missing face, yet it is reported once.
    EXPECT_EQ(error.Count(), 1);
}

} // namespace
} // namespace Engine
