// Every product, bought through its own seller, and the game killed in one of the frames after the store's Buy: at the
// next start the store delivers the purchase again and the player has what the seller pays on Buy, exactly once.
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
#include "game/services/store/StarterBundle.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/services/store/ui/IAPButton.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUI.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "support/Mutator.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using enum IAPProduct;
using Bindings::Currency;

namespace fs = std::filesystem;

constexpr double k_PiggyContent = 100;
// No tickets, so that the day's top-up that comes with the lighter no-ads would show in the count.
constexpr double k_TicketsBefore = 0;

double Balance(Currency currency) {
    return TovakSDK::Currency->GetCurrencyCount(currency);
}

double Cards() {
    double copies = 0;
    for (const VaultItemDetails& card : TovakSDK::Vault->GetUnlockedItems())
        copies += card.ItemData->FragmentCount;
    return copies;
}

// Asks for the product as its seller does when the player taps it; a product that nobody offers is asked for plainly.
void Sell(IAPProduct product) {
    IAPUI& shop = *TovakSDK::IAP->UI();
    IAPVaultFastLaneOfferUI& fastLane = *TovakSDK::IAP->VaultIAPHandler()->FastLaneOffer();
    switch (product) {
    case NO_ADS_LITE: return shop.NoAdsOfferPopupUI()->HandleBuyBtnClick();
    case NO_ADS_ROYAL: return shop.IAPRoyalNoAdsOfferPopupUI()->HandleBuyBtnClick();
    case STARTUP_BUNDLE_OFFER_1:
    case STARTUP_BUNDLE_OFFER_2:
        // As the player meets it: the popup tells its coins as it opens.
        TovakSDK::IAP->StarterBundle()->CalculateOffers();
        return TovakSDK::IAP->StarterBundle()->Btn_Purchase(product == STARTUP_BUNDLE_OFFER_1 ? 0 : 1);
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

// Every currency, the cards, the piggy, the store's flags and what counts as owned: all that a purchase can change.
struct Outcome {
    std::map<Currency, double> Balances;
    double Cards = Testing::Cards();
    int PiggyLevel = TovakSDK::Piggy->CurrentLevel();
    std::string Flags;
    std::vector<IAPProduct> Owned;

    Outcome() {
        for (const Currency currency : EnumValues<Currency>())
            Balances[currency] = Balance(currency);
        const IAPManager& store = *TovakSDK::IAP;
        const std::pair<bool, char> flags[] = {
            {store.IS_PERMANENT_PROFIT_BOOST_ACQUIRED, 'p'}, {store.IS_OFFLINE_BOOST_ACQUIRED, 'o'},
            {store.IS_PERMANENT_SPEED_BOOST_ACQUIRED, 's'},  {store.IS_NO_ADS_ACQUIRED, 'n'},
            {store.IS_STARTER_BUNDLE_ACQUIRED, 'b'},         {store.IS_ROYAL_NO_ADS_ACQUIRED, 'r'},
            {store.IS_TIME_TRAVELLER_ACQUIRED, 't'},         {store.IS_VAULT_FASTLANE_ACQUIRED, 'f'}};
        for (const auto& [isSet, initial] : flags)
            if (isSet)
                Flags += initial;
        for (const IAPProduct product : EnumValues<IAPProduct>())
            if (store.IsPurchased(product))
                Owned.push_back(product);
    }
};

// The files of the data folder as they were, but for the lock, the log and the journal.
class FolderCopy {
public:
    explicit FolderCopy(const fs::path& folder) : m_Folder(folder) {
        for (const fs::path& file : Files())
            m_Files[file] = Platform::ReadFile(m_Folder / file).value();
    }

    void Restore() const {
        for (const fs::path& file : Files())
            if (!m_Files.contains(file))
                fs::remove(m_Folder / file);
        for (const auto& [file, text] : m_Files)
            Platform::WriteFileAtomically(m_Folder / file, text);
    }

private:
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder)) {
            const fs::path file = fs::relative(entry.path(), m_Folder);
            const std::string name = file.string();
            if (entry.is_regular_file() && name != "lock" && !name.starts_with("orvalia.log") &&
                !name.starts_with("services.jsonl"))
                files.push_back(file);
        }
        return files;
    }

    fs::path m_Folder;
    std::map<fs::path, std::string> m_Files;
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

    // From the town as the fixture left it: the player buys the product through its seller, and the game is killed
    // `frames` frames after the store's Buy, or once the purchase is paid and saved. What the player has after the
    // next start, and the coins that the town earns in a second.
    std::pair<Outcome, double> BuyAndKill(const FolderCopy& town, IAPProduct product, std::optional<int> frames) {
        town.Restore();
        Game().Kill();
        EnterTown();
        Game().Wait(1);
        if (product == VAULT_ERA_START_OFFER) {
            TovakSDK::Features->ManualUnlock(FeatureID::VaultEraStart, false);
            Game().Wait(1);
        }
        Sell(product);
        Game().Wait(0.5);
        // What the town earned so far is saved, so that the two kills lose the same.
        TovakSDK::DB->CommitDB();
        ChooseBuy();
        if (frames)
            Game().Step(*frames);
        else
            Game().Wait(1);
        Game().Kill();
        EnterTown();
        Game().Wait(2);
        const double coins = Balance(Currency::Coin);
        Outcome outcome;
        Game().Wait(1);
        return {outcome, Balance(Currency::Coin) - coins};
    }
};

// Paid once and in full: the purchase that the store delivers again at the next start pays every currency, card and
// flag that the same purchase pays when the game lives on, and a further start pays nothing more.
TEST_P(KillAfterBuy, PaysWhatTheSellerPaysOnBuyOnceAtTheNextStart) {
    const auto [product, frame] = GetParam();
    const FolderCopy town(Game().DataPath());
    const auto [bought, income] = BuyAndKill(town, product, std::nullopt);
    ASSERT_TRUE(Store().PendingPurchases().empty());
    const auto [redelivered, unused] = BuyAndKill(town, product, frame);

    for (const auto& [currency, balance] : bought.Balances) {
        SCOPED_TRACE(EnumName(currency));
        // The town earns coins of its own meanwhile; the two kills may fall a frame apart.
        if (currency == Currency::Coin)
            EXPECT_NEAR(redelivered.Balances.at(currency), balance, income + 1);
        else
            EXPECT_EQ(redelivered.Balances.at(currency), balance);
    }
    EXPECT_EQ(redelivered.Cards, bought.Cards);
    EXPECT_EQ(redelivered.PiggyLevel, bought.PiggyLevel);
    EXPECT_EQ(redelivered.Flags, bought.Flags);
    EXPECT_EQ(redelivered.Owned, bought.Owned);
    EXPECT_TRUE(TovakSDK::IAP->IsPurchased(product));
    EXPECT_TRUE(Store().PendingPurchases().empty());

    // Once confirmed, it is never paid again.
    Game().Kill();
    EnterTown();
    Game().Wait(1);
    EXPECT_EQ(Balance(Currency::Jewel), redelivered.Balances.at(Currency::Jewel));
    EXPECT_EQ(Balance(Currency::SkipIt), redelivered.Balances.at(Currency::SkipIt));
    EXPECT_EQ(Cards(), redelivered.Cards);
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
