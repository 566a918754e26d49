/*
 * Drives the shop through its own buttons and the local store's sheet, and checks that wallet,
 * labels and ownership agree after each purchase. Shop opens the panel in a running town, where a
 * tap on a seller brings up the sheet and its answer leads to a payment whose icons land later.
 * Several tests look before the landing, after it and after a restart, since a payment must not
 * depend on the flight. RewardCards tests the lending of reward cards, and ShopBoosters the layout
 * for different eras and ad network answers.
 */
#include "StoreTest.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/GachaRewardsUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/TextToastUI.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/time/UsageManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ProductCatalogue.h"
#include "game/services/store/ui/ChestPurchaseHandler.h"
#include "game/services/store/ui/FreeGemsHandler.h"
#include "game/services/store/ui/IAPButton.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/services/store/ui/PotionCollectionHandler.h"
#include "game/services/store/ui/RewardCardManager.h"
#include "game/ui/hud/MenuBar.h"
#include "game/ui/hud/MenuBarBtnUI.h"
#include "game/ui/hud/UIMenuManager.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "support/Mutator.h"
#include "support/PlayedGame.h"

namespace {

using namespace Tovak;
using Platform::Outcome;
using Feature = UsageManager::Feature;

class Shop : public Testing::StoreTest {
protected:
    // Long enough for the gems and icons that a purchase flies to land.
    Shop() : StoreTest(2) {
        // The shop is a feature that has to be unlocked, here and again after each travel to
        // another era.
        TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
        Run(3);
    }

    static IAPUI& Panel() { return *TovakSDK::IAP->UI(); }
    static Component& Section(std::string_view name) { return *Part<RectTransform>(Panel(), name); }
    // Tiles share names between sections, as "Pack1" does in GemPacks and TicketPacks, so the
    // section is found first and the tile within it.
    static Ref<Button> BuyButtonOf(std::string_view section, std::string_view tile) {
        return Part<Button>(*Part<RectTransform>(Section(section), tile), "Buy");
    }
    static Ref<Button> ChestButton(std::string_view chest) {
        return Part<Button>(*Part<RectTransform>(Section("Chests"), chest), "Open");
    }

    // An ASSERT leaves only this helper, not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void TravelToTheNextEra() {
        Panel().Hide();
        TovakSDK::SagaMap->TravelToNextEra();
        ASSERT_TRUE(RunUntil([] { return !TovakSDK::SagaMap->IsTravelling(); }, 10));
        EnterTown();
        TovakSDK::Features->ManualUnlock(FeatureID::Shop, true);
        Run(3);
    }
    // The panel scrolls to y after a short pause; one second lets the scroll end before anything
    // is tapped or measured.
    void Open(float y = 0) {
        Panel().Show(y);
        Run(1);
    }
};

TEST_F(Shop, TheShopButtonOpensItAtTheTopUnderTheCardsBarAndItsCloseButtonShutsIt) {
    // Opened further down first, so that the position 0 below shows a return to the top and not a
    // panel that had not moved.
    Open(IAPUI::k_ChestsAndPotionsY);
    Panel().Hide();
    Tap(MenuBar::Current()->GetMenuBarBtn(MenuBarItem::SHOP)->Btn());
    ASSERT_TRUE(Panel().IsPanelOpen());
    EXPECT_EQ(Part<RectTransform>(Panel(), "Content")->AnchoredPosition().y, 0);
    Run(0.5);
    EXPECT_TRUE(Part<Canvas>(*TovakSDK::UIMenu, "TopPanel_Gacha")->IsEnabled());

    Tap(Part<Button>(Panel(), "Close"));
    EXPECT_FALSE(Panel().IsPanelOpen());
    Run(0.5);
    EXPECT_FALSE(Part<Canvas>(*TovakSDK::UIMenu, "TopPanel_Gacha")->IsEnabled());
}

