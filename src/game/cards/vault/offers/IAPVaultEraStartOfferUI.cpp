/*
 * Runs the panel of an offer that can be taken or dismissed once per era, from opening it to
 * paying out the purchase. TryShow opens it once the store is ready, an activation is pending and
 * the offer is available; PostIAPInit and ActivateFeature both end there, so the store may be
 * ready before or after the activation. Initialize has to load the saved record first, as the
 * offer is unavailable without it. Buying or dismissing records the current era, which ends the
 * offer until a later one. A redelivered purchase joins the normal payout after working out its
 * coins.
 */
#include "game/cards/vault/offers/IAPVaultEraStartOfferUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/VaultOffers.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(IAPVaultEraStartOfferUI);

using Bindings::Currency;

namespace {

constexpr float k_HideAfterPurchaseSeconds = 2;

} // namespace

void IAPVaultEraStartOfferUI::Payload::Describe(Fields& fields) {
    fields("LastHandledEra", LastHandledEra);
}

void IAPVaultEraStartOfferUI::Describe(Fields& fields) {
    fields("m_IAPProduct", m_IAPProduct);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_OfferHolder", m_OfferHolder);
    fields.Required("m_LastChanceHolder", m_LastChanceHolder);
    fields("m_CardsContainer", m_CardsContainer);
    fields.Required("m_BuyButton", m_BuyButton);
    fields.Required("m_CostTM", m_CostTM);
    fields("m_StrikeThruPriceTM", m_StrikeThruPriceTM);
    fields("m_FasterThanText", m_FasterThanText);
    fields("m_BonusGems", m_BonusGems);
    fields("m_BonusGemsContainer", m_BonusGemsContainer);
    fields("m_BonusGemsText", m_BonusGemsText);
    fields("m_Gems", m_Gems);
    fields("m_RareCards", m_RareCards);
    fields("m_GemsTitle", m_GemsTitle);
    fields("m_EraCoinsTitle", m_EraCoinsTitle);
    fields("m_RareTitle", m_RareTitle);
    fields("m_GemsToast", m_GemsToast);
    fields("m_EraCoinsToast", m_EraCoinsToast);
    fields("m_RareToast", m_RareToast);
    fields.Method("Btn_Purchase", [this] { Btn_Purchase(); });
    fields.Method("Btn_Close", [this] { Btn_Close(); });
    fields.Method("Btn_BackToOffer", [this] { Btn_BackToOffer(); });
    fields.Method("Btn_DismissForThisEra", [this] { Btn_DismissForThisEra(); });
}

void IAPVaultEraStartOfferUI::Initialize() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY_VAULT_ERA_START);
    // Tells a loaded record from the initial one, so that IsAvailable does not judge an era by a
    // record that has not been read yet.
    m_HasPayload = true;
}

void IAPVaultEraStartOfferUI::PostIAPInit() {
    // A redelivered purchase is paid through this callback, without the panel having to be open.
    TovakSDK::IAP->SetRedelivery(m_IAPProduct, {this, &IAPVaultEraStartOfferUI::OnRedelivered});
    m_IsInitialized = true;
    TryShow();
}

// The flag keeps the request until the store is ready. An unavailable offer sets no flag, but
// TryShow still runs, as an earlier request may be waiting.
void IAPVaultEraStartOfferUI::ActivateFeature() {
    if (IsAvailable())
        m_ActivationPending = true;
    TryShow();
}

int IAPVaultEraStartOfferUI::CurrentEra() {
    return TovakSDK::GameLevel ? TovakSDK::GameLevel->CurrentLevelNumber() : GameLevelManagerV2::k_FirstEra;
}

// The era compares with the era that was handled, so the wipe of the record at travel changes nothing.
bool IAPVaultEraStartOfferUI::IsAvailable() const {
    // The comparison is strict: an offer handled in era 4 stays away for the rest of era 4 and can
    // return in era 5.
    return ABTestManager::IS_VAULT_AB_T1 && m_HasPayload && TovakSDK::Features &&
           TovakSDK::Features->IsUnlocked(FeatureID::VaultEraStart) && m_Payload.LastHandledEra < CurrentEra();
}

void IAPVaultEraStartOfferUI::TryShow() {
    if (!m_IsInitialized || !m_ActivationPending || !IsAvailable() || m_IsPanelOpen)
        return;
    // Used up before the panel opens, so one activation opens it once.
    m_ActivationPending = false;
    ShowOffer();
}

