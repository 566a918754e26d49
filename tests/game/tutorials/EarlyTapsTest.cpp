#include "GuideTest.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "playtest/Driver.h"
#include "support/Newcomer.h"

using namespace Tovak;
using namespace Testing::Newcomer;

namespace {

constexpr double k_FollowSeconds = 60;
// A purchase or an unlocking puts the hand away, and it comes back after a few seconds.
constexpr double k_HandReturnSeconds = 5;
// The hand lies a little below what it points at, and world targets answer at their middle.
constexpr float k_HandReach = 60;

Vec2 TargetPixel(const char* name) {
    return Playtest::FindTarget(name).Pixel;
}

// Panels and the narrator's box take a moment to come and go.
void TapWhenThere(Playtest::Driver& game, const char* name) {
    const auto isThere = [name] {
        return std::ranges::any_of(Playtest::ReachableTargets(),
                                   [name](const auto& target) { return target.Name == name && target.IsEnabled; });
    };
    if (game.WaitUntil(isThere, 3))
        game.Tap(TargetPixel(name));
}

// What is left after the fares have added up and bought an offer of the upgrades: less than any level costs.
void SpendTheCoins(Playtest::Driver&) {
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 0.5);
}

// Moves that a player makes at the wrong moment: as a step is scheduled and before it is built, during its camera
// shot, or on what a later step will ask for.
struct EarlyTaps {
    const char* Name;
    int Step; // the moves come as soon as this step is the active one
    std::function<void(Playtest::Driver&)> Moves;
};

void PrintTo(const EarlyTaps& taps, std::ostream* out) {
    *out << taps.Name;
}

const EarlyTaps k_EarlyTaps[] = {
    {"BuildBeforeTheHand", 1, [](Playtest::Driver& game) { game.Tap("Build"); }},
    {"GroundAndBuildingDuringTheStationShot", 2,
     [](Playtest::Driver& game) {
         game.Wait(0.7);
         game.Tap(TargetPixel("Grounds"));
         game.Wait(0.7);
         game.Tap(TargetPixel("Building"));
     }},
    {"BuildingAndPropDuringTheStationShot", 2,
     [](Playtest::Driver& game) {
         game.Wait(0.3);
         game.Tap(TargetPixel("Building"));
         game.Wait(0.3);
         game.Tap(TargetPixel("Grounds"));
     }},
    {"UpgradesOpenedBeforeTheyAreAskedFor", 4, [](Playtest::Driver& game) { TapWhenThere(game, "Button"); }},
    {"UpgradesClosedBeforeTheOffer", 5, [](Playtest::Driver& game) { TapWhenThere(game, "Close"); }},
    {"ZonePanelOpenedBeforeTheCoins", 7, [](Playtest::Driver& game) { TapWhenThere(game, "Building"); }},
    {"ZonePanelOpenedBeforeItIsAskedFor", 8, [](Playtest::Driver& game) { TapWhenThere(game, "Building"); }},
    {"ZonePanelClosedBeforeTheHold", 9, [](Playtest::Driver& game) { TapWhenThere(game, "Close"); }},
    {"ZonePanelClosedBeforeTheLastUpgrade", 11, [](Playtest::Driver& game) { TapWhenThere(game, "Close"); }},
    {"UpgradesOpenedDuringTheFirstPassengers", 6, [](Playtest::Driver& game) { TapWhenThere(game, "Button"); }},
    {"CoinsSpentBeforeTheHold", 9, SpendTheCoins},
    {"CoinsSpentBeforeTheLastUpgrade", 11, SpendTheCoins},
};

class EarlyTapsTest : public testing::TestWithParam<EarlyTaps> {};

// Each step then ends at once, or shows a hand that a finger can reach and that leads on: following the hand alone gets
// past it, and to the end of the onboarding.
TEST_P(EarlyTapsTest, TheHandStillLeadsOnFromWhateverWasTapped) {
    const EarlyTaps& taps = GetParam();
    Playtest::Driver game({});
    ASSERT_TRUE(FollowUntil(game, [&] { return ActiveStep() == taps.Step; }, k_FollowSeconds));
    taps.Moves(game);
    ASSERT_TRUE(FollowUntil(
        game, [&] { return ActiveStep() > taps.Step; }, k_FollowSeconds))
        << "stuck at step " << ActiveStep();
    EXPECT_TRUE(FollowUntil(
        game, [] { return TovakSDK::Onboarding->IsOnboardingComplete(); }, 3 * k_FollowSeconds))
        << "stuck at step " << ActiveStep();
    EXPECT_EQ(game.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, EarlyTapsTest, testing::ValuesIn(k_EarlyTaps),
                         [](const testing::TestParamInfo<EarlyTaps>& info) { return info.param.Name; });

// The zone opens early and the player taps about the town during the shot onto the station: the hand must still wait
// for the camera and then lie on the station's build prop, and a tap there builds the station.
TEST(EarlyTaps, TheStationsHandLiesOnItsPropAfterTheShot) {
    Playtest::Driver game({.Seed = 11});
    ASSERT_TRUE(FollowUntil(game, [] { return ActiveStep() == 1; }, k_FollowSeconds));
    game.Tap("Build");
    ASSERT_TRUE(FollowUntil(game, [] { return ActiveStep() == 2; }, k_FollowSeconds));
    game.Wait(0.7);
    game.Tap(TargetPixel("Grounds"));
    game.Wait(0.7);
    game.Tap(TargetPixel("Building"));
    game.Wait(k_HandReturnSeconds);

    const std::optional<Vec2> hint = Playtest::HintPixel();
    ASSERT_TRUE(hint);
    EXPECT_LT(glm::distance(*hint, TargetPixel("build-prop")), k_HandReach);
    game.Tap(*hint);
    EXPECT_TRUE(game.WaitUntil([] { return ActiveStep() > 2; }, 10)) << "the tap where the hand points did nothing";
}

} // namespace