// Whatever stands above a section, the shop opens at it with its heading whole at the top of the view.
TEST_F(Shop, ASectionIsScrolledToAfterAShortPauseWithItsHeadingAtTheTop) {
    const Ref<RectTransform> content = Part<RectTransform>(Panel(), "Content");
    const Ref<RectTransform> view = Part<RectTransform>(Panel(), "Viewport");
    Panel().Show(IAPUI::k_GemsY);
    Run(0.05);
    // Just after opening, the content still stands at the top: the scroll waits before it begins.
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    for (const auto& [place, heading] :
         {std::pair{IAPUI::k_GemsY, "GemsHeading"}, {IAPUI::k_ChestsAndPotionsY, "ChestsHeading"}}) {
        Panel().Show(place);
        Run(0.7);
        // Compares edges on the screen and not scroll offsets, so the check holds when a section
        // above changes its height. One unit is left for rounding.
        EXPECT_NEAR(Part<RectTransform>(Panel(), heading)->ScreenRect().Max.y, view->ScreenRect().Max.y, 1) << heading;
    }
}

TEST_F(Shop, EveryPackPaysWhatItShowsOnceAndACancelOrFailurePaysNothing) {
    const std::tuple<const char*, const char*, Currency, double> packs[] = {
        {"GemPacks", "Pack1", Currency::Jewel, 80},      {"GemPacks", "Pack2", Currency::Jewel, 220},
        {"GemPacks", "Pack3", Currency::Jewel, 500},     {"GemPacks", "Pack4", Currency::Jewel, 1100},
        {"GemPacks", "Pack5", Currency::Jewel, 1800},    {"GemPacks", "Pack6", Currency::Jewel, 3200},
        {"TicketPacks", "Pack1", Currency::SkipIt, 10},  {"TicketPacks", "Pack2", Currency::SkipIt, 40},
        {"TicketPacks", "Pack3", Currency::SkipIt, 100},
    };
    Open();
    // A second seller on a button would ask the store twice for one tap.
    for (const Ref<IAPButton>& button : Panel().AllButtons())
        EXPECT_EQ(button->Object().GetComponents<IAPButton>().size(), 1) << button->Object().Name();
    // Each pack is bought once, cancelled once and refused once. The balance is read anew for
    // each, as the gems add up: Pack1 leaves 80, so Pack2 has to end at 300.
    for (const auto& [section, tile, currency, amount] : packs) {
        SCOPED_TRACE(std::string(section) + "/" + tile);
        EXPECT_EQ(Text(*Part<RectTransform>(Section(section), tile), "Amount"), fmt::format("{}", amount));
        const double before = Balance(currency);
        BuyThroughTheSheet(BuyButtonOf(section, tile));
        EXPECT_EQ(Balance(currency), before + amount);
        BuyThroughTheSheet(BuyButtonOf(section, tile), "Cancel");
        // The outcome is set before the tap, as it applies to the store's next answer.
        Store().SetNextOutcome(Outcome::Fail);
        Tap(BuyButtonOf(section, tile));
        Run(2);
        EXPECT_EQ(Balance(currency), before + amount);
        // After a refusal the button has to work again, or the player could not try a second time.
        EXPECT_TRUE(BuyButtonOf(section, tile)->IsInteractable());
    }
    EXPECT_EQ(Text(Section("TicketPacks"), "Label"), "$2.99");
    EXPECT_EQ(Text(*Part<RectTransform>(Section("TicketPacks"), "WasPrice"), "Label"), "$39.98");
}

// The store's sheet shows the picture of the product that it sells, whichever seller asked for it.
TEST_F(Shop, ThePurchaseSheetShowsThePictureOfEachProduct) {
    const Ref<ProductCatalogue> catalogue = Content::Get().Load<ProductCatalogue>("config/products");
    const Ref<Image> picture = Part<Image>(*Part<RectTransform>(Sheet(), "Showcase"), "Picture");
    Open();
    // Counts the different pictures: with one picture for all products each comparison could pass,
    // but the three asked for at the end would not be reached.
    std::set<const Sprite*> shown;
    for (const Ref<IAPButton>& seller : Panel().AllButtons()) {
        const Ref<Button> button = seller->Object().GetComponent<Button>();
        // Sellers without a usable button are passed over, as a tap on them would open no sheet.
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable())
            continue;
        SCOPED_TRACE(EnumName(seller->ProductId()));
        Tap(button);
        Run(0.5);
        ASSERT_TRUE(picture->Object().IsActiveInHierarchy());
        EXPECT_EQ(picture->GetSprite(), catalogue->Of(seller->ProductId()).Icon);
        shown.insert(picture->GetSprite().Get());
        // Cancelling closes the sheet for the next seller and buys nothing, so no product becomes
        // owned and drops out of the round.
        Tap(Part<Button>(Sheet(), "Cancel"));
        Run(0.5);
    }
    EXPECT_GE(shown.size(), 3u);
}

