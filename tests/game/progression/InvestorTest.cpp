/*
 * Times the investor's visits and checks what his offer pays. The first fixture unlocks him, lets
 * his own timers run and measures in played seconds how long he stays and stays away, with and
 * without a payment. The second one runs in every listed era and puts him into the offering state
 * by hand, to try the ways to his panel without waiting. Both read his state from InvestorManager,
 * and payments come from CoinsFrom of the shared rewards fixture.
 */
#include "RewardsTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSurvey.h"
#include "game/progression/investor/InvestorManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/events/Events.h"
#include "playtest/GrownTown.h"
#include "support/Eras.h"

namespace Testing {
namespace {

class Investor : public RewardsTest {
protected:
    Investor() { TovakSDK::Features->ManualUnlock(FeatureID::Investor, false); }

    static bool IsOffering() {
        return GameManager::Instance()->GetManager<InvestorManager>()->CurrentState().Is<InvestorOffering>();
    }

    // Returns the played seconds until he starts offering or, with false, until he stops. If he is
    // already in the wanted state the result is about zero, so calls have to alternate to measure
    // a whole phase. A wait that reaches 400 seconds fails the test but still returns a number.
    double SecondsUntilOffering(bool isOffering = true) {
        const double start = Game().SecondsPlayed();
        EXPECT_TRUE(Game().WaitUntil([=] { return IsOffering() == isOffering; }, 400));
        return Game().SecondsPlayed() - start;
    }

    // The tap comes about four seconds into the offering, and the panel has half a second to open.
    // The parameter names what is tapped, his button or his balloon.
    void OpenNextOffer(std::string_view by) {
        SecondsUntilOffering();
        Game().Wait(4);
        Game().Tap(by);
        Game().Wait(0.5);
    }
};

TEST_F(Investor, ComesSoonAfterTheUnlockAndThenEveryMinute) {
    EXPECT_NEAR(SecondsUntilOffering(), 20, 0.2);
    EXPECT_NEAR(SecondsUntilOffering(false), 20, 0.2);
    // Counted from the end of the first offering, which itself lasted 20 seconds, so one offering
    // starts about 80 seconds after the one before.
    EXPECT_NEAR(SecondsUntilOffering(), 60, 0.2);

    Game().Restart();
    EnterTown();
    // The game was left in the middle of an offering. He does not resume it, nor come after the 20
    // seconds of the first visit, but waits about a whole minute again.
    EXPECT_NEAR(SecondsUntilOffering(), 59, 1.1);
}

TEST_F(Investor, PaysForAWholeVideoOnlyAndThenStaysAwayLonger) {
    OpenNextOffer("InvestorOffer");
    EXPECT_EQ(CoinsFrom([this] { Play("tap InvestorVideo\nwait 1\ntap CloseAd"); }), 0);
    // The panel is still open after the closed video, so the same button can be tapped again.
    EXPECT_EQ(CoinsFrom([this] { WatchVideo("InvestorVideo"); }), 7000);
    EXPECT_NEAR(SecondsUntilOffering(), 147, 1);
}

TEST_F(Investor, WaitsWhileThePanelThatHisBalloonOpenedIsOpen) {
    OpenNextOffer("InvestorBalloon");
    // Longer than the 20 seconds an offering lasts when nobody answers, so he would have left by
    // now if the open panel did not hold him.
    Game().Wait(30);
    EXPECT_TRUE(IsOffering());
    EXPECT_EQ(CoinsFrom([this] { Game().Tap("InvestorPopup/Window/Close"); }), 0);
    EXPECT_THROW(Playtest::FindTarget("InvestorBalloon"), Playtest::Failure);
    EXPECT_THROW(Playtest::FindTarget("InvestorOffer"), Playtest::Failure);
    EXPECT_NEAR(SecondsUntilOffering(), 58, 0.2);
}

TEST_F(Investor, ScalesHisOfferByTheTownTheRoyalProductAndTheVault) {
    Grow();
    // With this product the tap on the video button pays at once, which is why the payment below
    // uses a plain tap and not WatchVideo.
    TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED = true;
    const float factor = GiveCard(VaultItem::Rare_InvestorCash);
    GiveCard(VaultItem::Rare_InvestorGemChance);
    TovakSDK::Vault->ArmChanceRig(VaultItem::Rare_InvestorGemChance);
    const auto gems = [] { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel); };
    const double gemsBefore = gems();

