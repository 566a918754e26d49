/*
 * Runs a timed offer of paid card packs as a cycle of sale window and gap, placed by the times in
 * the saved record. RunLoop is the hub: store start, activation, startup reveal and regained focus
 * all pass through it, and it either begins the next phase or restarts the timer for what is left
 * of the current one. A timer that ends switches the phase directly. Purchases, new or
 * redelivered, go through PayLadder or PayBundle to CleanupPostPurchase, which ends the cycle.
 * Initialize has to load the record before PostIAPInit, as RunLoop returns without one.
 */
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultConsts.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/VaultOffers.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/Helper.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(VaultFastLaneIngress);
REGISTER_CLASS(IAPVaultFastLaneOfferUI);

using Bindings::Currency;

namespace {

// How long the panel stays up once a purchase is paid; the ingress is hidden at once.
constexpr float k_HideAfterPurchaseSeconds = 2;

} // namespace

void VaultFastLaneIngress::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_IngressParent", m_IngressParent);
    fields.Required("m_CountdownTimerText", m_CountdownTimerText);
    fields("m_MoveTarget", m_MoveTarget);
}

void VaultFastLaneIngress::Show() {
    m_Canvas->SetEnabled(true);
    m_IngressParent->SetActive(true);
}

void VaultFastLaneIngress::Hide() {
    m_Canvas->SetEnabled(false);
    m_IngressParent->SetActive(false);
}

// Needs both switches on, which is why Show and Hide set them as a pair.
bool VaultFastLaneIngress::IsShown() const {
    return m_Canvas->IsEnabled() && m_IngressParent->IsActive();
}

void VaultFastLaneIngress::OnTimerUpdateEvent(TimeSpan remaining) {
    m_CountdownTimerText->SetText(Helper::HoursCountdown(remaining));
}

// Product and BuyButton are required, and BuyButton is used without a null check. The container
// and the price label may be left out: the code tests them before use.
void IAPVaultFastLaneOfferUI::Ladder::Describe(Fields& fields) {
    fields.Required("IAPProduct", Product);
    fields("Gems", Gems);
    fields("CommonCards", CommonCards);
    fields("RareCards", RareCards);
    fields("EpicCards", EpicCards);
    fields("CardsContainer", CardsContainer);
    fields.Required("BuyButton", BuyButton);
    fields("CostTM", CostTM);
}

void IAPVaultFastLaneOfferUI::Payload::Describe(Fields& fields) {
    fields("IsActivated", IsActivated);
    fields("IsClaimed", IsClaimed);
    fields("ActivationTime", ActivationTime);
    fields("IsInGap", IsInGap);
    fields("GapEndsAt", GapEndsAt);
}

void IAPVaultFastLaneOfferUI::Describe(Fields& fields) {
    fields("m_HoursInCooldown", m_HoursInCooldown);
    fields("m_ReappearHours", m_ReappearHours);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_HolderParent", m_HolderParent);
    fields("m_CountdownText", m_CountdownText);
    fields.Required("m_Ingress", m_Ingress);
    fields("m_Ladders", m_Ladders);
    fields("m_BundleAllProduct", m_BundleAllProduct);
    fields("m_BundleBuyButton", m_BundleBuyButton);
    fields("m_BundleCostTM", m_BundleCostTM);
    fields("m_GemsTitle", m_GemsTitle);
    fields("m_CommonTitle", m_CommonTitle);
    fields("m_RareTitle", m_RareTitle);
    fields("m_EpicTitle", m_EpicTitle);
    fields("m_GemsToast", m_GemsToast);
    fields("m_CommonToast", m_CommonToast);
    fields("m_RareToast", m_RareToast);
    fields("m_EpicToast", m_EpicToast);
    fields.Method("Btn_Purchase", std::function<void(int)>([this](int ladder) { Btn_Purchase(ladder); }));
    fields.Method("Btn_PurchaseBundle", [this] { Btn_PurchaseBundle(); });
    fields.Method("Btn_Ignore", [this] { Btn_Ignore(); });
    fields.Method("ShowOffer", [this] { Show(); });
}

void IAPVaultFastLaneOfferUI::Initialize() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY_VAULT_FASTLANE);
    TovakSDK::Events->AddListener(this, {TovakEvent::GameLevel::Complete});
}

