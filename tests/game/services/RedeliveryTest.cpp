// Every product, bought through its own seller, and the game killed in one of the frames after the store's Buy: at the
// next start the store delivers the purchase again and the player has what the seller pays, exactly once.
// ORVALIA_MUTANTS=N tries the frames 0..N in place of the short run's.

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/IAPVaultEraStartOfferUI.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/LocalStoreView.h"
#include "game/services/store/ProductCatalogue.h"
#include "game/services/store/StarterBundle.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/services/store/ui/IAPButton.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUI.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "support/Mutator.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using enum IAPProduct;
using Bindings::Currency;

constexpr double k_PiggyContent = 100;
constexpr double k_TicketsBefore = 10;

double Balance(Currency currency) {
    return TovakSDK::Currency->GetCurrencyCount(currency);
}

double Cards() {
    double copies = 0;
    for (const VaultItemDetails& card : TovakSDK::Vault->GetUnlockedItems())
        copies += card.ItemData->FragmentCount;
    return copies;
}

// What a purchase of the product pays, as its seller shows it in the second era.
struct Grant {
    double Gems = 0;
    double Tickets = 0;
    double Cards = 0;
    double Coins = 0;
};

Grant GrantOf(IAPProduct product) {
    const ProductCatalogue& catalogue = TovakSDK::IAP->Catalogue();
    switch (product) {
    case NO_ADS_LITE: return {.Tickets = IAPNoAdsOfferPopupUI::k_SkipItsOnPurchase};
    case NO_ADS_ROYAL: return {.Gems = 300};
    case STARTUP_BUNDLE_OFFER_1: return {.Gems = 300, .Tickets = 5};
    case STARTUP_BUNDLE_OFFER_2: return {.Gems = 900, .Tickets = 25};
    case PIGGY_BREAK_1: return {.Gems = k_PiggyContent};
    case VAULT_FASTLANE_OFFER_1: return {.Gems = 100, .Cards = 4};
    case VAULT_FASTLANE_OFFER_2: return {.Gems = 300, .Cards = 9};
    case VAULT_FASTLANE_OFFER_3: return {.Gems = 600, .Cards = 12};
    case VAULT_FASTLANE_BUNDLE_ALL: return {.Gems = 1000, .Cards = 25};
    case VAULT_ERA_START_OFFER: return {.Gems = 1200, .Cards = 1, .Coins = 150'000};
    default:
        return {.Gems = catalogue.GrantOf(product, Currency::Jewel),
                .Tickets = catalogue.GrantOf(product, Currency::SkipIt)};
    }
}

// Asks for the product as its seller does when the player taps it; a product that nobody offers is asked for plainly.
void Sell(IAPProduct product) {
    IAPUI& shop = *TovakSDK::IAP->UI();
    IAPVaultFastLaneOfferUI& fastLane = *TovakSDK::IAP->VaultIAPHandler()->FastLaneOffer();
    switch (product) {
    case NO_ADS_LITE: return shop.NoAdsOfferPopupUI()->HandleBuyBtnClick();
    case NO_ADS_ROYAL: return shop.IAPRoyalNoAdsOfferPopupUI()->HandleBuyBtnClick();
    case STARTUP_BUNDLE_OFFER_1: return TovakSDK::IAP->StarterBundle()->Btn_Purchase(0);
    case STARTUP_BUNDLE_OFFER_2: return TovakSDK::IAP->StarterBundle()->Btn_Purchase(1);
    case PIGGY_BREAK_1: return TovakSDK::Piggy->BreakPiggy();
    case VAULT_FASTLANE_OFFER_1: return fastLane.Btn_Purchase(0);
    case VAULT_FASTLANE_OFFER_2: return fastLane.Btn_Purchase(1);
    case VAULT_FASTLANE_OFFER_3: return fastLane.Btn_Purchase(2);
    case VAULT_FASTLANE_BUNDLE_ALL: return fastLane.Btn_PurchaseBundle();
    case VAULT_ERA_START_OFFER: return TovakSDK::IAP->VaultIAPHandler()->EraStartOffer()->Btn_Purchase();
    default: break;
    }
    for (const Ref<IAPButton>& button : shop.Object().GetComponentsInChildren<IAPButton>(Inactive::Include))
        if (button->ProductId() == product)
            return button->Purchase();
    TovakSDK::IAP->BuyProduct(product, {});
}

void ChooseBuy() {
    const Ref<LocalStoreView> sheet = TovakSDK::IAP->Object().GetComponentInChildren<LocalStoreView>(Inactive::Include);
    for (const Ref<Button>& button : sheet->Object().GetComponentsInChildren<Button>(Inactive::Include))
        if (button->Object().Name() == "Buy")
            return button->Click();
    FAIL() << "the store's sheet has no Buy";
}

struct Wallet {
    double Gems = Balance(Currency::Jewel);
    double Tickets = Balance(Currency::SkipIt);
    double Coins = Balance(Currency::Coin);
    double Cards = Testing::Cards();
    int PiggyLevel = TovakSDK::Piggy->CurrentLevel();
};

using Case = std::tuple<IAPProduct, int>;

class KillAfterBuy : public PlayedGame, public testing::WithParamInterface<Case> {
protected:
    KillAfterBuy() {
        Options.Era = 2;
        EnterGrownTown();
        TovakSDK::Features->ManualUnlock(FeatureID::Vault, false);
        Game().Wait(1);
        TovakSDK::Currency->SetCurrencyCount(Currency::PiggyJewel, k_PiggyContent);
        TovakSDK::Currency->SetCurrencyCount(Currency::SkipIt, k_TicketsBefore);
        TovakSDK::DB->CommitDB();
        Game().Wait(0.5);
    }

    static Platform::LocalStore& Store() { return World::Current().Host().StandIns().Store; }
};

TEST_P(KillAfterBuy, PaysWhatTheSellerPaysOnceAtTheNextStart) {
    const auto [product, frame] = GetParam();
    // The era's pack tells its coins as it opens.
    if (product == VAULT_ERA_START_OFFER) {
        TovakSDK::Features->ManualUnlock(FeatureID::VaultEraStart, false);
        Game().Wait(1);
    }
    const Grant grant = GrantOf(product);
    const Wallet before;
    Sell(product);
    Game().Wait(0.5);
    ChooseBuy();
    Game().Step(frame);
    Game().Kill();
    EnterTown();
    Game().Wait(2);

    const Wallet after;
    EXPECT_EQ(after.Gems, before.Gems + grant.Gems);
    EXPECT_EQ(after.Tickets, before.Tickets + grant.Tickets);
    EXPECT_EQ(after.Cards, before.Cards + grant.Cards);
    // The town earns coins of its own meanwhile: paid once is at least the grant and less than twice it.
    if (grant.Coins > 0) {
        EXPECT_GE(after.Coins, before.Coins + grant.Coins);
        EXPECT_LT(after.Coins, before.Coins + 2 * grant.Coins);
    }
    if (product == PIGGY_BREAK_1) {
        EXPECT_EQ(Balance(Currency::PiggyJewel), 0);
        EXPECT_EQ(after.PiggyLevel, before.PiggyLevel + 1);
    }
    EXPECT_TRUE(TovakSDK::IAP->IsPurchased(product));
    EXPECT_TRUE(Store().PendingPurchases().empty());

    // Once confirmed, it is never paid again.
    Game().Kill();
    EnterTown();
    Game().Wait(1);
    EXPECT_EQ(Balance(Currency::Jewel), after.Gems);
    EXPECT_EQ(Balance(Currency::SkipIt), after.Tickets);
    EXPECT_EQ(Cards(), after.Cards);
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return fmt::format("{}_frame{}", EnumName(std::get<0>(info.param)), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, KillAfterBuy,
                         testing::Combine(testing::ValuesIn(EnumValues<IAPProduct>()),
                                          testing::Range(0, MutantCount(1) + 1)),
                         NameOf);

} // namespace
} // namespace Testing
