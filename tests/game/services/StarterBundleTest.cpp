/*
 * Plays the starter bundle's offer through its own popup and button, and checks how long it lasts,
 * what it pays and what ends it. The constructor unlocks the feature, so a test begins with a
 * day's window already running and the button shown. From there it moves the clock with Away,
 * plays frames with Run, taps what a player would tap, and reads labels, balances and flags back.
 * The tests share no state but work on the global TovakSDK, which the helpers ask anew on each
 * call, so they can still be used after a restart.
 */
#include "game/services/store/StarterBundle.h"

#include "StoreTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/unlocks/UIUnlocker.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/framework/TutorialManagerV2.h"

namespace {

using namespace Tovak;

class Bundle : public Testing::StoreTest {
protected:
    // Short enough to close the popup in the moment before it goes by itself.
    Bundle() : StoreTest(0.2) {
        // The second played after the unlock is part of the setup: it gives the offer frames to
        // appear in, and it already counts against the window.
        TovakSDK::Features->ManualUnlock(FeatureID::StarterBundle, true);
        Run(1);
    }

    // Static, so that the lambdas without captures given to RunUntil can call it.
    static StarterBundle& Offer() { return *TovakSDK::IAP->StarterBundle(); }
    static Component& Popup() { return Offer(); }
    static Component& Pack(std::string_view name) { return *Part<RectTransform>(Popup(), name); }
    // Both packs have a part named Buy, so the search starts at the pack and not at the popup.
    static Ref<Button> BuyButton(std::string_view pack) { return Part<Button>(Pack(pack), "Buy"); }
    static bool IngressIsShown() { return Offer().Ingress()->IsShown(); }

    void RestartOnTheSameSave() {
        RestartGame();
        Run(1);
    }
};

// The window is 24 hours. Seconds after the unlock the label begins with 23:59, 23 hours later
// with 00:59, and one more hour ends the offer. Only the first five characters are compared, so
// the rest of the label may change.
TEST_F(Bundle, TheWindowRunsOnTheWallClockAndTheButtonCountsItDown) {
    ASSERT_TRUE(Offer().IsAvailable());
    EXPECT_TRUE(IngressIsShown());
    Run(1);
    EXPECT_EQ(Text(*Offer().Ingress(), "Label").substr(0, 5), "23:59");

    Away(23 * 3600);
    Run(1);
    EXPECT_TRUE(Offer().IsAvailable());
    EXPECT_EQ(Text(*Offer().Ingress(), "Label").substr(0, 5), "00:59");

    // Over while the game was away: the button goes, and the popup does not open.
    Away(3600);
    Run(1);
    EXPECT_FALSE(Offer().IsAvailable());
    EXPECT_FALSE(IngressIsShown());
    // The button is gone, so the popup is asked directly: Show itself must refuse once the window
    // is over.
    Offer().Show();
    EXPECT_FALSE(Offer().IsOpen());
    RestartOnTheSameSave();
    EXPECT_FALSE(IngressIsShown());
}

// A clock moved back leaves the whole window at most, and the button shows all of its hours.
TEST_F(Bundle, AClockMovedBackShowsNoMoreThanTheWholeWindow) {
    // The jumps add up within one town, so the last one lands more than 400 days before the start.
    for (const double back : {7 * 60.0, 3 * 3600.0, 400 * 86400.0}) {
        Away(-back);
        Run(1);
        EXPECT_LE(Offer().Remaining().TotalSeconds(), 24 * 3600) << back;
        EXPECT_EQ(Text(*Offer().Ingress(), "Label").substr(0, 5), "23:59") << back;
    }
}

TEST_F(Bundle, ANewTownGetsTheLeastCoinsAndTheFixedGemsAndTickets) {
    Offer().Show();
    ASSERT_TRUE(Offer().IsOpen());
    EXPECT_FALSE(IngressIsShown());
    EXPECT_EQ(Offer().Offer1Coins(), 500000);
    EXPECT_EQ(Offer().Offer2Coins(), 2000000);
    // Amounts are compared as the player reads them: 500000 coins as 500.00K, 2000000 as 2.00M.
    // The struck price of Offer2 is twice the one on its button: 2 x 9.99 = 19.98.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> packs[] = {
        {"Offer1", "500.00K", "300", "5", "$5.98"},
        {"Offer2", "2.00M", "900", "25", "$19.98"},
    };
    for (const auto& [pack, coins, gems, tickets, struck] : packs) {
        SCOPED_TRACE(pack);
        EXPECT_EQ(Text(*Part<RectTransform>(Pack(pack), "Coins"), "Amount"), coins);
        EXPECT_EQ(Text(*Part<RectTransform>(Pack(pack), "Gems"), "Amount"), gems);
        EXPECT_EQ(Text(*Part<RectTransform>(Pack(pack), "Tickets"), "Amount"), tickets);
        EXPECT_EQ(Text(*Part<RectTransform>(Pack(pack), "WasPrice"), "Label"), struck);
    }
    EXPECT_EQ(Text(*BuyButton("Offer2"), "Label"), "$9.99");
}