// Stops the timers and hides everything but leaves the record alone, so the phase goes on ageing
// by the clock. A window with 10 hours left has 7 left if the lane opens again three hours later.
void IAPVaultFastLaneOfferUI::OnEvent(TovakEvent event, const IEventData&) {
    if (event != TovakEvent::GameLevel::Complete)
        return;
    TovakSDK::Timer->StopTimer(TIMER_KEY_COOLDOWN);
    TovakSDK::Timer->StopTimer(TIMER_KEY_GAP);
    m_Ingress->Hide();
    Hide();
}

void IAPVaultFastLaneOfferUI::PostIAPInit() {
    // The handler holds its own copy of the ladder, so what it pays does not depend on m_Ladders
    // at the time of delivery.
    for (const Ladder& ladder : m_Ladders)
        TovakSDK::IAP->SetRedelivery(ladder.Product, {this, [this, ladder] { PayLadder(ladder); }});
    TovakSDK::IAP->SetRedelivery(m_BundleAllProduct, {this, &IAPVaultFastLaneOfferUI::PayBundle});
    // Set before RunLoop, which returns at once without it. An activation that came earlier has
    // saved its time but started no timer; this run picks it up.
    m_IsInitialized = true;
    RunLoop(true);
}

void IAPVaultFastLaneOfferUI::Save() {
    if (m_Payload)
        TovakSDK::DB->SetPayload(DB_KEY_VAULT_FASTLANE, *m_Payload);
}

// Either sign is enough, so a purchase known to the store counts even when no record is loaded.
bool IAPVaultFastLaneOfferUI::IsBought() const {
    return TovakSDK::IAP->IS_VAULT_FASTLANE_ACQUIRED || (m_Payload && m_Payload->IsClaimed);
}

// The window and the gap never have more left than they last, also where the clock was moved back.
double IAPVaultFastLaneOfferUI::CooldownSecondsLeft() const {
    if (!m_Payload)
        return 0;
    // With a 36 hour window activated 10 hours ago, 26 hours are left, or 93600 seconds. If the
    // clock now stands 5 hours before the activation, the difference is 41 hours and is cut to 36.
    // After the window the result is negative, so callers compare with zero.
    return std::min((m_Payload->ActivationTime.AddHours(m_HoursInCooldown) - DateTime::Now()).TotalSeconds(),
                    m_HoursInCooldown * 3600.0);
}

double IAPVaultFastLaneOfferUI::GapSecondsLeft() const {
    if (!m_Payload)
        return 0;
    return std::min((m_Payload->GapEndsAt - DateTime::Now()).TotalSeconds(), m_ReappearHours * 3600.0);
}

// Stricter than the test in RunLoop: the offer must also be in its window with time left. RunLoop
// has to accept the gap and a spent window, because it is what moves the cycle on from them.
bool IAPVaultFastLaneOfferUI::IsAvailable() const {
    return ABTestManager::IS_VAULT_AB_T1 && m_Payload && !IsBought() && TovakSDK::Features &&
           TovakSDK::Features->IsUnlocked(FeatureID::VaultFastLane) && m_Payload->IsActivated && !m_Payload->IsInGap &&
           CooldownSecondsLeft() > 0;
}

void IAPVaultFastLaneOfferUI::ActivateFeature() {
    // Only the first activation sets the time; a repeated call must not restart a running window.
    // RunLoop still runs on every call and brings back the timers that OnEvent stopped.
    if (m_Payload && !m_Payload->IsActivated) {
        m_Payload->IsInGap = false;
        m_Payload->IsActivated = true;
        m_Payload->ActivationTime = DateTime::Now();
        Save();
    }
    RunLoop(true);
}

void IAPVaultFastLaneOfferUI::RevealOnStartup() {
    m_StartupRevealDone = true;
    RunLoop(true);
}

// The reveal flag only decides whether the ingress is shown. The phase changes and the timers
// start either way.
void IAPVaultFastLaneOfferUI::RunLoop(bool reveal) {
    if (!m_IsInitialized || !m_Payload || !m_Payload->IsActivated || IsBought() || !ABTestManager::IS_VAULT_AB_T1 ||
        !TovakSDK::Features || !TovakSDK::Features->IsUnlocked(FeatureID::VaultFastLane))
        return;
    if (m_Payload->IsInGap) {
        // A gap that ended while the game was away is followed by a full window counted from now:
        // ended 5 hours ago, it still gives 36 hours of sale.
        if (GapSecondsLeft() <= 0)
            BeginAvailableWindow(reveal);
        else
            StartGapTimer();
    } else if (CooldownSecondsLeft() <= 0) {
        // Likewise, a window that ran out 20 hours ago still leads to a whole 12 hour gap from
        // this moment, not to the next sale.
        BeginGap();
    } else {
        if (reveal)
            m_Ingress->Show();
        StartWindowTimer();
    }
}