TEST_F(Shop, ALastingProductShowsAsOwnedOnceBoughtInTheNextEraAndAfterARestart) {
    Open();
    const Ref<Button> speed = BuyButtonOf("Boosters", "Speed");
    BuyThroughTheSheet(speed, "Cancel");
    EXPECT_TRUE(speed->IsInteractable());
    BuyThroughTheSheet(speed);
    EXPECT_TRUE(TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED);
    EXPECT_FALSE(speed->IsInteractable());

    ASSERT_NO_FATAL_FAILURE(TravelToTheNextEra());
    Open();
    EXPECT_TRUE(TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED);
    // The button is looked up again after the travel, as the one held above belongs to the shop of
    // the era before.
    EXPECT_FALSE(BuyButtonOf("Boosters", "Speed")->IsInteractable());

    RestartGame();
    TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED = true; // which includes the profit boost
    // The flag is set without a purchase, so the tiles can learn of it only when the shop is
    // opened.
    Open();
    EXPECT_FALSE(BuyButtonOf("Boosters", "Speed")->IsInteractable());
    EXPECT_FALSE(BuyButtonOf("Boosters", "Profit")->IsInteractable());
    EXPECT_TRUE(Part<RectTransform>(Section("Profit"), "Owned")->Object().IsActiveInHierarchy());
    // The offline boost is not part of the royal offer and stays for sale, which shows that the
    // flag does not simply shut every tile.
    EXPECT_TRUE(BuyButtonOf("Boosters", "Offline")->IsInteractable());
}

// The second offer of the lasting profit boost sells the same boost, and shows as owned once the first is bought.
TEST_F(Shop, TheSecondProfitBoostOfferSellsTheProfitBoostAndIsOwnedWithTheFirst) {
    Open();
    const Ref<Button> offer = BuyButtonOf("Boosters", "ProfitOffer");
    EXPECT_TRUE(offer->IsInteractable());
    BuyThroughTheSheet(offer);
    EXPECT_TRUE(TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED);
    // The tile turns to owned while the shop stays open, without closing and opening it again.
    EXPECT_FALSE(offer->IsInteractable());
    EXPECT_TRUE(Part<RectTransform>(Section("ProfitOffer"), "Owned")->Object().IsActiveInHierarchy());
}

TEST_F(Shop, TheSecondProfitBoostOfferIsOwnedOnceTheFirstIsBoughtAlsoAfterARestart) {
    Open();
    BuyThroughTheSheet(BuyButtonOf("Boosters", "Profit"));
    // The first round closes and reopens the shop in the same run; the restart at its end makes
    // the second round read the saved purchase.
    for (int start = 0; start < 2; ++start) {
        Panel().Hide();
        Open();
        EXPECT_FALSE(BuyButtonOf("Boosters", "ProfitOffer")->IsInteractable()) << start;
        EXPECT_TRUE(Part<RectTransform>(Section("ProfitOffer"), "Owned")->Object().IsActiveInHierarchy()) << start;
        RestartGame();
    }
}

