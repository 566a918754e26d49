#include "engine/ui/SignPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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

// The search as it was first written: every pair of edges near the box, sorted by length and then by the distance to
// the middle of the screen, the first in the order offered among equals, and tried in that order.
std::optional<Vec2> EveryMoveInOrder(const Rect& box, std::span<const Rect> inTheWay, const Rect& screen) {
    const auto isFree = [&](const Rect& moved) {
        return std::ranges::none_of(inTheWay, [&](const Rect& rect) { return moved.Shares(rect); });
    };
    if (isFree(box))
        return Vec2(0);
    const Vec2 toMiddle = screen.Center() - box.Center();
    for (const float reach : {1.0f, 3.0f, 1e6f}) {
        const Rect near = box.Grown(box.Size() * reach);
        std::vector<float> across{0};
        std::vector<float> along{0};
        for (const Rect& rect : inTheWay) {
            if (!near.Shares(rect))
                continue;
            across.insert(across.end(), {rect.Max.x - box.Min.x + 1, rect.Min.x - box.Max.x - 1});
            along.insert(along.end(), {rect.Max.y - box.Min.y + 1, rect.Min.y - box.Max.y - 1});
        }
        std::vector<Vec2> moves;
        for (const float x : across)
            for (const float y : along)
                moves.emplace_back(x, y);
        std::ranges::stable_sort(moves, {},
                                 [&](Vec2 move) { return std::pair(glm::length(move), glm::length(toMiddle - move)); });
        for (const Vec2& move : moves) {
            const Rect moved = box.Moved(move);
            if (screen.Contains(moved.Center()) && isFree(moved))
                return move;
        }
    }
    return std::nullopt;
}

// Boxes among many rectangles, in rows and columns as a HUD and a panel's buttons stand and scattered, some of which
// leave no room: the search finds the very move that trying every pair in order finds, or none when that finds none.
TEST(MoveClear, FindsTheMoveThatTryingEveryPairInOrderFinds) {
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    int moved = 0;
    int stayed = 0;
    for (int round = 0; round < 1500; ++round) {
        std::vector<Rect> inTheWay{k_Hud, std::end(k_Hud)};
        const int count = static_cast<int>(between(0, round % 3 == 0 ? 80 : 12));
        for (int i = 0; i < count; ++i) {
            // Whole numbers as often as not, as laid-out buttons have, so that edges and lengths are often equal.
            Vec2 low{between(0, 1000), between(0, 1850)};
            Vec2 size{between(20, round % 5 == 0 ? 900 : 260), between(20, 260)};
            if (i % 2 == 0) {
                low = glm::round(low / 20.0f) * 20.0f;
                size = glm::round(size / 20.0f) * 20.0f + 20.0f;
            }
            inTheWay.push_back({low, low + size});
        }
        const Vec2 low = glm::round(Vec2{between(-100, 1080), between(-100, 1920)});
        const Rect box{low, low + glm::round(Vec2{between(40, 400), between(40, 300)})};
        const std::optional<Vec2> expected = EveryMoveInOrder(box, inTheWay, k_Screen);
        const std::optional<Vec2> found = Engine::MoveClear(box, inTheWay, k_Screen);
        ASSERT_EQ(found.has_value(), expected.has_value()) << "round " << round;
        if (expected) {
            ASSERT_EQ(*found, *expected) << "round " << round;
            ++(*expected == Vec2(0) ? stayed : moved);
        }
    }
    // The cases reach every outcome.
    EXPECT_GT(moved, 250);
    EXPECT_GT(stayed, 50);
}

} // namespace
