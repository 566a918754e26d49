#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/time/TimerManager.h"
#include "game/services/store/IAPProduct.h"

namespace Tovak {

// The button on the screen that opens the starter bundle, with the time the offer has left.
class StarterBundleIngress : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() {}
    void Show();
    void Hide();
    bool IsShown() const;
    void OnTimerUpdateEvent(TimeSpan remaining);
    Ref<GameObject> MoveTarget() const { return m_MoveTarget; }

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_IngressParent;
    Ref<Label> m_CountdownTimerText;
    Ref<GameObject> m_MoveTarget;
};

// Two paid packs of coins, gems and tickets, on sale for a window of hours on the wall clock from the moment its
// feature opens, also while the game is closed. Either pack, once bought, ends the offer for good. The coins follow
// the town's best zone, as it is when the popup opens.
class StarterBundle : public Component, public ITimerUser, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY_STARTER_BUNDLE = "DB_KEY_STARTER_BUNDLE";

    // Each pack's coins are the best zone's production times so much, and never less than the floor.
    static constexpr double k_Offer1_CoinsPerProduction = 20;
    static constexpr double k_Offer1_LeastCoins = 500000;
    static constexpr double k_Offer2_CoinsPerProduction = 50;
    static constexpr double k_Offer2_LeastCoins = 2000000;

    void Describe(Fields& fields) override;

    // Reads the record; the offer shows once the store is ready.
    void Initialize();
    void _Initialize() { m_IsInitialized = true; }
    void PostIAPInit();

    // What is left of the window, never more than the whole of it.
    TimeSpan Remaining() const;

    // Starts the window the first time, and shows the button while it lasts.
    void ActivateFeature();
    bool IsAvailable() const;

    // Shows the popup the first time in a run. Any later call runs `onPanelClosed` at once.
    void ShowOfferPopupOncePerSession(Action onPanelClosed);

    void Show();
    void Hide();
    bool IsOpen() const { return m_IsPanelOpen; }
    void ShowIngress();
    void Btn_Ignore();
    void Btn_Purchase(int offerId);
    void PurchaseOffer1();
    void PurchaseOffer2();
    // What each offer pays on Buy: the coins as the popup showed them.
    void PayOffer1();
    void PayOffer2();
    // The same for a purchase that the store delivers again at the next start, whose popup this run may never have
    // shown: the coins are worked out from the town as it is.
    void RedeliverOffer1();
    void RedeliverOffer2();
    void CalculateOffers();
    void CleanupPostPurchase();
    void StartTimer();
    void TryShowIngressAndStartTimer();

    double Offer1Coins() const { return m_Offer1_Coins; }
    double Offer2Coins() const { return m_Offer2_Coins; }
    Ref<StarterBundleIngress> Ingress() const { return m_Ingress; }

    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& key) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct Payload {
        bool IsActivated = false;
        bool IsClaimed = false;
        DateTime ActivationTime = DateTime::Now();

        void Describe(Fields& fields);
    };

    // The coins of both offers, from the town's best zone.
    void CalculateCoins();
    void GetCurrency(Bindings::Currency currency, Ref<GameObject> from, double amount) const;
    void PayOffer(int gems, int skipIts, double coins, Ref<Label> gemsTM, Ref<Label> skipItsTM, Ref<Label> coinsTM);
    void SetBuyButtonsInteractable(bool isInteractable);
    void Save() const;

    float m_HoursInCooldown = 0;
    Ref<Canvas> m_Canvas;
    Ref<Label> m_CountdownText;
    Ref<GameObject> m_HolderParent;
    Ref<StarterBundleIngress> m_Ingress;

    int m_Offer1_Gems = 300;
    int m_Offer1_SkipIts = 5;
    Ref<Label> m_Offer1_CoinsTM;
    Ref<Label> m_Offer1_GemsTM;
    Ref<Label> m_Offer1_SkipItsTM;
    IAPProduct m_Offer1_IAPProduct = IAPProduct::STARTUP_BUNDLE_OFFER_1;
    Ref<Button> m_Offer1_BuyBtn;
    Ref<Label> m_Offer1_CostTM;
    Ref<Label> m_Offer1_CostStrikeThruTM;

    int m_Offer2_Gems = 900;
    int m_Offer2_SkipIts = 25;
    Ref<Label> m_Offer2_CoinsTM;
    Ref<Label> m_Offer2_GemsTM;
    Ref<Label> m_Offer2_SkipItsTM;
    IAPProduct m_Offer2_IAPProduct = IAPProduct::STARTUP_BUNDLE_OFFER_2;
    Ref<Button> m_Offer2_BuyBtn;
    Ref<Label> m_Offer2_CostTM;
    Ref<Label> m_Offer2_CostStrikeThruTM;

    std::vector<Ref<Image>> m_CoinImagePlaceholders;

    Payload m_Payload;
    bool m_IsPanelOpen = false;
    double m_Offer1_Coins = 0;
    double m_Offer2_Coins = 0;
    bool m_IsInitialized = false;
    Action m_OnPanelClosed;
    bool m_HasShownOfferThisSession = false;
};

} // namespace Tovak