// Where the clock was moved back while the game was away, a window began after now or a gap ends further on than it
// lasts: the window begins now, and the gap lasts its length from now. (A start shows no more than the whole window
// either way, and leaves the record as it was read.)
void IAPVaultFastLaneOfferUI::KeepTimesInTheirWindows() {
    const DateTime now = DateTime::Now();
    const DateTime latestGapEnd = now.AddHours(m_ReappearHours);
    // The usual case, which writes nothing. The default gap end is the earliest date, so it passes
    // this test too.
    if (m_Payload->ActivationTime <= now && m_Payload->GapEndsAt <= latestGapEnd)
        return;
    // At 12:00, an activation at 15:00 becomes 12:00, and a gap end 15 hours ahead is cut to 12
    // hours ahead. A time already in range is kept by the minimum. Without this the caps in the
    // seconds-left methods would go on reporting a full phase until the clock caught up.
    m_Payload->ActivationTime = std::min(m_Payload->ActivationTime, now);
    m_Payload->GapEndsAt = std::min(m_Payload->GapEndsAt, latestGapEnd);
    Save();
}

void IAPVaultFastLaneOfferUI::BeginAvailableWindow(bool reveal) {
    if (!m_Payload)
        return;
    m_Payload->IsInGap = false;
    // Must be set before StartWindowTimer, which works out its length from this time.
    m_Payload->ActivationTime = DateTime::Now();
    Save();
    if (reveal)
        m_Ingress->Show();
    StartWindowTimer();
}

void IAPVaultFastLaneOfferUI::BeginGap() {
    if (!m_Payload)
        return;
    m_Payload->IsInGap = true;
    // The end is fixed before StartGapTimer reads it, and saved, so a restart resumes the same
    // gap.
    m_Payload->GapEndsAt = DateTime::Now().AddHours(m_ReappearHours);
    Save();
    m_Ingress->Hide();
    StartGapTimer();
}

void IAPVaultFastLaneOfferUI::StartWindowTimer() {
    // The two phases exclude each other, so the other phase's timer is stopped first.
    TovakSDK::Timer->StopTimer(TIMER_KEY_GAP);
    TovakSDK::Timer->StartTimer(TIMER_KEY_COOLDOWN, {static_cast<float>(CooldownSecondsLeft()), this});
    // Fills the countdown texts now, without waiting for the timer's first update.
    OnTimerUpdate(std::string(TIMER_KEY_COOLDOWN), TimeSpan::FromSeconds(CooldownSecondsLeft()));
}

void IAPVaultFastLaneOfferUI::StartGapTimer() {
    TovakSDK::Timer->StopTimer(TIMER_KEY_COOLDOWN);
    TovakSDK::Timer->StartTimer(TIMER_KEY_GAP, {static_cast<float>(GapSecondsLeft()), this});
}

// Only the window has a countdown on screen, so updates of the gap timer are dropped.
void IAPVaultFastLaneOfferUI::OnTimerUpdate(const std::string& key, TimeSpan remaining) {
    if (key != TIMER_KEY_COOLDOWN)
        return;
    if (m_IsPanelOpen && m_CountdownText)
        m_CountdownText->SetText(Helper::HoursCountdown(remaining));
    m_Ingress->OnTimerUpdateEvent(remaining);
}

void IAPVaultFastLaneOfferUI::OnTimerEnd(const std::string& key) {
    // Keeps a timer that ends after the purchase from starting the cycle again.
    if (IsBought())
        return;
    if (key == TIMER_KEY_COOLDOWN)
        BeginGap();
    else if (key == TIMER_KEY_GAP)
        BeginAvailableWindow(true);
}

// Away, the timers stood still while the window or the gap ran on: the saved times say where the cycle is now.
void IAPVaultFastLaneOfferUI::OnApplicationFocus(bool hasFocus) {
    // The times are corrected first, because RunLoop chooses the phase by them.
    if (hasFocus && m_Payload)
        KeepTimesInTheirWindows();
    // With the panel open the ingress stays hidden, as ShowInternal left it.
    if (hasFocus)
        RunLoop(!m_IsPanelOpen);
}

void IAPVaultFastLaneOfferUI::Show() {
    if (IsAvailable())
        ShowInternal();
}