// What was paid for is in the wallet and on the disk before its icons land, and they add nothing more.
TEST_F(Shop, BoughtGemsAndTicketsSurviveAKillOrAQuitInMidFlightAndArePaidOnce) {
    Open();
    Tap(BuyButtonOf("GemPacks", "Pack2"));
    Run(0.5);
    Tap(Part<Button>(Sheet(), "Buy"));
    Run(0.1);
    // A tenth of a second after Buy the icons are still flying, yet all 220 gems are in the
    // wallet.
    EXPECT_EQ(Balance(Currency::Jewel), 220);
    Crash();
    LoadStartScene({});
    EnterTown();
    // Still 220 and not 440: neither the icons cut short nor a purchase delivered again adds to
    // it.
    EXPECT_EQ(Balance(Currency::Jewel), 220);

    Open();
    // Tickets are compared with what was there before, as the wallet may hold some already; the
    // gems began at 0.
    const double tickets = Balance(Currency::SkipIt);
    Tap(BuyButtonOf("TicketPacks", "Pack1"));
    Run(0.5);
    Tap(Part<Button>(Sheet(), "Buy"));
    Run(0.1);
    // The tickets' turn ends with an ordinary restart, where the gems above had a crash.
    RestartGame();
    EXPECT_EQ(Balance(Currency::SkipIt), tickets + 10);
    EXPECT_EQ(Balance(Currency::Jewel), 220);
}

// The store keeps a purchase until its grant is on the disk, so a kill in any frame after Buy loses nothing, and the
// purchase that is delivered again pays once.
TEST_F(Shop, AKillInAnyFrameAfterBuyLosesNoGemsAndPaysThemOnce) {
    // The short run's 8 gives frames 0 to 8, so nine kills and nine payments: gems end 1980 above
    // the start. ORVALIA_MUTANTS sets another last frame.
    const int frames = Testing::MutantCount(8);
    double gems = Balance(Currency::Jewel);
    for (int frame = 0; frame <= frames; ++frame) {
        SCOPED_TRACE(fmt::format("killed {} frames after Buy", frame));
        Open();
        Tap(BuyButtonOf("GemPacks", "Pack2"));
        Run(0.5);
        Tap(Part<Button>(Sheet(), "Buy"));
        // Frame 0 steps not at all: the game dies straight after the tap on Buy.
        Step(frame);
        Crash();
        LoadStartScene({});
        EnterTown();
        // Gives the store time to deliver the purchase again if the kill came before it was
        // confirmed.
        Run(1);
        gems += 220;
        // Fatal, since each round builds on the sum of the rounds before and one loss would make
        // all later ones fail.
        ASSERT_EQ(Balance(Currency::Jewel), gems);
        // A purchase still pending here would be delivered once more at the next start and spoil
        // the next round's count.
        EXPECT_TRUE(Store().PendingPurchases().empty());
    }
    RestartGame();
    EXPECT_EQ(Balance(Currency::Jewel), gems);
}

TEST_F(Shop, AGemChestTakesItsPriceAsTheIconsLandAndHoldsOtherGemPurchasesUntilThen) {
    SetBalance(Currency::Jewel, 25);
    Open(IAPUI::k_ChestsAndPotionsY);
    EXPECT_EQ(Text(Section("Packed"), "Label"), "<sprite=0>20");
    EXPECT_TRUE(ChestButton("Packed")->IsInteractable());
    EXPECT_FALSE(ChestButton("Gold")->IsInteractable());

    SetBalance(Currency::Jewel, 50);
    Tap(ChestButton("Packed"));
    // The price is not taken at the tap: all 50 gems are still there, and the button is shut so
    // that the chest cannot be opened twice.
    EXPECT_EQ(Balance(Currency::Jewel), 50);
    EXPECT_FALSE(ChestButton("Packed")->IsInteractable());
    // What the chest has not yet taken cannot pay for potions or another chest.
    SetBalance(Currency::Jewel, 100);
    // Gold is affordable at 80 gems, as shown below, so at 100 it is shut only because the first
    // chest is still to be paid.
    EXPECT_FALSE(ChestButton("Gold")->IsInteractable());
    Tap(Part<Button>(Section("Pouch"), "Buy"));
    EXPECT_EQ(Balance(Currency::Potion), 0);

    Run(3);
    // The 20 gems are taken from the 100 set meanwhile, not from the 50 there at the tap.
    EXPECT_EQ(Balance(Currency::Jewel), 80);
    EXPECT_TRUE(ChestButton("Gold")->IsInteractable());
    EXPECT_TRUE(TovakSDK::Gacha->UI()->RewardsUI()->IsOpen());
}

