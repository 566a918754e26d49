/*
 * Goes through the shop's no-ads offers as a player would, tapping buttons found by name and
 * buying through the store's sheet. It covers the royal popup with its button to come back, the
 * lite banner and popup, the popup for missing currency, and the choice before ads. The fixture
 * unlocks the shop first; the royal offer needs two more features, which the tests for it unlock
 * themselves. Balances, ownership flags and visible canvases tell the outcome, and a restart
 * separates what holds for one run from what is kept for good.
 */
#include "StoreTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/unlocks/UIUnlocker.h"
#include "game/sdk/events/Events.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/services/store/ui/IAPUpsellPopupUI.h"

namespace {

using namespace Tovak;
using testing::ElementsAre;

// Whether each choice before ads was to watch them.
struct ChoiceRecorder : Tracked, IEventsListener {
    // Listens to this one event only, which is what makes the static_cast in OnEvent valid; a
    // further event would need a check of its type there.
    ChoiceRecorder() { TovakSDK::Events->AddListener(this, {TovakEvent::IAP::NoAdsUpsellChoiceSelected}); }
    void OnEvent(TovakEvent, const IEventData& data) override {
        Heard.push_back(static_cast<const NoAdsUpsellChoiceSelectedEventData&>(data).IsWatchAdsSelected);
    }
    std::vector<bool> Heard;
};

class NoAdsOffers : public Testing::StoreTest {
protected:
    // Runs before every test, as gtest builds a new fixture for each, and lets three seconds pass
    // after the unlock.
    NoAdsOffers() {
        TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
        Run(3);
    }

    static IAPUI& Shop() { return *TovakSDK::IAP->UI(); }
    static IAPRoyalNoAdsOfferPopupUI& Royal() { return *Shop().IAPRoyalNoAdsOfferPopupUI(); }
    static IAPNoAdsOfferPopupUI& Lite() { return *Shop().NoAdsOfferPopupUI(); }
    // Searches inactive canvases too, so closed popups are found. An unknown name throws, which
    // fails the test with that name instead of passing on a null reference.
    static Component& Named(std::string_view name) {
        for (const Ref<Canvas>& canvas : TovakSDK::IAP->Object().GetComponentsInChildren<Canvas>(Inactive::Include))
            if (canvas->Object().Name() == name)
                return *canvas;
        throw std::out_of_range(std::string(name));
    }
    // Visibility is read from the canvas being enabled, not from its object being active.
    static bool IsShown(std::string_view canvas) { return Named(canvas).GetComponent<Canvas>()->IsEnabled(); }
    static Component& Banner(std::string_view name) {
        return *Part<RectTransform>(*Part<RectTransform>(Shop(), "NoAdsBanners"), name);
    }

    // Without these, ShowOfferPopupOncePerSession opens nothing and just runs its action.
    static void AllowTheRoyalOffer() {
        TovakSDK::Features->ManualUnlock(FeatureID::Interstitials, true);
        TovakSDK::Features->ManualUnlock(FeatureID::RoyalAdsFirstTimeUpsell, true);
    }
};

TEST_F(NoAdsOffers, DevicePricesAreWrittenWithTheDollarSignAndGroupedThousands) {
    // The rows cover padding to two decimals, zero, grouping, rounding (.891 becomes .89) and a
    // minus sign that stands before the dollar sign.
    const std::pair<double, const char*> rows[] = {
        {39.98, "$39.98"}, {0, "$0.00"}, {1039.5, "$1,039.50"}, {1234567.891, "$1,234,567.89"}, {-2, "-$2.00"}};
    for (const auto& [amount, text] : rows)
        EXPECT_EQ(FormatAsDeviceCurrency(amount), text);
}

TEST_F(NoAdsOffers, TheRoyalOfferWaitsForItsFeaturesAndShowsOnceARunWithItsActionRunOnce) {
    int closings = 0;
    const auto chain = Action(TovakSDK::IAP.Get(), [&] { ++closings; });
    // With the features still locked no popup opens, but the action runs at once, so whatever is
    // chained behind the offer is not held up.
    Royal().ShowOfferPopupOncePerSession(chain);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Royal().IsOpen());

    AllowTheRoyalOffer();
    Royal().ShowOfferPopupOncePerSession(chain);
    ASSERT_TRUE(Royal().IsOpen());
    // Now that the popup is open, the action waits until it closes.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Text(*Part<RectTransform>(Named("RoyalOfferPopup"), "Buy"), "Label"), "$19.99");
    EXPECT_EQ(Text(*Part<RectTransform>(Named("RoyalOfferPopup"), "WasPrice"), "Label"), "$39.98");

