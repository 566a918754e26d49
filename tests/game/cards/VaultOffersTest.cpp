/*
 * Plays the vault's two paid offers, the era pack and the fast lane, in a whole running game with
 * a simulated store and clock. Unlocking a feature is what brings an offer up; the tests then tap
 * prices, answer the store's sheet, and compare gems, coins and card fragments with those before.
 * Restarts, kills and jumps of the clock show what is saved and what goes on while the game is
 * closed. Later fixtures carry both offers into the next era and measure their texts in six
 * languages.
 */
#include "game/cards/vault/offers/VaultOffers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultConsts.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/IAPVaultEraStartOfferUI.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"

#include <regex>

namespace Testing {
namespace {

using namespace Tovak;
using Bindings::Currency;
using Playtest::IsTextVisible;

double Balance(Currency currency) {
    return TovakSDK::Currency->GetCurrencyCount(currency);
}

IAPVaultEraStartOfferUI& EraStart() {
    return *TovakSDK::IAP->VaultIAPHandler()->EraStartOffer();
}

IAPVaultFastLaneOfferUI& FastLane() {
    return *TovakSDK::IAP->VaultIAPHandler()->FastLaneOffer();
}

// The fragments that each card has received.
std::map<VaultItem, double> Fragments() {
    std::map<VaultItem, double> fragments;
    for (const VaultItemDetails& card : TovakSDK::Vault->GetUnlockedItems())
        fragments[card.Item] = card.ItemData->FragmentCount;
    return fragments;
}

// Adds up fragments, of one rarity or, without one, of all cards. The sum equals the copies
// received as long as no upgrade has spent any.
double Copies(const std::map<VaultItem, double>& fragments, std::optional<VaultRarity> rarity = std::nullopt) {
    double copies = 0;
    for (const auto& [card, count] : fragments)
        if (!rarity || TovakSDK::Vault->GetItemDetails(card).value().ItemSO->Rarity == *rarity)
            copies += count;
    return copies;
}

// Taps a buy button, and answers the store's sheet.
void BuyThrough(Playtest::Driver& game, std::string_view button, std::string_view answer = "Buy") {
    // The first wait gives the sheet time to open before its answer is tapped, the second lets the
    // result reach the game. When the store is set to fail, tests tap the price directly, as there
    // is no sheet to answer.
    game.Tap(button);
    game.Wait(0.5);
    game.Tap(answer);
    game.Wait(0.5);
}

// A town of the second era, with its tutorials behind it, where the vault's offers open when they are unlocked.
class VaultOffer : public PlayedGame {
protected:
    // The era is chosen before the town is entered, so that the town comes up in it.
    VaultOffer() {
        Options.Era = 2;
        EnterGrownTown();
        Game().Wait(1);
    }

    static void Unlock(FeatureID feature) { TovakSDK::Features->ManualUnlock(feature, false); }

