/*
 * Runs an offer of two paid packs for a limited time: a saved record tells when the window opened
 * and whether a pack was claimed, and the button, the popup and the timer follow from it.
 * Initialize has to come first, since it loads that record. PostIAPInit and ActivateFeature both
 * end in TryShowIngressAndStartTimer, which acts once the store is ready and the window has
 * started. A purchase runs from Btn_Purchase through the IAP manager to PayOffer, which pays the
 * wallet and ends the offer. A purchase delivered again joins at the same place, after the coins
 * are worked out anew.
 */
#include "game/services/store/StarterBundle.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/unlocks/UIUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(StarterBundle);
REGISTER_CLASS(StarterBundleIngress);

namespace {

constexpr double k_SecondsBeforeClosing = 2;

} // namespace

void StarterBundleIngress::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_IngressParent", m_IngressParent);
    fields.Required("m_CountdownTimerText", m_CountdownTimerText);
    fields.Required("m_MoveTarget", m_MoveTarget);
}

void StarterBundleIngress::Show() {
    m_Canvas->SetEnabled(true);
    m_IngressParent->SetActive(true);
}

void StarterBundleIngress::Hide() {
    m_Canvas->SetEnabled(false);
    m_IngressParent->SetActive(false);
}

bool StarterBundleIngress::IsShown() const {
    // Show and Hide switch the canvas and the parent together, so the canvas answers for both.
    return m_Canvas->IsEnabled();
}

void StarterBundleIngress::OnTimerUpdateEvent(TimeSpan remaining) {
    m_CountdownTimerText->SetText(Helper::HoursCountdown(remaining));
}

void StarterBundle::Payload::Describe(Fields& fields) {
    fields("IsActivated", IsActivated);
    fields("IsClaimed", IsClaimed);
    fields("ActivationTime", ActivationTime);
}

void StarterBundle::Describe(Fields& fields) {
    fields("m_HoursInCooldown", m_HoursInCooldown);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_CountdownText", m_CountdownText);
    fields.Required("m_HolderParent", m_HolderParent);
    fields.Required("m_Ingress", m_Ingress);
    fields("m_Offer1_Gems", m_Offer1_Gems);
    fields("m_Offer1_SkipIts", m_Offer1_SkipIts);
    fields.Required("m_Offer1_CoinsTM", m_Offer1_CoinsTM);
    fields.Required("m_Offer1_GemsTM", m_Offer1_GemsTM);
    fields.Required("m_Offer1_SkipItsTM", m_Offer1_SkipItsTM);
    fields.Required("m_Offer1_IAPProduct", m_Offer1_IAPProduct);
    fields.Required("m_Offer1_BuyBtn", m_Offer1_BuyBtn);
    fields.Required("m_Offer1_CostTM", m_Offer1_CostTM);
    fields.Required("m_Offer1_CostStrikeThruTM", m_Offer1_CostStrikeThruTM);
    fields("m_Offer2_Gems", m_Offer2_Gems);
    fields("m_Offer2_SkipIts", m_Offer2_SkipIts);
    fields.Required("m_Offer2_CoinsTM", m_Offer2_CoinsTM);
    fields.Required("m_Offer2_GemsTM", m_Offer2_GemsTM);
    fields.Required("m_Offer2_SkipItsTM", m_Offer2_SkipItsTM);
    fields.Required("m_Offer2_IAPProduct", m_Offer2_IAPProduct);
    fields.Required("m_Offer2_BuyBtn", m_Offer2_BuyBtn);
    fields.Required("m_Offer2_CostTM", m_Offer2_CostTM);
    fields.Required("m_Offer2_CostStrikeThruTM", m_Offer2_CostStrikeThruTM);
    fields("m_CoinImagePlaceholders", m_CoinImagePlaceholders);
    // Content knows these methods by the quoted names, and Show goes by ShowOffer there.
    fields.Method("ShowOffer", [this] { Show(); });
    fields.Method("Btn_Ignore", [this] { Btn_Ignore(); });
    fields.Method<int>("Btn_Purchase", [this](int offerId) { Btn_Purchase(offerId); });
}

void StarterBundle::Initialize() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY_STARTER_BUNDLE);
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::ProductPurchased});
}