// Eras 1 and 2 give 150,000, eras 3 to 6 have their own amounts, and from era 7 on it is
// 2,000,000.
double IAPVaultEraStartOfferUI::ComputeEraCoins() const {
    switch (CurrentEra()) {
    case 3: return 200'000;
    case 4: return 1'000'000;
    case 5: return 1'250'000;
    case 6: return 1'500'000;
    default: return CurrentEra() < 3 ? 150'000 : 2'000'000;
    }
}

void IAPVaultEraStartOfferUI::ShowOffer() {
    // Has to come before BuildCards, which puts the amount on the coin card. The payout uses the
    // same field, so the player gets the number shown.
    m_EraCoinsAmount = ComputeEraCoins();
    BuildCards();
    RefreshPrice();
    RandomizeFasterText();
    if (m_BonusGemsText)
        m_BonusGemsText->SetText(LargeNumberCalculator::FormatNumber(m_BonusGems, "{0:0.00}{1}"));

    m_Canvas->SetEnabled(true);
    m_OfferHolder->SetActive(true);
    m_LastChanceHolder->SetActive(false);
    // Btn_Purchase turns the button off and only a failed purchase turns it on again. Without this
    // line, the panel would open with a dead button after a successful one.
    m_BuyButton->SetInteractable(true);
    m_IsPanelOpen = true;

    if (ABTestManager::IS_VAULT_AB_T1 && TovakSDK::Stats)
        TovakSDK::Stats->LogBQEvent("vault_offer_shown",
                                    {{"offer_id", EnumInfoExtensions::GetID(m_IAPProduct)},
                                     {"price_usd", TovakSDK::IAP->GetProductUSDPrice(m_IAPProduct)}});
}

void IAPVaultEraStartOfferUI::RefreshPrice() {
    const Platform::StoreProduct* entry = TovakSDK::IAP->GetProductDetailFor(m_IAPProduct);
    // Without a store entry the price labels keep the text they have.
    if (!entry)
        return;
    m_CostTM->SetText(entry->PriceText);
    if (m_StrikeThruPriceTM)
        m_StrikeThruPriceTM->SetText(VaultOffers::Times(*entry, 2));
}

void IAPVaultEraStartOfferUI::RandomizeFasterText() {
    if (!m_FasterThanText)
        return;
    const float faster = Random::Range(k_FasterThanLeast, k_FasterThanMost);
    // Rounded to one decimal by way of tenths: 87.46 becomes 874.6, then 875, then 87.5.
    m_FasterThanText->SetText(fmt::format("{:.1f}%", RoundToEven(faster * 10) / 10));
}

Ref<Sprite> IAPVaultEraStartOfferUI::EraCoinIcon() const {
    return TovakSDK::Currency->GetCoinIconForLevel();
}

void IAPVaultEraStartOfferUI::BuildCards() {
    // Comes before the container check, so cards of an earlier showing are given back even when no
    // new ones can be built.
    ReleaseCards();
    if (!m_CardsContainer)
        return;
    int index = 0;
    const auto spawn = [&](RewardSpriteKey key, Ref<Sprite> icon, double amount, std::string_view title,
                           std::string_view toast, std::optional<Color> banner) {
        // The index moves on only when a card was made, which leaves no gaps: without a gem card,
        // the coins take place 0 and the rare cards place 1.
        Ref<RewardCardUI> card = SpawnCard(index, key, icon, amount, title, toast, banner);
        if (card)
            ++index;
        return card;
    };
    m_GemsCard = spawn(RewardSpriteKey::Gems, nullptr, m_Gems, m_GemsTitle, m_GemsToast, std::nullopt);
    m_EraCoinsCard =
        spawn(RewardSpriteKey::None, EraCoinIcon(), m_EraCoinsAmount, m_EraCoinsTitle, m_EraCoinsToast, std::nullopt);
    m_RareCard = spawn(RewardSpriteKey::Vault, nullptr, m_RareCards, m_RareTitle, m_RareToast,
                       VaultManager::GetRarityColor(VaultRarity::Rare));
}

Ref<RewardCardUI> IAPVaultEraStartOfferUI::SpawnCard(int insertIndex, RewardSpriteKey key, Ref<Sprite> iconOverride,
                                                     double amount, std::string_view title, std::string_view toastText,
                                                     std::optional<Color> bannerColor) {
    // A reward of nothing gets no card. Callers have to expect null, as GrantCurrencies does.
    if (amount <= 0 || !TovakSDK::RewardCard)
        return nullptr;
    RewardEntry entry = VaultOffers::Reward(key, amount, title, toastText);
    entry.IconOverride = iconOverride;
    const Ref<RewardCardUI> card = TovakSDK::RewardCard->Get(entry, m_CardsContainer, bannerColor);
    if (card)
        card->Object().SetSiblingIndex(insertIndex);
    return card;
}

