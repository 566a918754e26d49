/*
 * Builds price texts and reward card entries for offers, and pays out currency with a flight to
 * its counter, keeping no state of its own.
 */
#include "game/cards/vault/offers/VaultOffers.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/hud/CurrencyInfoUI.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak::VaultOffers {

namespace {

constexpr int k_CentsInAUnit = 100;

// An empty key gives an empty text without a lookup, so a toast may be left blank.
std::string Translated(std::string_view key) {
    return key.empty() ? std::string() : TovakSDK::Localization->GetText(key);
}

} // namespace

std::string Times(const Platform::StoreProduct& entry, int factor) {
    // Whatever stands before the first digit is taken as the symbol; with no digit there is none.
    // "$4.99" with 499 cents and factor 3 makes 1497 cents, written "$14.97".
    const std::size_t digit = entry.PriceText.find_first_of("0123456789");
    const std::string symbol = entry.PriceText.substr(0, digit == std::string::npos ? 0 : digit);
    const int cents = entry.PriceCents * factor;
    return fmt::format("{}{}.{:02}", symbol, cents / k_CentsInAUnit, cents % k_CentsInAUnit);
}

RewardEntry Reward(RewardSpriteKey key, double amount, std::string_view title, std::string_view toastText) {
    RewardEntry entry;
    entry.Kind = RewardKind::Generic;
    entry.Amount = amount;
    entry.Title = Translated(title);
    entry.ToastText = Translated(toastText);
    entry.SpriteKey = key;
    return entry;
}

void PayAndFly(Bindings::Currency currency, Ref<GameObject> from, double amount) {
    if (amount <= 0)
        return;
    // The balance is raised before the menu is looked for, so without a menu only the flight is
    // lost.
    TovakSDK::Currency->IncrementCurrencyCountBy(currency, amount);
    if (!TovakSDK::UIMenu)
        return;
    const Ref<CurrencyInfoUI> counter = TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, currency);
    TovakSDK::Currency->CollectCurrencyWithUIEffect(currency, {from}, {counter->UICollectTransform()},
                                                    CollectionData::InTenths(amount), true);
}

} // namespace Tovak::VaultOffers