TEST_F(Shop, TheChestsPotionRangeFollowsTheEra) {
    Open(IAPUI::k_ChestsAndPotionsY);
    EXPECT_EQ(Text(Section("Packed"), "Potions"), "<color=#EFFF00><size=130%>158-162</size></color><br>whistles");
    ASSERT_NO_FATAL_FAILURE(TravelToTheNextEra());
    Open(IAPUI::k_ChestsAndPotionsY);
    // The middle of the range goes from 160 to 192, a fifth more, just as the pouch's 100 potions
    // become 120.
    EXPECT_EQ(Text(Section("Packed"), "Potions"), "<color=#EFFF00><size=130%>190-194</size></color><br>whistles");
}

TEST_F(Shop, TheVideoChestPaysOnlyWithinItsCap) {
    Open(IAPUI::k_ChestsAndPotionsY);
    ChestPurchaseHandler& chest = *ChestButton("Basic")->GetComponent<ChestPurchaseHandler>();
    EXPECT_EQ(Text(Section("Basic"), "Label"), "5/5");
    // False reports a video that was not watched to its end: no use is counted and 5 remain.
    chest.OnRVClosed(false);
    EXPECT_EQ(TovakSDK::Usage->GetUsageCountLeftFor(Feature::FreeChestRV), 5);
    chest.OnRVClosed(true);
    Run(2);
    EXPECT_EQ(TovakSDK::Usage->GetUsageCountLeftFor(Feature::FreeChestRV), 4);
    EXPECT_EQ(Text(Section("Basic"), "Label"), "4/5");

    // Together with the video above this spends all five uses, so the next report comes when none
    // is left.
    for (int use = 0; use < 4; ++use)
        TovakSDK::Usage->IncrementUsageCountFor(Feature::FreeChestRV);
    const double potions = Balance(Currency::Potion);
    chest.OnRVClosed(true); // a video that ends after the last use was taken
    Run(3);
    EXPECT_EQ(Balance(Currency::Potion), potions);
    EXPECT_FALSE(ChestButton("Basic")->IsInteractable());
    // With no uses left the label changes from a count to the time until the next ones. Only hours
    // and minutes are compared, as the seconds run on.
    EXPECT_NE(Text(Section("Basic"), "Label").find("<size=75%>23:59:"), std::string::npos);
}

TEST_F(Shop, TheDailyGiftIsClaimedOnceEvenWhenTheShopIsReopenedInMidFlight) {
    Open(IAPUI::k_GemsY);
    const Ref<Button> claim = Part<Button>(Section("DailyGift"), "Claim");
    Tap(claim);
    // Closed right after the tap, while the gems fly. Reopening must not make the gift claimable
    // again, and the second tap adds nothing to the 10.
    Panel().Hide();
    Open(IAPUI::k_GemsY);
    EXPECT_FALSE(claim->IsInteractable());
    Tap(claim);
    Run(3);
    EXPECT_EQ(Balance(Currency::Jewel), 10);
    EXPECT_FALSE(claim->IsInteractable());
    EXPECT_EQ(TovakSDK::Usage->GetUsageCountLeftFor(Feature::FreeGemsDaily), 0);
}

TEST_F(Shop, TheDailyGiftIsDoubledForRoyalOwnersButTheVideoGemsAreNot) {
    // Set before the shop opens, so the gift shows 20 and not the usual 10.
    TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED = true;
    Open(IAPUI::k_GemsY);
    EXPECT_EQ(Text(Section("DailyGift"), "Amount"), "20");
    Tap(Part<Button>(Section("DailyGift"), "Claim"));
    Run(3);
    EXPECT_EQ(Balance(Currency::Jewel), 20);

    FreeRVGemsHandler& video = *Part<FreeRVGemsHandler>(Panel(), "Watch");
    video.OnRVClosed(true);
    video.OnRVClosed(true); // a second report while the first is paid
    Run(3);
    // One video adds 10 to the 20 from the gift. Two reports paid would give 40, and a doubled
    // video as well.
    EXPECT_EQ(Balance(Currency::Jewel), 30);
    EXPECT_EQ(Text(Section("VideoGems"), "Label"), "2/3");
}

