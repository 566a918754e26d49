#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/services/store/IAPProduct.h"

namespace Tovak {

// Sells the lighter no-ads product, with five SkipIt tickets on the spot. Its ingress button reopens it.
class IAPNoAdsOfferPopupUI : public Component {
public:
    static constexpr double k_SkipItsOnPurchase = 5;

    void Describe(Fields& fields) override;

    void ShowPanel();
    void HidePanel();
    bool IsOpen() const;
    void ShowIngress();
    void HideIngress();
    void HandleBuyBtnClick();

    // Once the store is ready: tells it how this popup pays, for a purchase that it delivers again.
    void PostIAPInit();

private:
    void OnPurchased();
    // The tickets: on Buy, and when the purchase is delivered again at the next start.
    void PaySkipIts();

    Ref<Canvas> m_PopupCanvas;
    Ref<GameObject> m_PopupPanel;
    IAPProduct m_IAPProduct = IAPProduct::NO_ADS_LITE;
    Ref<Label> m_PriceTM;
    Ref<GameObject> m_SkipItOriginTransform;
    Ref<Canvas> m_IngressCanvas;
};

// Sells royal no-ads, the product that holds every lasting boost, with gems on the spot. The start-up offers and the
// royal-ads features show it once a run at most; closing it reveals its ingress button with the unlock effect.
class IAPRoyalNoAdsOfferPopupUI : public Component {
public:
    void Describe(Fields& fields) override;

    // False, and nothing shows, once royal no-ads is owned.
    bool ShowPanel(bool closeWithEffect);
    void ShowPanelWithoutEffect() { ShowPanel(false); }
    void HidePanel();
    bool IsOpen() const;

    // Runs `onPanelClosed` exactly once: at once when the popup does not show, else when it is hidden.
    void ShowOfferPopupOncePerSession(Action onPanelClosed);

    void ShowIngress();
    void HideIngress();
    void PlayIngressShowEffect();
    void InvokeAndClearOnClosed();
    void HandleBuyBtnClick();

    // Once the store is ready: tells it how this popup pays, for a purchase that it delivers again.
    void PostIAPInit();

private:
    void OnPurchased();
    // The gems: on Buy, and when the purchase is delivered again at the next start.
    void PayGems();

    Ref<Canvas> m_PopupCanvas;
    Ref<GameObject> m_PopupPanel;
    IAPProduct m_IAPProduct = IAPProduct::NO_ADS_ROYAL;
    float m_GemsToCollectOnPurchase = 300;
    Ref<Label> m_PriceTM;
    Ref<Label> m_StrikeThruPriceTM;
    Ref<GameObject> m_GemsOriginTransform;
    Ref<Canvas> m_IngressCanvas;
    Ref<GameObject> m_IngressMoveTarget;

    bool m_ShouldCloseWithEffect = false;
    bool m_HasShownOfferThisSession = false;
    Action m_OnPanelClosed;
};

// A banner in the shop for one of the no-ads products: its price, or that it is owned.
class IAPNoAdsBannerUI : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    void HandleUI();
    void Btn_HandleClick();
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    virtual void ShowPrices();
    virtual void OpenOffer();

    IAPProduct m_Product = IAPProduct::NO_ADS_LITE;
    Ref<GameObject> m_PurchasedUI;
    Ref<Label> m_AmountTM;
    bool m_IsPurchased = false;
};

// The same for royal no-ads, with the price struck through at twice as much.
class IAPRoyalNoAdsBannerUI : public IAPNoAdsBannerUI {
public:
    IAPRoyalNoAdsBannerUI() { m_Product = IAPProduct::NO_ADS_ROYAL; }

    void Describe(Fields& fields) override;

protected:
    void ShowPrices() override;
    void OpenOffer() override;

private:
    Ref<Label> m_DoubleAmountTM;
};

} // namespace Tovak