void IAPVaultFastLaneOfferUI::ShowInternal() {
    BuildCards();
    // A product the store has no entry for keeps the text its label already has.
    for (const Ladder& ladder : m_Ladders)
        if (const Platform::StoreProduct* entry = TovakSDK::IAP->GetProductDetailFor(ladder.Product);
            entry && ladder.CostTM)
            ladder.CostTM->SetText(entry->PriceText);
    if (const Platform::StoreProduct* entry = TovakSDK::IAP->GetProductDetailFor(m_BundleAllProduct);
        entry && m_BundleCostTM)
        m_BundleCostTM->SetText(entry->PriceText);

    // The panel takes the place of the ingress; Btn_Ignore swaps them back.
    m_Ingress->Hide();
    m_Canvas->SetEnabled(true);
    m_HolderParent->SetActive(true);
    m_IsPanelOpen = true;
    if (m_CountdownText)
        m_CountdownText->SetText(Helper::HoursCountdown(TimeSpan::FromSeconds(CooldownSecondsLeft())));
    // Hide does not touch the buttons, so ones disabled by an earlier purchase attempt are enabled
    // here.
    SetBuyButtonsInteractable(true);

    if (ABTestManager::IS_VAULT_AB_T1 && TovakSDK::Stats) {
        std::vector<IAPProduct> products;
        products.reserve(m_Ladders.size() + 1);
        for (const Ladder& ladder : m_Ladders)
            products.push_back(ladder.Product);
        products.push_back(m_BundleAllProduct);
        // One event for each product on the panel: three ladders and the bundle log four.
        for (const IAPProduct product : products)
            TovakSDK::Stats->LogBQEvent("vault_offer_shown",
                                        {{"offer_id", EnumInfoExtensions::GetID(product)},
                                         {"price_usd", TovakSDK::IAP->GetProductUSDPrice(product)}});
    }
}

void IAPVaultFastLaneOfferUI::BuildCards() {
    // Opening the panel again would otherwise add a second set of cards to the containers.
    ReleaseCards();
    for (const Ladder& ladder : m_Ladders) {
        if (!ladder.CardsContainer)
            continue;
        // Counts only the cards really made, so no places are left empty. A ladder with gems, no
        // Common and two Rare puts the gems at 0 and the Rare card at 1.
        int index = 0;
        SpawnCard(ladder.CardsContainer, index, RewardSpriteKey::Gems, ladder.Gems, m_GemsTitle, m_GemsToast,
                  std::nullopt);
        SpawnCard(ladder.CardsContainer, index, RewardSpriteKey::Vault, ladder.CommonCards, m_CommonTitle,
                  m_CommonToast, VaultManager::GetRarityColor(VaultRarity::Common));
        SpawnCard(ladder.CardsContainer, index, RewardSpriteKey::Vault, ladder.RareCards, m_RareTitle, m_RareToast,
                  VaultManager::GetRarityColor(VaultRarity::Rare));
        SpawnCard(ladder.CardsContainer, index, RewardSpriteKey::Vault, ladder.EpicCards, m_EpicTitle, m_EpicToast,
                  VaultManager::GetRarityColor(VaultRarity::Epic));
    }
}

void IAPVaultFastLaneOfferUI::SpawnCard(Ref<GameObject> container, int& index, RewardSpriteKey key, int amount,
                                        std::string_view title, std::string_view toast, std::optional<Color> banner) {
    // A reward the ladder does not contain gets no card and uses up no index.
    if (amount <= 0 || !TovakSDK::RewardCard)
        return;
    const Ref<RewardCardUI> card =
        TovakSDK::RewardCard->Get(VaultOffers::Reward(key, amount, title, toast), container, banner);
    if (!card)
        return;
    card->Object().SetSiblingIndex(index++);
    m_SpawnedCards.push_back(card);
}

void IAPVaultFastLaneOfferUI::ReleaseCards() {
    for (const Ref<RewardCardUI>& card : m_SpawnedCards)
        if (card && TovakSDK::RewardCard)
            TovakSDK::RewardCard->Release(card);
    // Emptied so that a second call, such as Hide followed by BuildCards, does not release the
    // same cards twice.
    m_SpawnedCards.clear();
}

// Leaves the ingress and the timers as they are; callers deal with those themselves.
void IAPVaultFastLaneOfferUI::Hide() {
    ReleaseCards();
    m_Canvas->SetEnabled(false);
    m_HolderParent->SetActive(false);
    m_IsPanelOpen = false;
}

void IAPVaultFastLaneOfferUI::Btn_Ignore() {
    Hide();
    m_Ingress->Show();
}

