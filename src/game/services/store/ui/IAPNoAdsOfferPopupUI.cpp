/*
 * Runs the two no-ads offers and their shop banners. A banner opens its offer through the shop UI,
 * the popup buys through the store manager, and the purchase callback pays the reward and hides
 * both the popup and its ingress button. After the store is ready, each popup also gives it a
 * payment method for purchases delivered again, which pays without touching the popup. The royal
 * popup adds an offer shown at most once a run, with a callback for whoever waits on its closing.
 */
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/unlocks/UIUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(IAPNoAdsOfferPopupUI);
REGISTER_CLASS(IAPRoyalNoAdsOfferPopupUI);
REGISTER_CLASS(IAPNoAdsBannerUI);
REGISTER_CLASS(IAPRoyalNoAdsBannerUI);

namespace {

// Gives null when there is no HUD menu, so a payment delivered again does not depend on the menu
// being there to look up its counter.
Ref<GameObject> HudCounterOf(Bindings::Currency currency) {
    return TovakSDK::UIMenu ? TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, currency)->UICollectTransform()
                            : nullptr;
}

// Canvas and panel change together, which lets IsOpen read the canvas alone.
void SetShown(const Ref<Canvas>& canvas, const Ref<GameObject>& panel, bool isShown) {
    canvas->SetEnabled(isShown);
    panel->SetActive(isShown);
}

} // namespace

// No ads

void IAPNoAdsOfferPopupUI::Describe(Fields& fields) {
    fields.Required("m_PopupCanvas", m_PopupCanvas);
    fields.Required("m_PopupPanel", m_PopupPanel);
    fields("m_IAPProduct", m_IAPProduct);
    fields.Required("m_PriceTM", m_PriceTM);
    fields("m_SkipItOriginTransform", m_SkipItOriginTransform);
    fields.Required("m_IngressCanvas", m_IngressCanvas);
    fields.Method("HidePanel", [this] { HidePanel(); });
    fields.Method("ShowPanel", [this] { ShowPanel(); });
    fields.Method("HandleBuyBtnClick", [this] { HandleBuyBtnClick(); });
}

void IAPNoAdsOfferPopupUI::ShowPanel() {
    // Without product details from the store the label keeps its former text, and the popup opens
    // all the same.
    if (TovakSDK::IAP->GetProductDetailFor(m_IAPProduct))
        m_PriceTM->SetText(TovakSDK::IAP->GetDisplayPrice(m_IAPProduct));
    SetShown(m_PopupCanvas, m_PopupPanel, true);
    // The royal popup raises this same pair of open and closed events, with nothing in them to
    // tell which popup it was.
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::NoAdsOfferPanelOpen);
}

void IAPNoAdsOfferPopupUI::HidePanel() {
    SetShown(m_PopupCanvas, m_PopupPanel, false);
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::NoAdsOfferPanelClosed);
}

bool IAPNoAdsOfferPopupUI::IsOpen() const {
    return m_PopupCanvas->IsEnabled();
}

void IAPNoAdsOfferPopupUI::ShowIngress() {
    m_IngressCanvas->SetEnabled(true);
}

void IAPNoAdsOfferPopupUI::HideIngress() {
    m_IngressCanvas->SetEnabled(false);
}

void IAPNoAdsOfferPopupUI::PostIAPInit() {
    // Registers PaySkipIts and not OnPurchased: a purchase delivered again owes the tickets, but
    // there is no popup to close.
    TovakSDK::IAP->SetRedelivery(m_IAPProduct, {this, &IAPNoAdsOfferPopupUI::PaySkipIts});
}

void IAPNoAdsOfferPopupUI::HandleBuyBtnClick() {
    TovakSDK::IAP->BuyProduct(m_IAPProduct, {this, &IAPNoAdsOfferPopupUI::OnPurchased});
}

void IAPNoAdsOfferPopupUI::OnPurchased() {
    HidePanel();
    HideIngress();
    PaySkipIts();
}

void IAPNoAdsOfferPopupUI::PaySkipIts() {
    // Five icons worth one ticket each, so here the icon count is itself the amount.
    TovakSDK::Currency->GrantCurrencyWithUIEffect(Bindings::Currency::SkipIt, {m_SkipItOriginTransform},
                                                  {HudCounterOf(Bindings::Currency::SkipIt)}, {k_SkipItsOnPurchase, 1});
}

// Royal no ads