TEST_F(Shop, ThePouchSellsMorePotionsInLaterErasAndNeedsAllTheirGems) {
    Open(IAPUI::k_ChestsAndPotionsY);
    const Ref<Button> small = Part<Button>(*Part<RectTransform>(Section("Pouch"), "Small"), "Buy");
    EXPECT_EQ(Text(*Part<RectTransform>(Section("Pouch"), "Small"), "Amount"), "100");
    // The small pouch costs 30, so 29 is the highest balance that must still be refused.
    SetBalance(Currency::Jewel, 29);
    Tap(small);
    Run(2);
    EXPECT_EQ(Balance(Currency::Potion), 0);
    EXPECT_EQ(Balance(Currency::Jewel), 29);
    // Too few gems is answered: the shop goes to its gems, as the vault's draws do.
    EXPECT_NEAR(Part<RectTransform>(Panel(), "GemsHeading")->ScreenRect().Max.y,
                Part<RectTransform>(Panel(), "Viewport")->ScreenRect().Max.y, 1);
    // The refused tap has scrolled the shop to its gems, so it is opened at the potions again
    // before the next try.
    Open(IAPUI::k_ChestsAndPotionsY);
    SetBalance(Currency::Jewel, 30);
    Tap(small);
    // The pouch takes its gems at the tap, unlike a chest, which takes them as its icons land; the
    // potions are counted after the flight.
    EXPECT_EQ(Balance(Currency::Jewel), 0);
    Run(2);
    EXPECT_EQ(Balance(Currency::Potion), 100);

    ASSERT_NO_FATAL_FAILURE(TravelToTheNextEra());
    Open(IAPUI::k_ChestsAndPotionsY);
    EXPECT_EQ(Text(*Part<RectTransform>(Section("Pouch"), "Small"), "Amount"), "120");
}

} // namespace

