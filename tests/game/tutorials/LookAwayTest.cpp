#include "GuideTest.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/MapInputManager.h"
#include "game/tutorials/WayBack.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "playtest/Driver.h"
#include "playtest/GrownTown.h"
#include "support/Newcomer.h"

using namespace Tovak;
using namespace Testing::Newcomer;

namespace {

constexpr double k_FollowSeconds = 90;
// The way back is shown within this long of the finger's lifting.
constexpr double k_WayBackSeconds = 2;

Vec2 WindowPixels() {
    return Vec2(Screen::Get().WindowPixels());
}

Vec3 MapCentre() {
    return GameManager::Instance()->GetManager<MapInputManager>()->TrackingTransform()->Position();
}

// Drags the town a long way, in one of four directions, from spots of the town that no sign is likely to stand on.
// The era's town, grown as the playtest's "grow" grows it, after the restart that this takes.
void EnterGrownTown(Playtest::Driver& game, int era) {
    const auto isLoaded = [&] { return Playtest::LoadedEra() == era; };
    ASSERT_TRUE(game.WaitUntil(isLoaded, 10));
    Playtest::GrowTown();
    game.Restart();
    ASSERT_TRUE(game.WaitUntil(isLoaded, 10));
}

void LookAway(Playtest::Driver& game, int direction) {
    constexpr Vec2 k_Ways[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Vec2 way = k_Ways[direction % 4];
    const Vec2 size = WindowPixels();
    for (const float height : {0.45f, 0.6f, 0.5f}) {
        const Vec2 from = size * Vec2(0.5f - way.x * 0.3f, height - way.y * 0.2f);
        game.Drag(from, from + size * way * Vec2(0.6f, 0.4f));
    }
}

struct Glance {
    int Step;
    Platform::PixelSize Size;
};

std::string NameOf(const Glance& glance) {
    return fmt::format("Step{}At{}x{}", glance.Step, glance.Size.Width, glance.Size.Height);
}

void PrintTo(const Glance& glance, std::ostream* out) {
    *out << NameOf(glance);
}

std::vector<Glance> EveryStepAtEverySize() {
    std::vector<Glance> glances;
    for (const Platform::PixelSize size : {Platform::PixelSize{540, 960}, {1080, 2400}, {1280, 720}})
        for (int step = 1; step <= 11; ++step)
            glances.push_back({step, size});
    return glances;
}

class LookAwayTest : public testing::TestWithParam<Glance> {};

// At any step, a drag of the town that takes what the hand points at out of sight leaves something to tap within two
// seconds, and following it leads on to the end of the onboarding.
TEST_P(LookAwayTest, TheGuideLeadsBackWhereverTheTownWasDragged) {
    const Glance& glance = GetParam();
    Playtest::Driver game({.Size = glance.Size});
    ASSERT_TRUE(FollowUntil(
        game, [&] { return ActiveStep() >= glance.Step && Playtest::HintPixel(); }, k_FollowSeconds))
        << "never came to step " << glance.Step;
    const int step = ActiveStep();
    // Where a panel keeps the town still, the drags are taps on nothing, which must not lose the guide either.
    LookAway(game, glance.Step + glance.Size.Width);

    EXPECT_TRUE(game.WaitUntil([] { return Playtest::HintPixel() || IsNarrating(); }, k_WayBackSeconds))
        << "nothing to tap at step " << step << " after the town was dragged";
    ASSERT_TRUE(FollowUntil(
        game, [&] { return ActiveStep() > step || IsOnboarded(); }, k_FollowSeconds))
        << "stuck at step " << ActiveStep();
    EXPECT_TRUE(FollowUntil(game, IsOnboarded, 3 * k_FollowSeconds)) << "stuck at step " << ActiveStep();
    EXPECT_EQ(game.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Glances, LookAwayTest, testing::ValuesIn(EveryStepAtEverySize()),
                         [](const testing::TestParamInfo<Glance>& info) { return NameOf(info.param); });

// The newcomer who found the first passengers' bubble at rest at the left edge of the screen, mostly off it, and was
// shown nothing more for good.
TEST(LookAway, TheFirstPassengersBubbleDraggedToTheEdgeIsLedBackTo) {
    Playtest::Driver game({.Seed = 1});
    ASSERT_TRUE(FollowUntil(game, [&] { return game.SecondsPlayed() >= 10.7; }, 20));
    game.Drag({470, 214}, {190, 270});
    EXPECT_TRUE(FollowUntil(game, HasEarned, k_FollowSeconds)) << "no coins; stuck at step " << ActiveStep();
    EXPECT_TRUE(FollowUntil(game, IsOnboarded, 3 * k_FollowSeconds)) << "stuck at step " << ActiveStep();
}

// The arrow waits for a calm moment: never while a finger is down, and it moves the camera only when it is tapped.
TEST(LookAway, TheArrowWaitsForTheFingerAndMovesTheCameraOnlyWhenTapped) {
    Playtest::Driver game({.Seed = 1});
    ASSERT_TRUE(FollowUntil(game, [&] { return game.SecondsPlayed() >= 10.7; }, 20));
    // Far enough that nothing of the first passengers' bubble is left on the screen: a bubble of which any part is
    // there shows whole at the edge, where the hand points at it.
    game.Drag({470, 214}, {90, 270});
    const Ref<WayBack> wayBack = GameManager::Instance()->GetManager<TutorialManager>()->WayBack();
    ASSERT_TRUE(FollowUntil(game, [&] { return wayBack->ArrowPoint().has_value(); }, k_FollowSeconds));
    const Vec3 lost = MapCentre();
    game.Wait(3);
    EXPECT_EQ(MapCentre(), lost) << "the camera moved by itself";

    // A finger that is down on the town puts the arrow away, and moves nothing; once it lifts, the arrow is back.
    const Vec2 town = Screen::Get().Size() * Vec2(0.5f, 0.45f);
    Input::Get().Queue({PointerEvent::Kind::Down, 0, town});
    game.Step(45);
    EXPECT_FALSE(wayBack->ArrowPoint()) << "the arrow shows under a finger";
    EXPECT_EQ(MapCentre(), lost);
    Input::Get().Queue({PointerEvent::Kind::Up, 0, town});
    ASSERT_TRUE(game.WaitUntil([&] { return wayBack->ArrowPoint().has_value(); }, k_WayBackSeconds));

    const std::optional<Vec2> hint = Playtest::HintPixel();
    ASSERT_TRUE(hint);
    EXPECT_LT(glm::distance(Screen::Get().ToPixel(*wayBack->ArrowPoint()), *hint), 1);
    game.Tap(*hint);
    EXPECT_TRUE(game.WaitUntil(
        [] { return GameManager::Instance()->GetManager<TutorialManager>()->HandPoint().has_value(); }, 3))
        << "the hand did not come back";
}

// The wheat field's lesson begins while the upgrades lie over the town: the step that points at the field leaves the
// camera where it is until they are closed, and then brings the field into view, where the hand shows.
TEST(LookAway, AStepThatPointsIntoTheTownMovesTheCameraOnlyOnceThePanelIsClosed) {
    Playtest::Driver game({});
    EnterGrownTown(game, 1);
    for (int drag = 0; drag < 3; ++drag)
        game.Drag({100, 300}, {500, 800});
    game.Wait(2);
    game.Tap("Upgrades");
    game.Wait(1.5);
    for (const Ref<GoodsZoneV2>& field : Scenes::Get().FindAll<GoodsZoneV2>())
        if (field->ItemToGrow() == Item::Type::Wheat)
            field->SkipCooldown();
    TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::GoodsZoneTutorial);
    const Vec3 before = MapCentre();
    ASSERT_TRUE(game.WaitUntil(IsNarrating, 5));
    while (IsNarrating()) {
        game.Tap(Vec2(270, 400));
        game.Wait(0.5);
    }
    game.Wait(3);
    EXPECT_EQ(MapCentre(), before) << "the camera moved under the upgrades";
    EXPECT_FALSE(Playtest::HintPixel());

    game.Tap("Close");
    EXPECT_TRUE(game.WaitUntil([] { return TovakSDK::Tutorial->Context()->Hint().has_value(); }, 3))
        << "the hand did not show on the field";
    EXPECT_NE(MapCentre(), before);
    EXPECT_EQ(game.ErrorCount(), 0);
}

// The cards' lesson points at the first card, and the player scrolls the list until it is out of sight: once the finger
// lifts, the list brings the card back into view, where the hand shows again and opens it.
TEST(LookAway, AButtonScrolledOutOfItsListComesBackIntoView) {
    Playtest::Driver game({});
    EnterGrownTown(game, 1);
    TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstChestGiven);
    TovakSDK::Currency->IncrementCurrencyCountBy(GachaManager::UpgradeCurrency(), 1000);
    TovakSDK::Gacha->AddCardFragments(GachaCard::Automator_Zone1, 20);
    TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::GachaUpgradeTutorial);
    ASSERT_TRUE(game.WaitUntil([] { return Playtest::HintPixel().has_value(); }, 10));
    game.Tap(*Playtest::HintPixel());
    ASSERT_TRUE(game.WaitUntil([] { return Playtest::HintPixel().has_value(); }, 10)) << "no hand on the first card";
    const Vec2 card = *Playtest::HintPixel();