void IAPRoyalNoAdsOfferPopupUI::Describe(Fields& fields) {
    fields.Required("m_PopupCanvas", m_PopupCanvas);
    fields.Required("m_PopupPanel", m_PopupPanel);
    fields("m_IAPProduct", m_IAPProduct);
    fields("m_GemsToCollectOnPurchase", m_GemsToCollectOnPurchase);
    fields.Required("m_PriceTM", m_PriceTM);
    fields.Required("m_StrikeThruPriceTM", m_StrikeThruPriceTM);
    fields("m_GemsOriginTransform", m_GemsOriginTransform);
    fields.Required("m_IngressCanvas", m_IngressCanvas);
    fields.Required("m_IngressMoveTarget", m_IngressMoveTarget);
    fields.Method("HidePanel", [this] { HidePanel(); });
    fields.Method("ShowPanelWithoutEffect", [this] { ShowPanelWithoutEffect(); });
    fields.Method("HandleBuyBtnClick", [this] { HandleBuyBtnClick(); });
}

// The result matters to ShowOfferPopupOncePerSession, which must run its callback itself when
// nothing was shown. The flag is stored for HidePanel, so each opening decides how its own closing
// looks.
bool IAPRoyalNoAdsOfferPopupUI::ShowPanel(bool closeWithEffect) {
    if (TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED)
        return false;
    m_ShouldCloseWithEffect = closeWithEffect;
    TovakSDK::IAP->ShowPriceAndDouble(m_IAPProduct, *m_PriceTM, *m_StrikeThruPriceTM);
    SetShown(m_PopupCanvas, m_PopupPanel, true);
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::NoAdsOfferPanelOpen);
    return true;
}

void IAPRoyalNoAdsOfferPopupUI::HidePanel() {
    SetShown(m_PopupCanvas, m_PopupPanel, false);
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::NoAdsOfferPanelClosed);
    // The exchange stands first so that the flag is cleared even when royal no-ads is owned and
    // the effect is skipped. Otherwise it would linger after the popup has closed.
    if (std::exchange(m_ShouldCloseWithEffect, false) && !TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED)
        PlayIngressShowEffect();
    // Last, because the callback may start whatever comes next, and by then the popup is hidden
    // and its closed event raised.
    InvokeAndClearOnClosed();
}

bool IAPRoyalNoAdsOfferPopupUI::IsOpen() const {
    return m_PopupCanvas->IsEnabled();
}

void IAPRoyalNoAdsOfferPopupUI::PlayIngressShowEffect() {
    // The ingress appears through the callback given to the unlocker, not straight away.
    TovakSDK::UIUnlocker->Unlock(UIUnlockEffectType::NoAdsRoyal, m_IngressMoveTarget,
                                 {this, &IAPRoyalNoAdsOfferPopupUI::ShowIngress});
}

void IAPRoyalNoAdsOfferPopupUI::InvokeAndClearOnClosed() {
    // The member is emptied before the call, so a callback that asks for the offer again can store
    // a new one without its being wiped, and a second HidePanel finds nothing to run.
    if (const Action onPanelClosed = std::exchange(m_OnPanelClosed, {}))
        onPanelClosed();
}

void IAPRoyalNoAdsOfferPopupUI::ShowIngress() {
    // Ownership is asked about here as well, since this also runs as the callback of the unlock
    // effect, and the purchase may have gone through since that effect began.
    if (!TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED)
        m_IngressCanvas->SetEnabled(true);
}

void IAPRoyalNoAdsOfferPopupUI::HideIngress() {
    m_IngressCanvas->SetEnabled(false);
}

// Each way out either runs the callback now or leaves it for HidePanel, so a caller can chain its
// next step here without knowing whether the offer appeared.
void IAPRoyalNoAdsOfferPopupUI::ShowOfferPopupOncePerSession(Action onPanelClosed) {
    m_OnPanelClosed = std::move(onPanelClosed);
    // While the level number equals k_FirstEra the offer also needs its own upsell feature
    // unlocked. At other level numbers this test holds nothing back.
    const bool isTooEarly = TovakSDK::GameLevel->CurrentLevelNumber() == GameLevelManagerV2::k_FirstEra &&
                            !TovakSDK::Features->IsUnlocked(FeatureID::RoyalAdsFirstTimeUpsell);
    // ShowPanel must stay the last test, because it opens the popup as it is evaluated: any
    // earlier reason to refuse stops the chain before that.
    if (isTooEarly || m_HasShownOfferThisSession || TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED ||
        !TovakSDK::Features->IsUnlocked(FeatureID::Interstitials) || !ShowPanel(true)) {
        InvokeAndClearOnClosed();
        return;
    }
    // Set just after the popup has really opened, so a refused call does not use up the one
    // showing of the run.
    m_HasShownOfferThisSession = true;
}