void StarterBundle::OnDestroy() {
    // Events can be null by the time this runs. While it lives it holds this object as a listener,
    // so the object has to be taken out before it goes.
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

// Another product may end the offer for this run, such as no-ads, which counts as the bundle until the next start.
void StarterBundle::OnEvent(TovakEvent, const IEventData&) {
    // Any product's purchase gets here. The event's data is not read: availability is asked for
    // anew, and a purchase that leaves the offer open changes nothing.
    if (m_Ingress->IsShown() && !IsAvailable()) {
        TovakSDK::Timer->StopTimer(DB_KEY_STARTER_BUNDLE);
        m_Ingress->Hide();
    }
}

void StarterBundle::PostIAPInit() {
    TovakSDK::IAP->SetRedelivery(m_Offer1_IAPProduct, {this, &StarterBundle::RedeliverOffer1});
    TovakSDK::IAP->SetRedelivery(m_Offer2_IAPProduct, {this, &StarterBundle::RedeliverOffer2});
    // Has to be set before the call below, which returns at once while it is false.
    m_IsInitialized = true;
    TryShowIngressAndStartTimer();
}

void StarterBundle::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY_STARTER_BUNDLE, m_Payload);
}

// Availability

// Never more than the whole window, also where the clock was moved back after the offer opened.
TimeSpan StarterBundle::Remaining() const {
    // With a window of 24 hours opened at 10:00, 19 hours are left at 15:00. If the clock is then
    // set to 8:00 the same day, the difference is 26 hours and is cut to 24. After the end the
    // result is negative, which IsAvailable takes as over.
    return std::min(m_Payload.ActivationTime.AddHours(m_HoursInCooldown) - DateTime::Now(),
                    TimeSpan::FromHours(m_HoursInCooldown));
}

// True does not mean that the window was started: IsActivated is not asked here, so
// TryShowIngressAndStartTimer tests it beside this.
bool StarterBundle::IsAvailable() const {
    // Two records can end the offer. The flag belongs to the IAP manager and may be set by another
    // product for this run; IsClaimed is this class's own and is saved once either pack is paid.
    if (TovakSDK::IAP->IS_STARTER_BUNDLE_ACQUIRED || m_Payload.IsClaimed)
        return false;
    return TovakSDK::Features->IsUnlocked(FeatureID::StarterBundle) && Remaining().TotalSeconds() > 0;
}

void StarterBundle::ActivateFeature() {
    // The start is written once and saved at once. A later call finds IsActivated set and leaves
    // ActivationTime alone, so it does not lengthen the offer.
    if (!m_Payload.IsActivated) {
        m_Payload.IsActivated = true;
        m_Payload.ActivationTime = DateTime::Now();
        Save();
    }
    // If the store is not ready yet, this does nothing, and PostIAPInit makes the same call later.
    TryShowIngressAndStartTimer();
}

void StarterBundle::TryShowIngressAndStartTimer() {
    if (!m_IsInitialized || !m_Payload.IsActivated || !IsAvailable())
        return;
    StartTimer();
    ShowIngress();
}

void StarterBundle::StartTimer() {
    // The timer gets what is left on the wall clock, worked out at each start: 10 hours into a
    // window of 24, that is 14 hours, or 50400 seconds.
    TovakSDK::Timer->StartTimer(DB_KEY_STARTER_BUNDLE,
                                {static_cast<float>(Remaining().TotalSeconds()), Ref<ITimerUser>(this)});
}

// The timers keep game time, which stands still while the game is away.
void StarterBundle::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !m_IsInitialized || !m_Payload.IsActivated)
        return;
    // A window that opened after now opened before the clock was moved back: it opens now instead, and runs its whole
    // length from here.
    if (m_Payload.ActivationTime > DateTime::Now()) {
        m_Payload.ActivationTime = DateTime::Now();
        Save();
    }
    if (IsAvailable()) {
        TryShowIngressAndStartTimer();
    } else {
        // The window may have run out on the wall clock while the timer stood still. OnTimerEnd
        // would then come too late, so the timer is stopped and the button hidden here.
        TovakSDK::Timer->StopTimer(DB_KEY_STARTER_BUNDLE);
        m_Ingress->Hide();
    }
}

void StarterBundle::OnTimerUpdate(const std::string&, TimeSpan remaining) {
    // A closed popup needs no countdown, as Show writes the label itself before the first tick.
    if (m_IsPanelOpen)
        m_CountdownText->SetText(Helper::HoursCountdown(remaining));
    m_Ingress->OnTimerUpdateEvent(remaining);
}