TEST_F(Bundle, TheChainShowsItOnceARunAndGoesOnWhenItIsClosed) {
    int closings = 0;
    const Action next(TovakSDK::IAP.Get(), [&] { ++closings; });
    // The first call opens the popup and keeps the action until it closes. The second finds this
    // run's showing used up and runs the action at once, so closings is 1 while the popup is still
    // open and 2 after the tap on Close.
    Offer().ShowOfferPopupOncePerSession(next);
    ASSERT_TRUE(Offer().IsOpen());
    Offer().ShowOfferPopupOncePerSession(next);
    EXPECT_EQ(closings, 1);

    Tap(Part<Button>(Popup(), "Close"));
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(IngressIsShown());
    EXPECT_FALSE(TovakSDK::UIUnlocker->IsPlaying());

    // Opened from its button, it flies back to it when closed, and the chain is not run again.
    Tap(Part<Button>(*Offer().Ingress(), "OpenBundle"));
    ASSERT_TRUE(Offer().IsOpen());
    Tap(Part<Button>(Popup(), "Close"));
    EXPECT_TRUE(TovakSDK::UIUnlocker->IsPlaying());
    // The button is back only when the flight has ended, so the test waits for that before it
    // looks.
    ASSERT_TRUE(RunUntil([] { return !TovakSDK::UIUnlocker->IsPlaying(); }, 5));
    EXPECT_TRUE(IngressIsShown());
    EXPECT_EQ(closings, 2);
}

TEST_F(Bundle, ItsTutorialOpensItAndClosingItFliesToItsButton) {
    TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::StarterBundleUnlockTutorial);
    ASSERT_TRUE(RunUntil([] { return Offer().IsOpen(); }, 5));
    EXPECT_FALSE(IngressIsShown());
    Tap(Part<Button>(Popup(), "Close"));
    EXPECT_TRUE(TovakSDK::UIUnlocker->IsPlaying());
    ASSERT_TRUE(RunUntil([] { return !TovakSDK::UIUnlocker->IsPlaying(); }, 5));
    EXPECT_TRUE(IngressIsShown());
}

TEST_F(Bundle, APackPaysWhatItShowsOnceSurvivesAKillAndEndsTheOfferForGood) {
    Offer().Show();
    // A cancelled purchase must leave both packs for sale, or the player could not try again.
    BuyThroughTheSheet(BuyButton("Offer2"), "Cancel");
    EXPECT_TRUE(BuyButton("Offer1")->IsInteractable() && BuyButton("Offer2")->IsInteractable());
    // The outcome is set before the tap, so this purchase ends without a choice on the sheet.
    Store().SetNextOutcome(Platform::Outcome::Fail);
    Tap(BuyButton("Offer2"));
    Run(1);
    EXPECT_TRUE(BuyButton("Offer2")->IsInteractable());
    EXPECT_EQ(Balance(Currency::Jewel), 0);

    // Coins and tickets are compared with what the town already holds; gems were just found to be
    // 0, so 900 is the whole balance.
    const double coins = Balance(Currency::Coin);
    const double tickets = Balance(Currency::SkipIt);
    BuyThroughTheSheet(BuyButton("Offer2"));
    EXPECT_EQ(Balance(Currency::Jewel), 900);
    EXPECT_EQ(Balance(Currency::SkipIt), tickets + 25);
    EXPECT_EQ(Balance(Currency::Coin), coins + 2000000);
    EXPECT_TRUE(TovakSDK::IAP->IS_NO_ADS_ACQUIRED && TovakSDK::IAP->IS_STARTER_BUNDLE_ACQUIRED);
    EXPECT_FALSE(BuyButton("Offer1")->IsInteractable());
    // Closed in the moment before it goes by itself, it leaves no button to a bundle that is bought.
    Tap(Part<Button>(Popup(), "Close"));
    ASSERT_TRUE(RunUntil([] { return !TovakSDK::UIUnlocker->IsPlaying(); }, 5));
    // Three more seconds give a late closing or a late button the time to show up.
    Run(3);
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_FALSE(IngressIsShown());

    // The purchase must already be in the save at this point, since a crash leaves no orderly end
    // in which to write it. Finding 900 gems again also shows that the pack was not paid a second
    // time.
    Crash();
    LoadStartScene({});
    EnterTown();
    Run(1);
    EXPECT_EQ(Balance(Currency::Jewel), 900);
    EXPECT_EQ(Balance(Currency::SkipIt), tickets + 25);
    EXPECT_FALSE(Offer().IsAvailable());
    EXPECT_FALSE(IngressIsShown());

    TovakSDK::SagaMap->TravelToNextEra();
    ASSERT_TRUE(RunUntil([] { return !TovakSDK::SagaMap->IsTravelling(); }, 10));
    EnterTown();
    // Unlocked again in the new era, so that a locked feature cannot be the reason why the offer
    // stays away.
    TovakSDK::Features->ManualUnlock(FeatureID::StarterBundle, true);
    Run(1);
    EXPECT_FALSE(Offer().IsAvailable());
    EXPECT_FALSE(IngressIsShown());
}

TEST_F(Bundle, NoAdsBoughtElsewhereEndsTheOfferForTheRunOnly) {
    TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
    TovakSDK::IAP->UI()->ShowPanel_NoAdsOffer();
    BuyThroughTheSheet(Part<Button>(*TovakSDK::IAP->UI()->NoAdsOfferPopupUI(), "Buy"));
    EXPECT_FALSE(Offer().IsAvailable());
    EXPECT_FALSE(IngressIsShown());

    // Unlike a bought bundle, this purchase does not end the offer in the save: the next run has
    // it again, with its button.
    RestartOnTheSameSave();
    EXPECT_TRUE(Offer().IsAvailable());
    EXPECT_TRUE(IngressIsShown());
}

} // namespace
