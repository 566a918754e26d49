#include "engine/core/Screen.h"
#include "playtest/Driver.h"
#include "playtest/GrownTown.h"
#include "playtest/View.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

using SafeArea = Testing::TestWorld;

// Pixels that the device says are covered become screen units, less what the bars around the picture already cover.
TEST_F(SafeArea, CoveredPixelsBecomeScreenUnitsBeyondTheBars) {
    struct Case {
        glm::ivec2 Window;
        glm::ivec2 CoveredPixels; // top, bottom
        float Bottom, Top;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0}, 0, 1920},
        {{540, 960}, {90, 60}, 120, 1740},
        {{1080, 2400}, {100, 60}, 60, 2300},
        // 2520 units tall in the middle of 1300 pixels: bars of 20 pixels above and below.
        {{540, 1300}, {30, 10}, 0, 2500},
        // More than all is only half the picture each way.
        {{540, 960}, {5000, 5000}, 960, 960},
    };
    for (const Case& it : cases) {
        Screen::Get().SetWindowPixels(it.Window);
        Screen::Get().SetSafeInsetPixels(it.CoveredPixels.x, it.CoveredPixels.y);
        const Rect area = Screen::Get().SafeArea();
        EXPECT_NEAR(area.Min.y, it.Bottom, 0.01) << it.Window.x << "x" << it.Window.y;
        EXPECT_NEAR(area.Max.y, it.Top, 0.01) << it.Window.x << "x" << it.Window.y;
        EXPECT_EQ(area.Min.x, 0);
        EXPECT_EQ(area.Max.x, Screen::k_Width);
    }
}

// The town's buttons keep clear of a notch and of the system bars that the device reports.
TEST(SafeAreaInTown, TheHudKeepsClearOfWhatTheDeviceCovers) {
    const auto buttonsAt = [](int top, int bottom) {
        Playtest::Options options;
        options.ExtraFiles["eras/1/onboarding.yaml"] = "Steps: []";
        options.SafeInsetTop = top;
        options.SafeInsetBottom = bottom;
        Playtest::Driver game(options);
        EXPECT_TRUE(game.WaitUntil([] { return Playtest::LoadedEra() == 1; }, 10));
        Playtest::GrowTown(); // so that the menu bar has its buttons
        game.Restart();
        EXPECT_TRUE(game.WaitUntil([] { return Playtest::LoadedEra() == 1; }, 10));
        game.Wait(3); // the menu bar slides in
        return std::pair(Playtest::FindTarget("SettingsButton").Pixel.y, Playtest::FindTarget("Map").Pixel.y);
    };
    const auto [settings, map] = buttonsAt(0, 0);
    const auto [settingsBelowNotch, mapAboveBar] = buttonsAt(90, 60);
    EXPECT_NEAR(settingsBelowNotch - settings, 90, 1);
    EXPECT_NEAR(map - mapAboveBar, 60, 1);
}

} // namespace