void StarterBundle::OnTimerEnd(const std::string&) {
    m_Ingress->Hide();
}

// A button that opens an offer that is over, or bought, would be dead.
void StarterBundle::ShowIngress() {
    if (IsAvailable())
        m_Ingress->Show();
}

// The popup

void StarterBundle::ShowOfferPopupOncePerSession(Action onPanelClosed) {
    // The exchange sets the mark and returns its old value, so the first call gets false and goes
    // on. That call uses up the run's one showing even when Show finds the offer over. The mark is
    // not part of the saved record.
    if (std::exchange(m_HasShownOfferThisSession, true)) {
        // Kept, it would run a second time when the player closes the popup later.
        if (onPanelClosed)
            onPanelClosed();
        return;
    }
    m_OnPanelClosed = std::move(onPanelClosed);
    Show();
}

void StarterBundle::Show() {
    if (!IsAvailable()) {
        // A caller that waits for the popup to close has to go on even when none opens. The member
        // is emptied before the call, so the action cannot run again from a later Hide.
        if (const Action onPanelClosed = std::exchange(m_OnPanelClosed, {}))
            onPanelClosed();
        return;
    }
    // Fixes the coins that PayOffer1 and PayOffer2 will pay, so the player gets the amount on the
    // label even if the town's production changes while the popup is open.
    CalculateOffers();
    m_Ingress->Hide();
    m_Canvas->SetEnabled(true);
    m_HolderParent->SetActive(true);
    m_IsPanelOpen = true;
    m_CountdownText->SetText(Helper::HoursCountdown(Remaining()));
    // A purchase that failed after the popup had closed leaves the buttons off, so each opening
    // turns them on.
    SetBuyButtonsInteractable(true);
}

void StarterBundle::Hide() {
    m_Canvas->SetEnabled(false);
    m_HolderParent->SetActive(false);
    m_IsPanelOpen = false;
    // Runs last, when IsOpen is already false, so the action finds the popup closed and may open
    // something else.
    if (const Action onPanelClosed = std::exchange(m_OnPanelClosed, {}))
        onPanelClosed();
}

void StarterBundle::CalculateCoins() {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    // Without a town the production counts as zero and both offers pay their floor. For the first
    // offer, a production of 10000 gives 200000, which is raised to 500000, while 100000 gives
    // 2000000, which stands.
    const double production = town ? town->GetMaxZoneProductionValue() : 0;
    m_Offer1_Coins = std::max(production * k_Offer1_CoinsPerProduction, k_Offer1_LeastCoins);
    m_Offer2_Coins = std::max(production * k_Offer2_CoinsPerProduction, k_Offer2_LeastCoins);
}

void StarterBundle::CalculateOffers() {
    for (const Ref<Image>& coin : m_CoinImagePlaceholders)
        coin->SetSprite(TovakSDK::Currency->GetCoinIconForLevel());

    CalculateCoins();
    m_Offer1_CoinsTM->SetText(LargeNumberCalculator::FormatNumber(m_Offer1_Coins, "{0:0.00}{1}"));
    m_Offer2_CoinsTM->SetText(LargeNumberCalculator::FormatNumber(m_Offer2_Coins, "{0:0.00}{1}"));
    m_Offer1_GemsTM->SetText(std::to_string(m_Offer1_Gems));
    m_Offer2_GemsTM->SetText(std::to_string(m_Offer2_Gems));
    m_Offer1_SkipItsTM->SetText(std::to_string(m_Offer1_SkipIts));
    m_Offer2_SkipItsTM->SetText(std::to_string(m_Offer2_SkipIts));

    TovakSDK::IAP->ShowPriceAndDouble(m_Offer1_IAPProduct, *m_Offer1_CostTM, *m_Offer1_CostStrikeThruTM);
    TovakSDK::IAP->ShowPriceAndDouble(m_Offer2_IAPProduct, *m_Offer2_CostTM, *m_Offer2_CostStrikeThruTM);
}

