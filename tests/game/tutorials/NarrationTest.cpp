#include "GuideTest.h"

using namespace Tovak;
using Playtest::IsTextVisible;
using testing::ElementsAre;

namespace {

class NarrationTest : public Testing::GuideTest {
protected:
    NarrationTest() { EnterTown(); }

    void Narrate(std::vector<std::string> lines, std::function<void()> onEnd) {
        TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, std::move(lines),
                                                         NarratorEmotion::HAPPY, {Pointer(), std::move(onEnd)});
    }

    void ReadAndTap(std::string_view line) {
        Game().Wait(1);
        EXPECT_TRUE(IsTextVisible(line)) << line;
        TapAnywhere();
    }
};

TEST_F(NarrationTest, APressCompletesTheTypingLineAndTheNextMovesOn) {
    int ends = 0;
    Narrate({"A first line, long enough to be still typing when the player presses.", "Second"}, [&] { ++ends; });
    Game().Wait(0.3);
    TapAnywhere();
    EXPECT_TRUE(IsTextVisible("A first line"));
    TapAnywhere();
    ReadAndTap("Second");
    TapAnywhere();
    EXPECT_FALSE(IsNarrating());
    EXPECT_EQ(ends, 1);
}

TEST_F(NarrationTest, RequestsWaitTheirTurnAndEachIsCalledBack) {
    std::vector<std::string> ended;
    Narrate({"One"}, [&] {
        ended.emplace_back("one");
        Narrate({"Three"}, [&] { ended.emplace_back("three"); });
    });
    Narrate({}, [&] { ended.emplace_back("empty"); });
    Narrate({"Two"}, [&] { ended.emplace_back("two"); });
    for (const char* line : {"One", "Two", "Three"})
        ReadAndTap(line);
    EXPECT_THAT(ended, ElementsAre("one", "empty", "two", "three"));
    EXPECT_FALSE(IsNarrating());
}

TEST_F(NarrationTest, OnlyLinesWhoseKeysHaveATranslationAreReplaced) {
    std::vector<std::string> lines = {"first", "second", "third"};
    TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, lines, {"Stationmaster", "a_Nothing"},
                                                     NarratorEmotion::SAD, {});
    EXPECT_THAT(lines, ElementsAre("Stationmaster", "second", "third"));
}

} // namespace