    // Closed without buying: the chain goes on, and the button to come back flies in.
    Tap(Part<Button>(Named("RoyalOfferPopup"), "Close"));
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(TovakSDK::UIUnlocker->IsPlaying());
    // The button stays hidden while its flight is playing and appears when that has ended.
    EXPECT_FALSE(IsShown("RoyalIngress"));
    ASSERT_TRUE(RunUntil([] { return !TovakSDK::UIUnlocker->IsPlaying(); }, 5));
    EXPECT_TRUE(IsShown("RoyalIngress"));
    Tap(Part<Button>(Named("RoyalIngress"), "OpenRoyal"));
    ASSERT_TRUE(Royal().IsOpen());
    Tap(Part<Button>(Named("RoyalOfferPopup"), "Close"));
    // The button is already in place, so closing the popup a second time starts no new flight.
    EXPECT_FALSE(TovakSDK::UIUnlocker->IsPlaying());

    Royal().ShowOfferPopupOncePerSession(chain);
    // Exactly one more than before: closing the popup that the button had opened did not run the
    // action again, or this would be 4.
    EXPECT_EQ(closings, 3);
    EXPECT_FALSE(Royal().IsOpen());

    // Once a run: the next start may show it again.
    RestartGame();
    // The features are not unlocked again after the restart, and an empty action is accepted.
    Royal().ShowOfferPopupOncePerSession({});
    EXPECT_TRUE(Royal().IsOpen());
}

TEST_F(NoAdsOffers, BuyingRoyalPaysItsGemsOnceAndEndsTheOfferEverywhere) {
    AllowTheRoyalOffer();
    Royal().ShowOfferPopupOncePerSession({});
    const Ref<Button> buy = Part<Button>(Named("RoyalOfferPopup"), "Buy");
    // First a cancelled purchase, then a failed one. Both must leave the popup open and the gems
    // at zero, and the same button must still work for the real purchase.
    BuyThroughTheSheet(buy, "Cancel");
    Store().SetNextOutcome(Platform::Outcome::Fail);
    Tap(buy);
    Run(1);
    EXPECT_TRUE(Royal().IsOpen());
    EXPECT_EQ(Balance(Currency::Jewel), 0);

    BuyThroughTheSheet(buy);
    EXPECT_EQ(Balance(Currency::Jewel), 300);
    EXPECT_FALSE(Royal().IsOpen());
    // One product sets four flags: both kinds of no-ads and the two permanent boosts.
    EXPECT_TRUE(TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED && TovakSDK::IAP->IS_NO_ADS_ACQUIRED &&
                TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED && TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED);
    // Leaves time for a second payment or for the flight of the button, neither of which may come
    // after a purchase.
    Run(5);
    EXPECT_EQ(Balance(Currency::Jewel), 300);
    EXPECT_FALSE(IsShown("RoyalIngress"));

    RestartGame();
    // Ownership comes back after a restart without paying the 300 gems again.
    EXPECT_EQ(Balance(Currency::Jewel), 300);
    // Once royal is owned, direct requests for the popup and for its button are refused as well.
    EXPECT_FALSE(Royal().ShowPanel(false));
    Shop().ShowIngress_NoAdsRoyalOffer();
    EXPECT_FALSE(IsShown("RoyalIngress"));
    Shop().Show(0);
    EXPECT_TRUE(Part<RectTransform>(Banner("Royal"), "Owned")->Object().IsActiveInHierarchy());
    EXPECT_FALSE(Part<RectTransform>(Banner("Royal"), "WasPrice")->Object().IsActiveInHierarchy());
    // The banner stays in the shop marked as owned, but its button no longer opens the popup.
    Tap(Part<Button>(Banner("Royal"), "Buy"));
    EXPECT_FALSE(Royal().IsOpen());
}