    OpenNextOffer("InvestorOffer");
    // Dividing by the upgrade cost frees the check from the size of the town: a vault factor of
    // 1.2 must give 5.4 upgrade costs.
    EXPECT_NEAR(CoinsFrom([this] { Game().Tap("InvestorVideo"); }) / UpgradeCost(), 4.5 * factor, 0.001);
    EXPECT_THAT(gems() - gemsBefore, ::testing::AllOf(::testing::Ge(5), ::testing::Le(20)));
    EXPECT_NEAR(SecondsUntilOffering(), 298, 0.2);
}

TEST_F(Investor, HisButtonMakesWayForTheZonePanel) {
    SecondsUntilOffering();
    Game().Wait(1);
    const auto pixelsFromTop = [] { return Playtest::FindTarget("InvestorOffer").Pixel.y; };
    const float usual = pixelsFromTop();
    TovakSDK::Events->TriggerEvent(TovakEvent::SingularPanel::Open);
    // A smaller pixel row is higher on the screen, so the button has to move up by more than 150
    // pixels when the zone panel opens.
    EXPECT_LT(pixelsFromTop(), usual - 150);
    TovakSDK::Events->TriggerEvent(TovakEvent::SingularPanel::Close);
    EXPECT_EQ(pixelsFromTop(), usual);
}

// In every grown town, with the vault's fast lane beside him, his button, the face on it and his balloon each open his
// panel, whose video pays his offer.
class InvestorVisit : public RewardsTest, public testing::WithParamInterface<int> {
protected:
    InvestorVisit() : RewardsTest(GetParam()) {
        Grow();
        Play("follow 20");
        Playtest::SkipTutorials();
        TovakSDK::Features->ManualUnlock(FeatureID::Investor, true);
        TovakSDK::Features->ManualUnlock(FeatureID::Vault, false);
        Game().Wait(1);
    }

    static InvestorManager& Manager() { return *GameManager::Instance()->GetManager<InvestorManager>(); }

    // The middle of his portrait, where a player aims.
    static Vec2 FacePixel() {
        const Engine::UiSurvey survey = Engine::UiSurvey::Take();
        const Engine::UiTarget* button = survey.Find("InvestorOffer");
        EXPECT_TRUE(button);
        // Without the button the failure is recorded and an empty rectangle is used, so the test
        // reports it instead of reading through a null pointer.
        const Rect area = button ? button->Object->GetComponent<RectTransform>()->ScreenRect() : Rect();
        return Screen::Get().ToPixel(area.Center());
    }
};

TEST_P(InvestorVisit, HisButtonFaceAndBalloonEachLeadToHisPanelAndItsPay) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [this] { Game().Tap("InvestorOffer"); }},
        {"face", [this] { Game().Tap(FacePixel()); }},
        {"balloon", [this] { Game().Tap("InvestorBalloon"); }},
    };
    for (const auto& [way, tap] : ways) {
        // Setting the state by hand starts a new offering for each way, with no wait for his
        // timer.
        Manager().ChangeState<InvestorOffering>();
        Game().Wait(2);
        tap();
        Game().Wait(0.5);
        ASSERT_TRUE(Manager().IsPanelOpen()) << way;
        // Read while the panel is open and before the video, so it is the sum that the player is
        // being offered.
        const double offer = Manager().LastRewardValue;
        // A ratio keeps the tolerance relative, which matters because the sums differ from era to
        // era: an offer of 7000 may be off by 0.007, one of a billion by 1000.
        EXPECT_NEAR(CoinsFrom([this] { WatchVideo("InvestorVideo"); }) / offer, 1, 1e-6) << way;
        // The next way can only prove that it opens the panel if this one has left it closed.
        EXPECT_FALSE(Manager().IsPanelOpen()) << way;
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, InvestorVisit, testing::ValuesIn(ListedEras()), testing::PrintToStringParamName());

} // namespace
} // namespace Testing
