#include "GuideTest.h"
#include "engine/core/Screen.h"
#include "playtest/Driver.h"
#include "playtest/View.h"
#include "support/Newcomer.h"

using namespace Tovak;
using namespace Testing::Newcomer;

namespace {

constexpr double k_FollowSeconds = 90;
// Within this long of the return there is something to tap.
constexpr double k_GuideSeconds = 2;

struct Absence {
    int Step;
    double Seconds;
    Platform::PixelSize Size;
};

std::string NameOf(const Absence& absence) {
    return fmt::format("Step{}Away{}sAt{}x{}", absence.Step, absence.Seconds, absence.Size.Width, absence.Size.Height);
}

void PrintTo(const Absence& absence, std::ostream* out) {
    *out << NameOf(absence);
}

std::vector<Absence> EveryStepAfterTenMinutesOrADay() {
    std::vector<Absence> absences;
    for (const Platform::PixelSize size : {Platform::PixelSize{540, 960}, {1280, 720}})
        for (const double seconds : {600.0, 86400.0})
            for (int step = 1; step <= 11; ++step)
                absences.push_back({step, seconds, size});
    return absences;
}

class TimeAwayTest : public testing::TestWithParam<Absence> {};

// A newcomer who leaves the game at any step and comes back ten minutes or a day later finds the welcome back over the
// town. The guide leads on from there, through the welcome back, to the end of the onboarding.
TEST_P(TimeAwayTest, TheGuideLeadsOnAfterATimeAway) {
    const Absence& absence = GetParam();
    Playtest::Driver game({.Size = absence.Size});
    ASSERT_TRUE(FollowUntil(
        game, [&] { return ActiveStep() >= absence.Step && Playtest::HintPixel(); }, k_FollowSeconds))
        << "never came to step " << absence.Step;
    const int step = ActiveStep();
    game.Away(absence.Seconds);

    EXPECT_TRUE(game.WaitUntil([] { return Playtest::HintPixel() || IsNarrating(); }, k_GuideSeconds))
        << "nothing to tap at step " << step << " after the time away";
    EXPECT_TRUE(FollowUntil(game, IsOnboarded, 3 * k_FollowSeconds)) << "stuck at step " << ActiveStep();
    EXPECT_EQ(game.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Absences, TimeAwayTest, testing::ValuesIn(EveryStepAfterTenMinutesOrADay()),
                         [](const testing::TestParamInfo<Absence>& info) { return NameOf(info.param); });

} // namespace