void IAPRoyalNoAdsOfferPopupUI::PostIAPInit() {
    TovakSDK::IAP->SetRedelivery(m_IAPProduct, {this, &IAPRoyalNoAdsOfferPopupUI::PayGems});
}

void IAPRoyalNoAdsOfferPopupUI::HandleBuyBtnClick() {
    TovakSDK::IAP->BuyProduct(m_IAPProduct, {this, &IAPRoyalNoAdsOfferPopupUI::OnPurchased});
}

// Runs before the store sets the royal flag, so a popup shown with the closing effect still plays it; the ingress
// that the effect would reveal then finds royal no-ads owned and stays hidden.
void IAPRoyalNoAdsOfferPopupUI::OnPurchased() {
    // The gems come first, because HidePanel ends by running the waiting callback, and whoever
    // waits should go on with the reward already granted.
    PayGems();
    HidePanel();
    HideIngress();
}

void IAPRoyalNoAdsOfferPopupUI::PayGems() {
    // The default 300 gems in ten icons make 30 gems an icon.
    const float share = m_GemsToCollectOnPurchase / static_cast<float>(CollectionData::k_UsualIconCount);
    TovakSDK::Currency->GrantCurrencyWithUIEffect(Bindings::Currency::Jewel, {m_GemsOriginTransform},
                                                  {HudCounterOf(Bindings::Currency::Jewel)},
                                                  {CollectionData::k_UsualIconCount, share});
    TovakSDK::Stats->PublishResourceSource(static_cast<int>(m_GemsToCollectOnPurchase), "IAP", "Royal_No_Ads");
}

// Banners

void IAPNoAdsBannerUI::Describe(Fields& fields) {
    fields("m_Product", m_Product);
    fields.Required("m_PurchasedUI", m_PurchasedUI);
    fields.Required("m_AmountTM", m_AmountTM);
    fields.Method("Btn_HandleClick", [this] { Btn_HandleClick(); });
}

void IAPNoAdsBannerUI::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::Initialized, TovakEvent::IAP::ProductPurchased});
    HandleUI();
}

void IAPNoAdsBannerUI::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void IAPNoAdsBannerUI::OnEvent(TovakEvent event, const IEventData& data) {
    // The event type is tested before the cast, since the data is of the purchase type just for
    // ProductPurchased. Purchases of other products are ignored.
    if (event == TovakEvent::IAP::Initialized ||
        (event == TovakEvent::IAP::ProductPurchased &&
         static_cast<const IAPProductPurchasedEventData&>(data).ProductId == m_Product))
        HandleUI();
}

void IAPNoAdsBannerUI::HandleUI() {
    // Stored before ShowPrices runs, because the royal banner reads it there to decide whether the
    // struck-through tag shows. Btn_HandleClick relies on it too.
    m_IsPurchased = TovakSDK::IAP->IsPurchased(m_Product);
    m_PurchasedUI->SetActive(m_IsPurchased);
    ShowPrices();
}

void IAPNoAdsBannerUI::ShowPrices() {
    // Until the store knows the product the label keeps its text; the Initialized event brings
    // HandleUI back here.
    if (TovakSDK::IAP->GetProductDetailFor(m_Product))
        m_AmountTM->SetText(TovakSDK::IAP->GetDisplayPrice(m_Product));
}

void IAPNoAdsBannerUI::Btn_HandleClick() {
    if (!m_IsPurchased)
        OpenOffer();
}

void IAPNoAdsBannerUI::OpenOffer() {
    TovakSDK::IAP->UI()->ShowPanel_NoAdsOffer();
}

void IAPRoyalNoAdsBannerUI::Describe(Fields& fields) {
    IAPNoAdsBannerUI::Describe(fields);
    fields.Required("m_DoubleAmountTM", m_DoubleAmountTM);
}

void IAPRoyalNoAdsBannerUI::ShowPrices() {
    // What is owned has no price to strike through: the tag that holds it goes.
    if (const Ref<GameObject> tag = m_DoubleAmountTM->Object().Parent())
        tag->SetActive(!m_IsPurchased);
    TovakSDK::IAP->ShowPriceAndDouble(m_Product, *m_AmountTM, *m_DoubleAmountTM);
}

void IAPRoyalNoAdsBannerUI::OpenOffer() {
    TovakSDK::IAP->UI()->ShowPanel_NoAdsRoyalOffer();
}

} // namespace Tovak