// Switches all the buttons together, so that no second purchase can be started from the panel
// while one is under way.
void IAPVaultFastLaneOfferUI::SetBuyButtonsInteractable(bool isInteractable) {
    for (const Ladder& ladder : m_Ladders)
        ladder.BuyButton->SetInteractable(isInteractable);
    if (m_BundleBuyButton)
        m_BundleBuyButton->SetInteractable(isInteractable);
}

void IAPVaultFastLaneOfferUI::Btn_Purchase(int ladderIndex) {
    // With three ladders the indices 0 to 2 pass, and 3 or -1 does nothing.
    if (ladderIndex < 0 || ladderIndex >= static_cast<int>(m_Ladders.size()))
        return;
    const Ladder ladder = m_Ladders[ladderIndex];
    // Disabled before the call: if a failure were reported at once, disabling afterwards would
    // undo its callback and leave the buttons off.
    SetBuyButtonsInteractable(false);
    TovakSDK::IAP->BuyProduct(ladder.Product, {this, [this, ladder] { PayLadder(ladder); }},
                              {this, [this] { SetBuyButtonsInteractable(true); }});
}

void IAPVaultFastLaneOfferUI::Btn_PurchaseBundle() {
    SetBuyButtonsInteractable(false);
    TovakSDK::IAP->BuyProduct(m_BundleAllProduct, {this, &IAPVaultFastLaneOfferUI::PayBundle},
                              {this, [this] { SetBuyButtonsInteractable(true); }});
}

void IAPVaultFastLaneOfferUI::PayLadder(const Ladder& ladder) {
    CollectGems(ladder.Gems, ladder.CardsContainer, "Vault_FastLane");
    if (TovakSDK::Vault) {
        // This product draws from its own fixed pool, the other ladders by the era-gated grant.
        if (ladder.Product == IAPProduct::VAULT_FASTLANE_OFFER_3)
            TovakSDK::Vault->GrantFastLaneLadderFromPool(ladder.CommonCards, ladder.RareCards, ladder.EpicCards,
                                                         VaultConsts::FastLaneLadder3Pool);
        else
            TovakSDK::Vault->GrantFastLaneLadderEraGated(ladder.CommonCards, ladder.RareCards, ladder.EpicCards);
    }
    CleanupPostPurchase();
}

// Adds the ladders up and pays them as one: ladders of 500 and 1200 gems give a single payment of
// 1700. The cards all come from the bundle's pool, including those a ladder bought alone would
// draw era-gated.
void IAPVaultFastLaneOfferUI::PayBundle() {
    int gems = 0;
    int common = 0;
    int rare = 0;
    int epic = 0;
    for (const Ladder& ladder : m_Ladders) {
        gems += ladder.Gems;
        common += ladder.CommonCards;
        rare += ladder.RareCards;
        epic += ladder.EpicCards;
    }
    CollectGems(gems, m_BundleBuyButton ? m_BundleBuyButton->Object() : Object(), "Vault_FastLane_Bundle");
    if (TovakSDK::Vault)
        TovakSDK::Vault->GrantFastLaneLadderFromPool(common, rare, epic, VaultConsts::FastLaneBundleAllPool);
    CleanupPostPurchase();
}

void IAPVaultFastLaneOfferUI::CollectGems(int gems, Ref<GameObject> from, std::string_view sourceId) const {
    // Without gems there is neither a flight nor a resource entry in the statistics.
    if (gems <= 0)
        return;
    VaultOffers::PayAndFly(Currency::Jewel, from ? from : Object(), gems);
    TovakSDK::Stats->PublishResourceSource(gems, "IAP", sourceId);
}

// Bought: the offer never comes back. The gems, the cards and this are saved and committed at once.
void IAPVaultFastLaneOfferUI::CleanupPostPurchase() {
    if (m_Payload) {
        // Buying a single ladder also claims the whole offer. The record has to be saved before
        // CommitDB, so that the claim goes into the same commit as the reward.
        m_Payload->IsClaimed = true;
        Save();
    }
    TovakSDK::DB->CommitDB();
    TovakSDK::Timer->StopTimer(TIMER_KEY_COOLDOWN);
    TovakSDK::Timer->StopTimer(TIMER_KEY_GAP);
    m_Ingress->Hide();
    // The buttons stay disabled during the delay, since only a failed purchase or a new opening
    // enables them.
    After(k_HideAfterPurchaseSeconds, [this] { Hide(); });
}

} // namespace Tovak