TEST_F(NoAdsOffers, TheLiteBannerSellsNoAdsWithFiveTicketsAndClosesThePopupAndItsButton) {
    // The balance may not start at zero, so the tickets are compared with this value.
    const double tickets = Balance(Currency::SkipIt);
    // Brings up the button first, so that its absence after the purchase means something.
    Shop().ShowIngress_NoAdsOffer();
    Shop().Show(0);
    EXPECT_EQ(Text(Banner("Lite"), "Label"), "$6.99");
    // The banner's button only opens the popup; the purchase is made from there.
    Tap(Part<Button>(Banner("Lite"), "Buy"));
    ASSERT_TRUE(Lite().IsOpen());
    EXPECT_EQ(Text(*Part<RectTransform>(Named("NoAdsOfferPopup"), "Buy"), "Label"), "$6.99");

    const Ref<Button> buy = Part<Button>(Named("NoAdsOfferPopup"), "Buy");
    BuyThroughTheSheet(buy, "Cancel");
    EXPECT_TRUE(Lite().IsOpen());
    EXPECT_EQ(Balance(Currency::SkipIt), tickets);
    BuyThroughTheSheet(buy);
    EXPECT_EQ(Balance(Currency::SkipIt), tickets + 5);
    EXPECT_FALSE(Lite().IsOpen());
    EXPECT_FALSE(IsShown("NoAdsIngress"));
    EXPECT_TRUE(TovakSDK::IAP->IS_NO_ADS_ACQUIRED && TovakSDK::IAP->IS_STARTER_BUNDLE_ACQUIRED);
    EXPECT_TRUE(Part<RectTransform>(Banner("Lite"), "Owned")->Object().IsActiveInHierarchy());
    // Buying lite must not mark the larger royal product as owned.
    EXPECT_FALSE(Part<RectTransform>(Banner("Royal"), "Owned")->Object().IsActiveInHierarchy());
    Run(3);
    EXPECT_EQ(Balance(Currency::SkipIt), tickets + 5);
}

TEST_F(NoAdsOffers, TheNotEnoughPopupOpensTheShopAtTheSectionThatSellsWhatIsMissing) {
    // Each row holds the call that opens the popup, the heading and section the shop should scroll
    // to, and the name of the button on what is sold there.
    const std::tuple<void (IAPUI::*)(), const char*, const char*, const char*> kinds[] = {
        {&IAPUI::UpsellGemUI, "GemsHeading", "GemPacks", "Buy"},
        {&IAPUI::UpsellChestUI, "ChestsHeading", "Chests", "Open"}};
    for (const auto& [show, heading, section, control] : kinds) {
        SCOPED_TRACE(section);
        (Shop().*show)();
        Component& popup = Named("UpsellPopup");
        EXPECT_TRUE(Shop().UpsellPopupUI()->IsOpen());
        Tap(Part<Button>(popup, "Go"));
        EXPECT_FALSE(Shop().UpsellPopupUI()->IsOpen());
        EXPECT_TRUE(Shop().IsPanelOpen());
        // Gives the shop time to scroll to its section.
        Run(1);
        // Its heading stands whole at the top, and the first of what it sells is in sight.
        const Rect shown = Part<RectTransform>(Shop(), "Viewport")->ScreenRect();
        // Max.y is the upper edge, so the heading's top has to meet the top of the viewport within
        // one unit.
        EXPECT_NEAR(Part<RectTransform>(Shop(), heading)->ScreenRect().Max.y, shown.Max.y, 1);
        const Ref<RectTransform> first = Part<RectTransform>(*Part<RectTransform>(Shop(), section), control);
        EXPECT_TRUE(shown.Contains(first->ScreenRect().Center()));
        // Closes the shop, so the next row has to open it by itself.
        Shop().Hide();
    }
    Shop().UpsellChestUI();
    EXPECT_EQ(Text(Named("UpsellPopup"), "Message"), "You don't have enough Cards, open Chests to find them!");
}

TEST_F(NoAdsOffers, TheChoiceBeforeAdsTellsWhatWasChosenAndLeadsToTheRoyalOffer) {
    ChoiceRecorder choices;

    Component& popup = Named("NoAdsChoicePopup");
    Shop().ShowPanel_UpsellNoAds();
    Tap(Part<Button>(popup, "WatchAds"));
    EXPECT_FALSE(Shop().NoAdsUpsellPopupUI()->IsOpen());
    Shop().ShowPanel_UpsellNoAds();
    // The royal popup opens here without AllowTheRoyalOffer: a player who asks for it is not held
    // back by the features that gate the automatic offer.
    Tap(Part<Button>(popup, "ShowBenefits"));
    EXPECT_TRUE(Royal().IsOpen());
    // One event for each choice, in order: true for watching ads, false for looking at the
    // benefits.
    EXPECT_THAT(choices.Heard, ElementsAre(true, false));
}

} // namespace
