#include "engine/ui/SignPlacement.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::Vec2;

// A phone's screen with a bar at the top and the bottom, and a rail button on each side.
const Rect k_Screen{{0, 0}, {1080, 1920}};
const Rect k_TopBar{{0, 1760}, {1080, 1920}};
const Rect k_BottomBar{{0, 0}, {1080, 200}};
const Rect k_LeftRail{{0, 1400}, {160, 1600}};
const Rect k_RightRail{{920, 1000}, {1080, 1200}};
const Rect k_Hud[] = {k_TopBar, k_BottomBar, k_LeftRail, k_RightRail};

struct Case {
    const char* Name;
    Rect Box;
    std::optional<Vec2> Move;
};

// Each move takes the box 1 unit past the edge it clears.
const Case k_Cases[] = {
    {"NothingInTheWay", {{400, 800}, {600, 900}}, Vec2(0)},
    {"UnderTheTopBarGoesDown", {{400, 1800}, {600, 1880}}, Vec2(0, -121)},
    {"CutByTheBottomBarGoesUp", {{400, 150}, {600, 250}}, Vec2(0, 51)},
    {"UnderARailGoesTheShortWay", {{100, 1450}, {300, 1550}}, Vec2(61, 0)},
    {"UnderTheRightRailGoesLeft", {{940, 1050}, {1060, 1150}}, Vec2(-141, 0)},
    {"WhereTheBarMeetsTheRailGoesRoundTheCorner", {{60, 1560}, {180, 1800}}, Vec2(101, -41)},
    {"TooTallForTheRoomBetweenTheBarsStays", {{300, 100}, {700, 1800}}, std::nullopt},
};

class MoveClearTest : public testing::TestWithParam<Case> {};

TEST_P(MoveClearTest, TakesTheBoxOffTheHudByTheShortestMove) {
    const Case& given = GetParam();
    const std::optional<Vec2> move = Engine::MoveClear(given.Box, k_Hud, k_Screen);
    ASSERT_EQ(move.has_value(), given.Move.has_value());
    if (move) {
        EXPECT_FLOAT_EQ(move->x, given.Move->x);
        EXPECT_FLOAT_EQ(move->y, given.Move->y);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MoveClearTest, testing::ValuesIn(k_Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// A move never takes the middle of the box off the screen, though that would be shorter; of two moves equally long,
// the one towards the middle of the screen wins.
TEST(MoveClear, KeepsTheBoxOnTheScreenAndGoesTowardsItsMiddle) {
    const Rect button{{0, 50}, {1080, 300}};
    const std::optional<Vec2> up = Engine::MoveClear({{400, -50}, {600, 100}}, std::span(&button, 1), k_Screen);
    ASSERT_TRUE(up);
    EXPECT_EQ(*up, Vec2(0, 351));

    const Rect popup{{400, 900}, {680, 1100}};
    const std::optional<Vec2> down = Engine::MoveClear({{490, 950}, {590, 1050}}, std::span(&popup, 1), k_Screen);
    ASSERT_TRUE(down);
    EXPECT_EQ(*down, Vec2(0, -151));
}

} // namespace
