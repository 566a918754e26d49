/*
 * Plays the piggy bank through the real game: claims fill it with PiggyJewel, a purchase in the
 * store's sheet breaks it, and the content moves to Jewel while the level goes up. PiggyBank
 * starts in a grown town of the second era with the piggy open, and NewPiggy starts where it is
 * still closed. The balances and the level are read from the managers, so most tests wait for
 * flying gems and panels before they look. The remaining fixtures check the card's place on each
 * screen size and the broken model on its own.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/services/store/piggy/PiggyUIHandler.h"
#include "game/ui/hud/MenuBar.h"
#include "playtest/GrownTown.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"
#include "support/TestWorld.h"
#include "support/TownLooks.h"

namespace Testing {
namespace {

using namespace Tovak;
using Bindings::Currency;
using Playtest::IsTextVisible;

double Balance(Currency currency) {
    return TovakSDK::Currency->GetCurrencyCount(currency);
}

void SetBalance(Currency currency, double amount) {
    TovakSDK::Currency->SetCurrencyCount(currency, amount);
}

// Looked up on each call, so a test that has killed or restarted the game reaches the manager of
// the present run.
PiggyManager& Piggy() {
    return *TovakSDK::Piggy;
}

// The second era, where the piggy is there from the start.
class PiggyBank : public PlayedGame {
protected:
    // The era has to be in Options before the town is entered, as the start is made from them.
    PiggyBank() {
        Options.Era = 2;
        EnterGrownTown();
        Game().Wait(1);
    }

    // The claim of a mission, as far as the piggy is concerned.
    void Claim() {
        Piggy().AddToPiggyViaMiniPanel(5, nullptr, false);
        Game().Wait(2);
    }

    // Opens the piggy and buys it open through the store's sheet, with the answer given.
    void Break(std::string_view answer = "Buy") {
        // Leaves the piggy's panel open, so a test can tap "Break" again without opening it first.
        // An empty answer taps nothing and leaves the store's question standing.
        Game().Tap("OpenPiggy");
        Game().Wait(1);
        Game().Tap("Break");
        Game().Wait(0.5);
        if (!answer.empty())
            Game().Tap(answer);
    }
    // Sets the content outright in place of many claims, then closes the panel so that the next
    // Break can start from the town.
    void BreakWith(double content) {
        SetBalance(Currency::PiggyJewel, content);
        Break();
        Game().Wait(3);
        Game().Tap("Close");
        Game().Wait(0.5);
    }
};

TEST_F(PiggyBank, EachClaimDropsTheLevelsShareUpToTheCapacity) {
    ASSERT_TRUE(Piggy().IsActive());
    EXPECT_TRUE(IsTextVisible("0 / 240"));

    SetBalance(Currency::PiggyJewel, 237);
    // At the first level a claim adds 6, so 237 would become 243; the capacity holds it at 240,
    // and a second claim finds no room.
    Claim();
    EXPECT_EQ(Balance(Currency::PiggyJewel), 240);
    Claim();
    EXPECT_EQ(Balance(Currency::PiggyJewel), 240);

    // Six at the first level, eight at the second, ten from the third on, and still ten at the last.
    const struct {
        int Level;
        double Share;
    } levels[] = {{0, 6}, {1, 8}, {2, 10}, {3, 10}, {4, 10}};
    // Each round depends on the one before: the break at its end is what lifts the piggy to the
    // level that the next round asserts. The fifth break starts at level 4 and finds no higher
    // one.
    for (const auto& [level, share] : levels) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Piggy().CurrentLevel(), level);
        SetBalance(Currency::PiggyJewel, 0);
        Claim();
        EXPECT_EQ(Balance(Currency::PiggyJewel), share);
        // The config is read before the break, so the content fits the level being broken and not
        // the one after it.
        BreakWith(Piggy().CurrentLevelConfig().Milestones.x);
    }
    // The last level stays the last, and its piggy still pays out and empties.
    EXPECT_EQ(Piggy().CurrentLevel(), 4);
    EXPECT_EQ(Balance(Currency::PiggyJewel), 0);
}

TEST_F(PiggyBank, ABreakPaysWhatWasInsideOnceAndMovesUpALevel) {
    SetBalance(Currency::PiggyJewel, 97);
    SetBalance(Currency::Jewel, 3);
    Game().Tap("OpenPiggy");
    Game().Wait(1);
    for (const char* text : {"Level 1", "97", "60", "240 =>  400", "$2.99"})
        EXPECT_TRUE(IsTextVisible(text)) << text << " in " << testing::PrintToString(Playtest::VisibleTexts());

    Game().Tap("Break");
    Game().Wait(0.5);
    // Gems that come in while the store asks are not paid.
    Claim();
    Game().Tap("Buy");
    Game().Wait(3);
    // 3 gems from before and the 97 shown at the tap make 100. The 6 of the claim made meanwhile
    // are not paid, and the piggy is emptied of them too.
    EXPECT_EQ(Balance(Currency::Jewel), 100);
    EXPECT_EQ(Balance(Currency::PiggyJewel), 0);
    // Levels count from 0 here and from 1 on the screen, so level 1 stands beside the text "Level
    // 2".
    EXPECT_EQ(Piggy().CurrentLevel(), 1);
    for (const char* text : {"Level 2", "100", "400 =>  600", "0 / 400"})
        EXPECT_TRUE(IsTextVisible(text)) << text;

    // An empty piggy cannot be broken again.
    Game().Tap("Break");
    Game().Wait(1);
    // This text stands for the store's sheet: its absence shows that the tap on "Break" did not
    // reach the store.
    EXPECT_FALSE(IsTextVisible("No money is charged"));
    EXPECT_EQ(Balance(Currency::Jewel), 100);
}

TEST_F(PiggyBank, ACancelledOrFailedBreakChangesNothing) {
    SetBalance(Currency::PiggyJewel, 70);
    Break("Cancel");
    Game().Wait(2);
    // Set only after the cancel, so the two refusals are tried one after the other on the same
    // content of 70.
    Play("service store fail");
    Game().Tap("Break");
    Game().Wait(2);
    EXPECT_EQ(Balance(Currency::PiggyJewel), 70);
    EXPECT_EQ(Balance(Currency::Jewel), 0);
    EXPECT_EQ(Piggy().CurrentLevel(), 0);
}

TEST_F(PiggyBank, TheGemsAndTheLevelOfABreakOutliveACrashWhileTheyFly) {
    SetBalance(Currency::PiggyJewel, 97);
    Break();
    // Three frames after Buy the gems are still on their way, so what the next start finds must
    // have been saved before they landed.
    Game().Step(3);
    Game().Kill();
    EnterTown();
    EXPECT_EQ(Balance(Currency::Jewel), 97);
    EXPECT_EQ(Balance(Currency::PiggyJewel), 0);
    EXPECT_EQ(Piggy().CurrentLevel(), 1);

    // A second start shows that the purchase is not paid again: 97 stays 97 and does not become
    // 194.
    Game().Restart();
    EnterTown();
    EXPECT_EQ(Piggy().CurrentLevel(), 1);
    EXPECT_EQ(Balance(Currency::Jewel), 97);
}

TEST_F(PiggyBank, TheMissionsScreenShowsThePiggyThatAClaimFills) {
    Game().Tap("MissionsButton");
    Game().Wait(1);
    const Ref<PiggyUIMiniPanel> mini = Piggy().UI()->MiniPanel();
    EXPECT_TRUE(mini->IsShown());
    Game().Tap("ClaimMission");
    Game().Wait(2);
    // One claim at the first level drops 6, which the card shows as its text.
    EXPECT_EQ(Balance(Currency::PiggyJewel), 6);
    EXPECT_TRUE(IsTextVisible("6"));
    Game().Tap("Close");
    Game().Wait(0.5);
    EXPECT_FALSE(mini->IsShown());
}

// Beside the open missions the piggy's card stands between their window and the menu bar, over neither, at every size.
class PiggyBesideTheMissions : public PlayedGame, public testing::WithParamInterface<ScreenSize> {
protected:
    PiggyBesideTheMissions() {
        Options.Era = 2;
        // The screen size goes into Options along with the era, before the game starts, so the
        // layout is built for it.
        GetParam().ApplyTo(Options);
        EnterGrownTown();
        Game().Wait(1);
    }
};

TEST_P(PiggyBesideTheMissions, ItsCardLiesOverNeitherTheMissionsNorTheMenuBar) {
    Game().Tap("MissionsButton");
    Game().Wait(1.5);
    ASSERT_TRUE(Piggy().UI()->MiniPanel()->IsShown());
    // A part that is not found fails the test here and yields an empty rectangle, so the remaining
    // checks can still run and report.
    const auto area = [](const GameObject& owner, std::string_view path) {
        const Ref<GameObject> found = owner.Find(path);
        EXPECT_TRUE(found) << path;
        return found ? RectTransform::Of(*found).ScreenRect() : Rect{};
    };
    const Rect card = area(Piggy().UI()->MiniPanel()->Object(), "SafeArea/Card");
    // An empty card would overlap nothing and let the checks below pass, so the test stops here
    // without an area.
    ASSERT_TRUE(card.HasArea());
    const GameObject& missions = Engine::Scenes::Get().FindAll<MissionUIManager>().front()->Object();
    EXPECT_FALSE(card.Shares(area(missions, "MissionsPanel/Window"))) << "the missions' window";
    const GameObject& bar = Engine::Scenes::Get().FindAll<MenuBar>().front()->Object();
    for (const char* part : {"SafeArea/Shelf", "SafeArea/Items"})
        EXPECT_FALSE(card.Shares(area(bar, part))) << "the menu bar's " << part;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PiggyBesideTheMissions, testing::ValuesIn(k_ScreenSizes),
                         [](const auto& info) { return std::string(info.param.Name); });

// Starts with the default options and without the tutorials, so the piggy has not been activated
// yet.
class NewPiggy : public PlayedGame {
protected:
    NewPiggy() {
        EnterTown();
        Playtest::SkipTutorials();
    }
};

TEST_F(NewPiggy, IsClosedUntilItsUnlockAndThenIntroducesItself) {
    Piggy().AddToPiggyViaMiniPanel(5, nullptr, true);
    EXPECT_EQ(Balance(Currency::PiggyJewel), 0);
    EXPECT_FALSE(Piggy().UI()->Ingress()->IsShown());

    // With true the piggy introduces itself first, and its button in the town waits until "GotIt"
    // is tapped. The test of the next era passes false and goes straight to "OpenPiggy".
    Piggy().Activate(true);
    Game().Wait(1);
    EXPECT_TRUE(Piggy().UI()->IsOnboardingPanelShown());
    EXPECT_FALSE(Piggy().UI()->Ingress()->IsShown());
    Game().Tap("GotIt");
    Game().Wait(3);
    EXPECT_FALSE(Piggy().UI()->IsOnboardingPanelShown());
    EXPECT_TRUE(Piggy().UI()->Ingress()->IsShown());

    Piggy().AddToPiggyViaMiniPanel(5, nullptr, true);
    // 6 and not 12: the claim made while the piggy was closed was dropped, not kept for later.
    EXPECT_EQ(Balance(Currency::PiggyJewel), 6);
}

TEST_F(NewPiggy, TheInfoCardComparesTwoLevels) {
    // The panel is searched for among inactive objects as well, since nothing has opened it.
    const Ref<PiggyInfoUIPanel> info =
        Piggy().UI()->Object().GetComponentInChildren<PiggyInfoUIPanel>(Inactive::Include);
    // Build takes the level as the player reads it, from 1: 2 gives "Lvl 2" for now and "Lvl 3"
    // for the next level and the header.
    info->Build(2, 400, 600);
    const auto text = [&](std::string_view path) { return info->Object().Find(path)->GetComponent<Label>()->Text(); };
    EXPECT_EQ(text("Header"), "Lvl 3");
    EXPECT_EQ(text("Now/Level"), "Lvl 2");
    EXPECT_EQ(text("Next/Level"), "Lvl 3");
    EXPECT_EQ(text("Now/Capacity"), "400");
    EXPECT_EQ(text("Next/Capacity"), "600");
}

TEST_F(NewPiggy, ItsLevelAndContentGoOnInTheNextEra) {
    Piggy().Activate(false);
    Game().Wait(1);
    SetBalance(Currency::PiggyJewel, 60);
    Game().Tap("OpenPiggy");
    Game().Wait(1);
    Game().Tap("Break");
    Game().Wait(0.5);
    Game().Tap("Buy");
    Game().Wait(3);
    Game().Tap("Close");
    // The break paid 60 and left the piggy empty at level 1; these 30 are the new content that has
    // to travel along.
    SetBalance(Currency::PiggyJewel, 30);

    TovakSDK::SagaMap->TravelToNextEra();
    ASSERT_TRUE(Game().WaitUntil([] { return !TovakSDK::SagaMap->IsTravelling(); }, 10));
    EnterTown();
    // The restart makes the checks below read what was saved in the new era, not what was still in
    // memory.
    Game().Restart();
    EnterTown();
    EXPECT_EQ(Piggy().CurrentLevel(), 1);
    EXPECT_EQ(Balance(Currency::PiggyJewel), 30);
    EXPECT_EQ(Balance(Currency::Jewel), 60);
}

using BrokenPiggy = TestWorld;

TEST_F(BrokenPiggy, BurstsApartShrinksAndIsGone) {
    const Ref<GameObject> piggy = Spawn(R"(
name: Piggy
at: [0, 10, 0]
components: {PiggyFractured: {m_Pieces: [Left, Right], m_DisplayPieces: [Left, Right]}}
children:
  - {name: Left, at: [-0.5, 0, 0], components: {Rigidbody: {kinematic: true, restHeight: -100}}}
  - {name: Right, at: [0.5, 0, 0], components: {Rigidbody: {kinematic: true, restHeight: -100}}}
)");
    const Ref<GameObject> left = piggy->Find("Left");
    const Ref<GameObject> right = piggy->Find("Right");
    Run(0.05);
    // The pieces start out kinematic; the burst hands them to the physics, and each moves outward
    // from its start at 0.5 to its side.
    EXPECT_FALSE(left->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_LT(left->Position().x, -0.5f);
    EXPECT_GT(right->Position().x, 0.5f);
    EXPECT_EQ(left->LocalScale(), Vec3(1));
    Run(1.2);
    // By 1.25 seconds the pieces have shrunk to almost nothing, but the piggy still exists; it is
    // gone by 2.25 seconds.
    EXPECT_LT(glm::length(left->LocalScale()), 0.05f);
    EXPECT_TRUE(piggy);
    Run(1);
    // A Ref turns false once its object is destroyed, so this tests the object's life and not a
    // null that was stored.
    EXPECT_FALSE(piggy);
}

} // namespace
} // namespace Testing