    void Buy(std::string_view button, std::string_view answer = "Buy") { BuyThrough(Game(), button, answer); }
};

TEST_F(VaultOffer, TheEraPackGrantsItsGemsCoinsAndRareCardOnceAndCloses) {
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    ASSERT_TRUE(EraStart().IsPanelOpen());
    for (const char* text : {"1K", "150K", "200.00", "$4.99", "$9.98"})
        EXPECT_TRUE(IsTextVisible(text)) << text;

    // A grown town may already hold gems and coins, so these are checked as differences. Card
    // copies are checked as totals, which relies on the town starting without fragments.
    const double gems = Balance(Currency::Jewel);
    const double coins = Balance(Currency::Coin);
    Buy("$4.99");
    EXPECT_EQ(Balance(Currency::Jewel), gems + 1200);
    EXPECT_EQ(Balance(Currency::Coin), coins + 150'000);
    const std::map<VaultItem, double> cards = Fragments();
    // Taken together, the two counts prove that the single copy granted is a rare one.
    EXPECT_EQ(Copies(cards), 1);
    EXPECT_EQ(Copies(cards, VaultRarity::Rare), 1);
    Game().Wait(2);
    EXPECT_FALSE(EraStart().IsPanelOpen());

    // Settled for the era, also after a crash straight after the purchase and a start.
    Game().Kill();
    EnterTown();
    Game().Wait(1);
    // This same unlock opened the pack earlier, so a panel that stays shut now is the work of the
    // saved purchase and not of a missing trigger.
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    EXPECT_FALSE(EraStart().IsPanelOpen());
    // Unchanged sums show both that the grant outlived the kill and that the start did not pay it
    // a second time.
    EXPECT_EQ(Balance(Currency::Jewel), gems + 1200);
    EXPECT_EQ(Balance(Currency::Coin), coins + 150'000);
    EXPECT_EQ(Copies(Fragments()), 1);
}

TEST_F(VaultOffer, ACancelledOrFailedEraPackLeavesItOpenToBuyAndGrantsNothing) {
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    const double gems = Balance(Currency::Jewel);
    Buy("$4.99", "Cancel");
    Play("service store fail");
    Game().Tap("$4.99");
    Game().Wait(1);
    EXPECT_TRUE(EraStart().IsPanelOpen());
    EXPECT_TRUE(IsTextVisible("$4.99"));
    EXPECT_EQ(Balance(Currency::Jewel), gems);
    EXPECT_EQ(Copies(Fragments()), 0);
    Play("expect \"Your payment was declined\"\ntap Dismiss\nwait 0.5");
    // Nothing sets the store right in between, so the failure asked for above holds for one
    // purchase, and the same button now buys.
    Buy("$4.99");
    EXPECT_EQ(Balance(Currency::Jewel), gems + 1200);
}

TEST_F(VaultOffer, ClosingTheEraPackAsksOnceMoreAndNoThanksSettlesTheEra) {
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    // The first Close leads to a second page instead of closing the panel. From there, one button
    // returns to the offer and the other turns it down.
    Game().Tap("Close");
    Game().Wait(0.5);
    EXPECT_TRUE(IsTextVisible("Last chance!"));
    Game().Tap("Back to offer");
    Game().Wait(0.5);
    EXPECT_TRUE(IsTextVisible("$4.99"));

    // Quitting with it open leaves the era unsettled.
    Game().Restart();
    EnterTown();
    Game().Wait(1);
    // The pack opens again because quitting is no answer. After No thanks, the same restart and
    // unlock leave it shut.
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    ASSERT_TRUE(EraStart().IsPanelOpen());
    Game().Tap("Close");
    Game().Wait(0.5);
    Game().Tap("No thanks");
    Game().Wait(0.5);
    EXPECT_FALSE(EraStart().IsPanelOpen());
    EXPECT_FALSE(EraStart().IsAvailable());
    Game().Restart();
    EnterTown();
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    EXPECT_FALSE(EraStart().IsPanelOpen());
}

TEST_F(VaultOffer, TheFasterFigureStaysBetweenEightySevenAndNinetyFivePercent) {
    Unlock(FeatureID::VaultEraStart);
    Game().Wait(1);
    // The whole text has to match: 91.4% is read as 91.4, while 100% or a sentence with a figure
    // in it is passed over.
    const std::regex figure(R"((\d\d\.\d)%)");
    // The figure may differ from one showing to the next, so a single look would not test the
    // range.
    for (int shown = 0; shown < 20; ++shown) {
        EraStart().ShowOffer();
        std::smatch match;
        std::optional<double> percent;
        for (const std::string& text : Playtest::VisibleTexts())
            if (std::regex_match(text, match, figure))
                percent = std::stod(match[1]);
        // The value starts out empty in each round, so a showing without a figure fails here
        // instead of passing on the previous one.
        ASSERT_TRUE(percent);
        EXPECT_GE(percent.value_or(0), 87.0);
        EXPECT_LE(percent.value_or(0), 95.0);
    }
}

class FastLaneOffer : public VaultOffer {
protected:
    // The vault opens the fast lane, and opens it again at every start.
    FastLaneOffer() {
        Unlock(FeatureID::Vault);
        Game().Wait(1);
    }

    static bool IsIngressShown() { return FastLane().Ingress()->IsShown(); }

    // Needs the fast lane's button on screen, so it works during a window but not in a gap or
    // after a purchase.
    void Open() {
        Game().Tap("OpenFastLane");
        Game().Wait(1);
    }
};

TEST_F(FastLaneOffer, RunsAWindowOfThirtySixHoursAndAGapOfTwelveByTheWallClock) {
    EXPECT_TRUE(IsIngressShown());
    EXPECT_TRUE(FastLane().IsAvailable());
    // The last digit is left out, so anything from 35:59:50 to 35:59:59 matches and the few
    // seconds spent getting here do no harm.
    EXPECT_TRUE(IsTextVisible("35:59:5"));

    // The window goes on while the game is away, and ends in it.
    Game().Away(20 * 3600);
    Game().Wait(1);
    EXPECT_TRUE(IsTextVisible("15:59:5"));
    Game().Away(16 * 3600);
    Game().Wait(1);
    EXPECT_FALSE(IsIngressShown());
    EXPECT_FALSE(FastLane().IsAvailable());

    // A start in the middle of the gap waits out its rest; the time in the game counts too.
    Game().Clock().Advance(6 * 3600);
    Game().Restart();
    EnterTown();
    Game().Wait(2);
    EXPECT_FALSE(IsIngressShown());
    // Six of the gap's twelve hours passed while the game was closed. The margin of ten seconds
    // covers starting and waiting.
    EXPECT_NEAR(FastLane().GapSecondsLeft(), 6 * 3600, 10);
    Game().Wait(30);
    EXPECT_NEAR(FastLane().GapSecondsLeft(), 6 * 3600 - 30, 10);

    // A start after the gap opens a new window at once, measured from then.
    Game().Clock().Advance(7 * 3600);
    Game().Restart();
    EnterTown();
    Game().Wait(2);
    EXPECT_TRUE(IsIngressShown());
    EXPECT_TRUE(FastLane().IsAvailable());
    EXPECT_NEAR(FastLane().CooldownSecondsLeft(), 36 * 3600, 10);
}

// A clock moved back, by an hour or by years, never lets the window or the gap show more than it lasts.
TEST_F(FastLaneOffer, AClockMovedBackLeavesNoMoreThanTheWholeWindowOrGap) {
    // An hour, thirty days and three years, each on top of the last. Without a cap, the first step
    // alone would show nearly 37 hours.
    for (const double back : {3600.0, 30 * 86400.0, 3 * 365 * 86400.0}) {
        Game().Away(-back);
        Game().Wait(1);
        EXPECT_LE(FastLane().CooldownSecondsLeft(), 36 * 3600) << back;
        EXPECT_TRUE(IsTextVisible("35:59:5")) << back;
    }
    // One minute more than a whole window, which puts the game just inside the gap for the second
    // half of the test.
    Game().Away(36 * 3600 + 60);
    Game().Wait(1);
    ASSERT_TRUE(FastLane().IsInGap());
    Game().Away(-3 * 365 * 86400.0);
    Game().Wait(1);
    EXPECT_LE(FastLane().GapSecondsLeft(), 12 * 3600);
}

TEST_F(FastLaneOffer, AWindowThatEndedWhileTheGameWasClosedStartsAGapFromTheStart) {
    // The window ended four hours before this start. Counted from its end, the gap would have
    // eight hours left; it has all twelve, because no running game saw the window close.
    Game().Clock().Advance(40 * 3600);
    Game().Restart();
    EnterTown();
    Game().Wait(2);
    EXPECT_FALSE(IsIngressShown());
    EXPECT_TRUE(FastLane().IsInGap());
    EXPECT_NEAR(FastLane().GapSecondsLeft(), 12 * 3600, 10);
}

TEST_F(FastLaneOffer, ALadderPaysItsGemsAndCardsOnceAndEndsTheOfferForGood) {
    Open();
    for (const char* text : {"$3.99", "$9.99", "$19.99", "$24.99", "Fast Lane I"})
        EXPECT_TRUE(IsTextVisible(text)) << text;
    const double gems = Balance(Currency::Jewel);

    // Cancelling one ladder and failing to pay for another must both leave the panel open, with
    // neither gems nor cards given.
    Buy("$3.99", "Cancel");
    Play("service store fail");
    Game().Tap("$9.99");
    Game().Wait(1);
    EXPECT_TRUE(FastLane().IsPanelOpen());
    EXPECT_EQ(Balance(Currency::Jewel), gems);
    EXPECT_EQ(Copies(Fragments()), 0);
    Play("expect \"Your payment was declined\"\ntap Dismiss\nwait 0.5");

    Buy("$3.99");
    EXPECT_EQ(Balance(Currency::Jewel), gems + 100);
    const std::map<VaultItem, double> cards = Fragments();
    EXPECT_EQ(Copies(cards, VaultRarity::Common), 3);
    EXPECT_EQ(Copies(cards, VaultRarity::Rare), 1);
    // Three common and one rare already make four, so this total also rules out an epic card.
    EXPECT_EQ(Copies(cards), 4);
    EXPECT_TRUE(FastLane().IsBought());
    EXPECT_FALSE(IsIngressShown());

    Game().Kill();
    EnterTown();
    Game().Wait(2);
    EXPECT_EQ(Balance(Currency::Jewel), gems + 100);
    EXPECT_EQ(Copies(Fragments()), 4);
    EXPECT_TRUE(TovakSDK::IAP->IS_VAULT_FASTLANE_ACQUIRED);
    // 48 hours are one full window and one full gap, after which an offer not yet bought would be
    // showing again.
    Game().Away(48 * 3600);
    Game().Wait(1);
    EXPECT_FALSE(IsIngressShown());
    EXPECT_FALSE(FastLane().IsAvailable());
}

TEST_F(FastLaneOffer, TheThirdLadderDrawsOnlyFromItsPool) {
    Open();
    Buy("$19.99");
    const std::map<VaultItem, double> cards = Fragments();
    EXPECT_EQ(Copies(cards), 12);
    EXPECT_EQ(Copies(cards, VaultRarity::Epic), 2);
    // The map holds each unlocked card, so this also fails if the purchase unlocked one from
    // outside the pool.
    for (const auto& [card, count] : cards)
        EXPECT_NE(std::ranges::find(VaultConsts::FastLaneLadder3Pool, card), VaultConsts::FastLaneLadder3Pool.end())
            << EnumName(card);
}

TEST_F(FastLaneOffer, TheBundlePaysEveryLadderSummedFromItsPool) {
    const double gems = Balance(Currency::Jewel);
    Open();
    Buy("$24.99");
    EXPECT_EQ(Balance(Currency::Jewel), gems + 1000);
    const std::map<VaultItem, double> cards = Fragments();
    // The bundle's 14, 8 and 3 make 25 copies, granted in one purchase and drawn from a pool of
    // its own.
    EXPECT_EQ(Copies(cards, VaultRarity::Common), 14);
    EXPECT_EQ(Copies(cards, VaultRarity::Rare), 8);
    EXPECT_EQ(Copies(cards, VaultRarity::Epic), 3);
    for (const auto& [card, count] : cards)
        EXPECT_NE(std::ranges::find(VaultConsts::FastLaneBundleAllPool, card), VaultConsts::FastLaneBundleAllPool.end())
            << EnumName(card);
}

// The pack is settled for one era only, while the fast lane's cycle and what was bought go on in the next.
class VaultOfferAcrossEras : public PlayedGame {
protected:
    // Leaves the era at its default, unlike the fixtures above, so that the journey ends at level
    // number 2.
    VaultOfferAcrossEras() {
        EnterGrownTown();
        Game().Wait(1);
    }

    // The fast lane's button waits for the vault of the new era.
    void TravelToTheNextEra() {
        // The journey goes on after this call returns, so the next line waits for its end, for at
        // most ten seconds. A failed ASSERT leaves just this helper, and the test that called it
        // carries on.
        TovakSDK::SagaMap->TravelToNextEra();
        ASSERT_TRUE(Game().WaitUntil([] { return !TovakSDK::SagaMap->IsTravelling(); }, 10));
        EnterTown();
        EXPECT_FALSE(FastLane().Ingress()->IsShown());
        Play("grow");
        EnterTown();
        Game().Wait(1);
    }
};

TEST_F(VaultOfferAcrossEras, ThePackComesBackInTheNextEraAndTheFastLaneGoesOn) {
    TovakSDK::Features->ManualUnlock(FeatureID::Vault, false);
    TovakSDK::Features->ManualUnlock(FeatureID::VaultEraStart, false);
    Game().Wait(1);
    ASSERT_TRUE(EraStart().IsPanelOpen());
    Game().Tap("Close");
    Game().Wait(0.5);
    Game().Tap("No thanks");
    Game().Wait(0.5);
    // Read before the journey so that the window can be compared after it. The margin of 60
    // seconds allows for the time that travelling and growing take.
    const double windowLeft = FastLane().CooldownSecondsLeft();
    ASSERT_TRUE(FastLane().IsAvailable());

    TravelToTheNextEra();
    ASSERT_EQ(TovakSDK::GameLevel->CurrentLevelNumber(), 2);
    // Features have to be unlocked again in the new era. Until then the fast lane's button stays
    // hidden although its window is running.
    TovakSDK::Features->ManualUnlock(FeatureID::Vault, false);
    EXPECT_TRUE(FastLane().Ingress()->IsShown());
    EXPECT_NEAR(FastLane().CooldownSecondsLeft(), windowLeft, 60);
    EXPECT_TRUE(FastLane().IsAvailable());
    TovakSDK::Features->ManualUnlock(FeatureID::VaultEraStart, false);
    Game().Wait(1);
    ASSERT_TRUE(EraStart().IsPanelOpen());
    // This time the era is settled by buying, where the first was settled by declining; the
    // restart must keep the pack shut either way.
    BuyThrough(Game(), "$4.99");
    Game().Restart();
    EnterTown();
    TovakSDK::Features->ManualUnlock(FeatureID::VaultEraStart, false);
    Game().Wait(1);
    EXPECT_FALSE(EraStart().IsPanelOpen());
}

// Each text of the vault's offers, in each language, fits the box that it has.
class VaultOffersIn : public PlayedGame, public testing::WithParamInterface<const char*> {
protected:
    VaultOffersIn() {
        Options.Language = GetParam();
        Options.Era = 2;
        EnterGrownTown();
        Game().Wait(1);
    }

    // Checks the labels that are active and have text, measured without their markup. Call it
    // while the screen is open.
    static void ExpectEveryTextFits(const Component& screen) {
        int shown = 0;
        for (const Ref<Label>& label : screen.Object().GetComponentsInChildren<Label>()) {
            if (!label->IsActiveAndEnabled() || label->PlainText().empty())
                continue;
            ++shown;
            EXPECT_FALSE(label->Overflows()) << screen.Object().Name() << ": " << label->PlainText();
            // A title on the ribbon takes one line, which shrinks when it is long.
            if (label->Object().Name() == "Title" && label->Object().Parent()->Name() == "Ribbon")
                EXPECT_EQ(label->LayoutIn(label->GetRect().Size()).LineCount, 1) << label->PlainText();
        }
        // At least four labels must have been measured, or a closed or empty screen would pass
        // without a single check.
        EXPECT_GT(shown, 3);
    }
};

TEST_P(VaultOffersIn, FitEveryText) {
    TovakSDK::Features->ManualUnlock(FeatureID::Vault, false);
    TovakSDK::Features->ManualUnlock(FeatureID::VaultEraStart, false);
    Game().Wait(1);
    ASSERT_TRUE(EraStart().IsPanelOpen());
    ExpectEveryTextFits(EraStart());
    Game().Tap("Close");
    Game().Wait(0.5);
    // The same panel now shows its last-chance page, which has other texts to measure.
    ExpectEveryTextFits(EraStart());
    // Taps the button by its object name, because the words on it change with the language.
    Game().Tap("DismissForThisEra");
    Game().Wait(0.5);

    Game().Tap("OpenFastLane");
    Game().Wait(1);
    ASSERT_TRUE(FastLane().IsPanelOpen());
    ExpectEveryTextFits(FastLane());
}

// With the prefix left empty, the cases are named by suite and index alone:
// VaultOffersIn.FitEveryText/0 is English and /5 is Russian.
INSTANTIATE_TEST_SUITE_P(, VaultOffersIn, testing::Values("en", "de", "fr", "ja", "ko", "ru"));

} // namespace
} // namespace Testing