void IAPVaultEraStartOfferUI::ReleaseCards() {
    // Goes over the addresses of the fields, so that the fields themselves are cleared. A second
    // call then finds nothing to release, which matters because both BuildCards and HideAll call
    // this.
    for (Ref<RewardCardUI>* card : {&m_GemsCard, &m_EraCoinsCard, &m_RareCard}) {
        if (*card && TovakSDK::RewardCard)
            TovakSDK::RewardCard->Release(*card);
        *card = nullptr;
    }
}

// Closing only swaps the offer for the last-chance view. The era is not marked as handled and the
// panel still counts as open, so TryShow does not open it again underneath.
void IAPVaultEraStartOfferUI::Btn_Close() {
    m_OfferHolder->SetActive(false);
    m_LastChanceHolder->SetActive(true);
}

void IAPVaultEraStartOfferUI::Btn_BackToOffer() {
    m_LastChanceHolder->SetActive(false);
    m_OfferHolder->SetActive(true);
}

void IAPVaultEraStartOfferUI::Btn_DismissForThisEra() {
    MarkHandledThisEra();
    HideAll();
}

void IAPVaultEraStartOfferUI::Btn_Purchase() {
    // Keeps a second tap from starting another purchase while this one is under way.
    // OnPurchaseFailed turns the button back on.
    m_BuyButton->SetInteractable(false);
    TovakSDK::IAP->BuyProduct(m_IAPProduct, {this, &IAPVaultEraStartOfferUI::OnPurchased},
                              {this, &IAPVaultEraStartOfferUI::OnPurchaseFailed});
}

void IAPVaultEraStartOfferUI::OnPurchaseFailed() {
    m_BuyButton->SetInteractable(true);
}

// Everything is the player's, saved and committed, before the icons fly and the cards are revealed.
void IAPVaultEraStartOfferUI::OnPurchased() {
    GrantCurrencies();
    if (TovakSDK::Vault)
        TovakSDK::Vault->GrantFastLaneLadder(0, m_RareCards, 0);
    CleanupPostPurchase();
    // Last, so that the commit takes in the rewards as well as the mark that this era has been
    // handled.
    TovakSDK::DB->CommitDB();
}

void IAPVaultEraStartOfferUI::OnRedelivered() {
    // The panel may not have been shown in this run, which would leave the amount unset. It
    // follows the era at the time of redelivery.
    m_EraCoinsAmount = ComputeEraCoins();
    OnPurchased();
}

void IAPVaultEraStartOfferUI::GrantCurrencies() {
    const Ref<GameObject> self = Object();
    // A card may be absent, as on a redelivery without the panel; the icons then start from this
    // object. The payment does not depend on the card.
    CollectCurrency(Currency::Jewel, m_GemsCard ? m_GemsCard->Object() : self, m_Gems);
    CollectCurrency(Currency::Jewel, m_BonusGemsContainer ? m_BonusGemsContainer : self, m_BonusGems);
    CollectCurrency(Currency::Coin, m_EraCoinsCard ? m_EraCoinsCard->Object() : self, m_EraCoinsAmount);
    // The two gem payments are reported as one sum, so 500 and a bonus of 100 count as 600.
    if (m_Gems + m_BonusGems > 0)
        TovakSDK::Stats->PublishResourceSource(m_Gems + m_BonusGems, "IAP", "Vault_EraStart");
}

void IAPVaultEraStartOfferUI::CollectCurrency(Currency currency, Ref<GameObject> from, double amount) const {
    VaultOffers::PayAndFly(currency, from, amount);
}

void IAPVaultEraStartOfferUI::CleanupPostPurchase() {
    // Marked at once, while the panel stays up for two more seconds. Marking it only when the
    // panel hides would put it after the commit in OnPurchased.
    MarkHandledThisEra();
    After(k_HideAfterPurchaseSeconds, [this] { HideAll(); });
}

void IAPVaultEraStartOfferUI::MarkHandledThisEra() {
    m_Payload.LastHandledEra = CurrentEra();
    // The record now holds a real value, so it counts as loaded even if Initialize has not run.
    m_HasPayload = true;
    TovakSDK::DB->SetPayload(DB_KEY_VAULT_ERA_START, m_Payload);
}

void IAPVaultEraStartOfferUI::HideAll() {
    ReleaseCards();
    m_OfferHolder->SetActive(false);
    m_LastChanceHolder->SetActive(false);
    m_Canvas->SetEnabled(false);
    // Lets TryShow open the panel again for a later era.
    m_IsPanelOpen = false;
}

} // namespace Tovak