    const Vec2 size = WindowPixels();
    for (int drag = 0; drag < 3; ++drag)
        game.Drag(size * Vec2(0.5f, 0.8f), size * Vec2(0.5f, 0.15f));
    ASSERT_TRUE(game.WaitUntil([] { return Playtest::HintPixel().has_value(); }, k_WayBackSeconds))
        << "the first card stays out of sight";
    EXPECT_NE(*Playtest::HintPixel(), card) << "the list did not move";
    game.Tap(*Playtest::HintPixel());
    EXPECT_TRUE(game.WaitUntil([] { return Playtest::IsTextVisible("Upgrade") && Playtest::HintPixel(); }, 3))
        << "the card did not open";
    EXPECT_EQ(game.ErrorCount(), 0);
}

struct Town {
    int Era;
    Platform::PixelSize Size;
};

void PrintTo(const Town& town, std::ostream* out) {
    *out << "Era" << town.Era << "At" << town.Size.Width << "x" << town.Size.Height;
}

class LookAwayInTownTest : public testing::TestWithParam<Town> {};

// A feature's lesson leads to a zone of a grown town of a later era (the first era's onboarding is above); the town is
// dragged away before the hand has been followed, and the way back brings the camera to the zone, where the hand shows
// again.
TEST_P(LookAwayInTownTest, TheWayBackLeadsAFeaturesLessonBackToItsZone) {
    const Town& town = GetParam();
    Playtest::Driver game({.Size = town.Size, .Era = town.Era});
    EnterGrownTown(game, town.Era);
    TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::ManagerAutomationTutorial);
    const auto isPointingIntoTheTown = [] { return TovakSDK::Tutorial->Context()->Hint().has_value(); };
    ASSERT_TRUE(FollowUntil(game, isPointingIntoTheTown, k_FollowSeconds)) << "the lesson never pointed";
    const std::optional<Vec2> hand = Playtest::HintPixel();

    LookAway(game, town.Era);
    const Ref<WayBack> wayBack = GameManager::Instance()->GetManager<TutorialManager>()->WayBack();
    ASSERT_TRUE(game.WaitUntil([&] { return wayBack->ArrowPoint().has_value(); }, k_WayBackSeconds)) << "no way back";
    EXPECT_FALSE(isPointingIntoTheTown());
    EXPECT_EQ(Playtest::HintPixel(), Screen::Get().ToPixel(*wayBack->ArrowPoint()));

    game.Tap(*Playtest::HintPixel());
    ASSERT_TRUE(game.WaitUntil(isPointingIntoTheTown, 3)) << "the hand did not come back";
    EXPECT_FALSE(wayBack->ArrowPoint());
    EXPECT_TRUE(hand);
    EXPECT_EQ(game.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Eras, LookAwayInTownTest,
                         testing::Values(Town{2, {540, 960}}, Town{3, {540, 960}}, Town{3, {1280, 720}},
                                         Town{6, {1080, 2400}}, Town{6, {1280, 720}}),
                         [](const testing::TestParamInfo<Town>& info) {
                             return fmt::format("Era{}At{}x{}", info.param.Era, info.param.Size.Width,
                                                info.param.Size.Height);
                         });

} // namespace