void StarterBundle::Btn_Ignore() {
    // Has to be read before Hide, which empties m_OnPanelClosed.
    const bool wasShownByTheChain = static_cast<bool>(m_OnPanelClosed);
    Hide();
    if (wasShownByTheChain)
        ShowIngress();
    else
        TovakSDK::UIUnlocker->Unlock(UIUnlockEffectType::StarterBundle, m_Ingress->MoveTarget(),
                                     {this, &StarterBundle::ShowIngress});
}

// Buying

void StarterBundle::SetBuyButtonsInteractable(bool isInteractable) {
    m_Offer1_BuyBtn->SetInteractable(isInteractable);
    m_Offer2_BuyBtn->SetInteractable(isInteractable);
}

void StarterBundle::Btn_Purchase(int offerId) {
    // Turned off before the purchase begins, so that a second tap cannot ask for another one while
    // the first is under way.
    SetBuyButtonsInteractable(false);
    if (offerId == 0)
        PurchaseOffer1();
    else if (offerId == 1)
        PurchaseOffer2();
}

// A purchase that is cancelled or fails gives the player the buttons back.
void StarterBundle::PurchaseOffer1() {
    // The failure action reads m_IsPanelOpen when it runs, not when the purchase begins: the
    // buttons come back only if the popup is still open by then.
    TovakSDK::IAP->BuyProduct(m_Offer1_IAPProduct, {this, &StarterBundle::PayOffer1},
                              {this, [this] { SetBuyButtonsInteractable(m_IsPanelOpen); }});
}

void StarterBundle::PurchaseOffer2() {
    TovakSDK::IAP->BuyProduct(m_Offer2_IAPProduct, {this, &StarterBundle::PayOffer2},
                              {this, [this] { SetBuyButtonsInteractable(m_IsPanelOpen); }});
}

void StarterBundle::PayOffer1() {
    // Pays m_Offer1_Coins as it stands, which is zero until CalculateCoins has run. Show sees to
    // that through CalculateOffers, and RedeliverOffer1 calls it directly.
    PayOffer(m_Offer1_Gems, m_Offer1_SkipIts, m_Offer1_Coins, m_Offer1_GemsTM, m_Offer1_SkipItsTM, m_Offer1_CoinsTM);
}

void StarterBundle::PayOffer2() {
    PayOffer(m_Offer2_Gems, m_Offer2_SkipIts, m_Offer2_Coins, m_Offer2_GemsTM, m_Offer2_SkipItsTM, m_Offer2_CoinsTM);
}

void StarterBundle::RedeliverOffer1() {
    // The IAP manager delivers again only after the town has loaded, so the coins can follow its
    // best zone instead of dropping to the floor.
    CalculateCoins();
    PayOffer1();
}

void StarterBundle::RedeliverOffer2() {
    CalculateCoins();
    PayOffer2();
}

// The labels only give the places from which the effects start. The amounts come from the numbers,
// so a redelivery pays in full even if no popup has filled the labels.
void StarterBundle::PayOffer(int gems, int skipIts, double coins, Ref<Label> gemsTM, Ref<Label> skipItsTM,
                             Ref<Label> coinsTM) {
    GetCurrency(Bindings::Currency::Jewel, gemsTM->Object(), gems);
    GetCurrency(Bindings::Currency::SkipIt, skipItsTM->Object(), skipIts);
    GetCurrency(Bindings::Currency::Coin, coinsTM->Object(), coins);
    CleanupPostPurchase();
}

void StarterBundle::GetCurrency(Bindings::Currency currency, Ref<GameObject> from, double amount) const {
    // Without the menu there is no counter for the effect to end at, and the grant is made with a
    // null target.
    const Ref<GameObject> counter =
        TovakSDK::UIMenu ? TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, currency)->UICollectTransform()
                         : nullptr;
    TovakSDK::Currency->GrantCurrencyWithUIEffect(currency, {from}, {counter}, CollectionData::InTenths(amount));
}

void StarterBundle::CleanupPostPurchase() {
    // Set before the button is hidden and the popup closes, so that a ShowIngress called later,
    // such as from an unlock effect still under way, finds the offer over.
    m_Payload.IsClaimed = true;
    Save();
    TovakSDK::Timer->StopTimer(DB_KEY_STARTER_BUNDLE);
    m_Ingress->Hide();
    // The popup stays for two seconds after the payment. Hide then also runs a waiting close
    // action, so whoever opened the popup goes on only after that.
    After(k_SecondsBeforeClosing, [this] { Hide(); });
}

} // namespace Tovak