namespace {

using namespace Tovak;

// Tests the manager that lends reward cards. Get hands out a card filled for an entry and placed
// under a parent, Release takes it back, and the shop's panel serves as the parent.
class RewardCards : public Testing::UiTest {
protected:
    static RewardCardManager& Cards() { return *TovakSDK::RewardCard; }
    static Ref<GameObject> Row() { return TovakSDK::IAP->UI()->Object(); }
    static RewardEntry Entry(double amount, RewardSpriteKey key, std::string toast = "") {
        RewardEntry entry = RewardEntry::OfGeneric(Bindings::Currency::Jewel, amount, "Gems", std::move(toast));
        // Replaces the picture key after the entry is made. The currency and title stay the same,
        // so differences between the rows come from the amount and the key alone.
        entry.SpriteKey = key;
        return entry;
    }
};

TEST_F(RewardCards, AmountsFollowTheKindOfRewardAndACardWithoutAPictureHidesIt) {
    const std::tuple<double, RewardSpriteKey, const char*, bool> rows[] = {
        {1500, RewardSpriteKey::Gems, "1.5K", true},
        {1500, RewardSpriteKey::Vault, "2K", true},
        {1234, RewardSpriteKey::None, "1.23K", false},
        {0, RewardSpriteKey::Gems, "", true},
    };
    // The key decides the form of the amount: 1500 is "1.5K" for gems but the rounded "2K" for the
    // vault, and 0 shows no text. Released cards are lent again, so the icon hidden in the third
    // row has to come back in the fourth.
    for (const auto& [amount, key, shown, hasIcon] : rows) {
        SCOPED_TRACE(shown);
        const Ref<RewardCardUI> card = Cards().Get(Entry(amount, key), Row());
        ASSERT_TRUE(card);
        EXPECT_EQ(Text(*card, "Amount"), shown);
        EXPECT_EQ(Text(*card, "Title"), "Gems");
        EXPECT_EQ(Part<Image>(*card, "Icon")->IsEnabled(), hasIcon);
        EXPECT_TRUE(card->Object().IsActiveInHierarchy());
        Cards().Release(card);
        EXPECT_FALSE(card->Object().IsActive());
    }
}

TEST_F(RewardCards, AReleasedCardIsLentAgainAndADestroyedOneIsPassedOver) {
    const Ref<RewardCardUI> first = Cards().Get(Entry(5, RewardSpriteKey::Gems), Row());
    const Ref<RewardCardUI> second = Cards().Get(Entry(6, RewardSpriteKey::Gems), Row());
    ASSERT_NE(first.Get(), second.Get());
    Cards().Release(first);
    // The card comes back with its new amount, so Get has to fill it anew and not leave the old 5.
    EXPECT_EQ(Cards().Get(Entry(7, RewardSpriteKey::Gems), Row()).Get(), first.Get());
    EXPECT_EQ(Text(*first, "Amount"), "7");

    Cards().Release(second);
    Cards().Release(first);
    // Destroyed at once while it waits among the released cards, so the manager still knows a card
    // that no longer exists and has to hand out the other.
    second->Object().DestroyNow();
    EXPECT_EQ(Cards().Get(Entry(8, RewardSpriteKey::Gems), Row()).Get(), first.Get());
}

TEST_F(RewardCards, ATapShowsTheToastOnlyWhenThereIsOne) {
    const Ref<RewardCardUI> quiet = Cards().Get(Entry(5, RewardSpriteKey::Gems), Row());
    Tap(quiet->GetComponent<Button>());
    // Two frames give a toast time to appear; without them the empty list would prove little.
    Step(2);
    EXPECT_TRUE(Scenes::Get().FindAll<TextToastUI>().empty());
    const Ref<RewardCardUI> loud = Cards().Get(Entry(5, RewardSpriteKey::Gems, "Shiny!"), Row());
    Tap(loud->GetComponent<Button>());
    Step(2);
    EXPECT_EQ(Scenes::Get().FindAll<TextToastUI>().size(), 1u);
}

struct Layout {
    int Era;
    const char* AdNetwork;
    bool HasTraveller;
};

// GoogleTest finds this by the type's namespace and prints the text for a failing case in place of
// the raw bytes.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << "era " << layout.Era << ", ad network " << layout.AdNetwork;
}

class ShopBoosters : public Testing::PlayedGame, public testing::WithParamInterface<Layout> {};

// The shop starts when the ad network answers, which may be only after the town has loaded.
TEST_P(ShopBoosters, MakeRoomForTheTimeTravellerFromTheThirdEra) {
    const auto& [era, adNetwork, hasTraveller] = GetParam();
    Options.Era = era;
    // Set before the town is entered, so it already holds when the ad network is first asked.
    Play(fmt::format("service ads {}", adNetwork));
    EnterTown();
    // Long enough for the slow answer too; the assertion after it keeps the layout from being
    // measured before the shop has started.
    Game().Wait(10);
    ASSERT_TRUE(TovakSDK::IAP->IsInitialized());

    // Searches inactive parts as well, since the traveller's tile is inactive in the second era. A
    // wrong name throws and so fails the test with that name in the message.
    const auto part = [](std::string_view name) {
        for (const Ref<RectTransform>& part :
             TovakSDK::IAP->UI()->Object().GetComponentsInChildren<RectTransform>(Inactive::Include))
            if (part->Object().Name() == name)
                return part;
        throw std::out_of_range("the shop has no " + std::string(name));
    };
    EXPECT_EQ(part("Traveller")->Object().IsActive(), hasTraveller);
    // The section is 280 higher with the traveller's tile: 1604 against 1324. Without that room
    // the tile would not fit below the others.
    EXPECT_EQ(part("Boosters")->Height(), hasTraveller ? 1604 : 1324);
}

// Both sides of the third era's border are tried with a prompt and a slow ad network, so the
// layout is shown not to depend on when the shop starts.
INSTANTIATE_TEST_SUITE_P(Starts, ShopBoosters,
                         testing::Values(Layout{2, "ok", false}, Layout{3, "ok", true}, Layout{3, "slow", true},
                                         Layout{2, "slow", false}));

} // namespace
