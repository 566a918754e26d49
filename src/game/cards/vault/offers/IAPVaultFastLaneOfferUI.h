#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/time/TimerManager.h"
#include "game/services/store/IAPProduct.h"
#include "game/services/store/ui/RewardCardManager.h"

namespace Tovak {

// The small button with the countdown that opens the fast lane.
class VaultFastLaneIngress : public Component {
public:
    void Describe(Fields& fields) override;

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

// Paid ladders of vault cards, and a bundle of all of them. Once activated the offer runs by the wall clock: on sale
// for a window, withdrawn for a gap, on sale again, until the player buys any of it.
class IAPVaultFastLaneOfferUI : public Component, public ITimerUser, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY_VAULT_FASTLANE = "DB_KEY_VAULT_FASTLANE";
    static constexpr std::string_view TIMER_KEY_COOLDOWN = "DB_KEY_VAULT_FASTLANE";
    static constexpr std::string_view TIMER_KEY_GAP = "DB_KEY_VAULT_FASTLANE_GAP";

    // One product: its gems and how many cards of each rarity it draws.
    struct Ladder {
        IAPProduct Product = IAPProduct::VAULT_FASTLANE_OFFER_1;
        int Gems = 0;
        int CommonCards = 0;
        int RareCards = 0;
        int EpicCards = 0;
        Ref<GameObject> CardsContainer;
        Ref<Button> BuyButton;
        Ref<Label> CostTM;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Initialize();
    void PostIAPInit();
    void ActivateFeature();
    void RevealOnStartup();
    void RunLoop(bool reveal);

    bool IsAvailable() const;
    bool IsBought() const;
    double CooldownSecondsLeft() const;
    double GapSecondsLeft() const;
    bool IsPanelOpen() const { return m_IsPanelOpen; }
    bool IsInGap() const { return m_Payload && m_Payload->IsInGap; }

    // Shows only while the offer is on sale.
    void Show();
    void Hide();

    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& key) override;

    // Travel locks the vault again: the cycle waits, by its saved times, until the new era opens the fast lane.
    void OnEvent(TovakEvent event, const IEventData& data) override;

    void Btn_Purchase(int ladderIndex);
    void Btn_PurchaseBundle();
    void Btn_Ignore();

    Ref<VaultFastLaneIngress> Ingress() const { return m_Ingress; }

protected:
    // The timers stand still while the game is away; the wall clock does not.
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct Payload {
        bool IsActivated = false;
        bool IsClaimed = false;
        DateTime ActivationTime = DateTime::Now();
        bool IsInGap = false;
        DateTime GapEndsAt = DateTime::Min();

        void Describe(Fields& fields);
    };

    void Save();
    void ShowInternal();
    void KeepTimesInTheirWindows();
    void BeginAvailableWindow(bool reveal);
    void BeginGap();
    void StartWindowTimer();
    void StartGapTimer();
    void BuildCards();
    void ReleaseCards();
    void SpawnCard(Ref<GameObject> container, int& index, RewardSpriteKey key, int amount, std::string_view title,
                   std::string_view toast, std::optional<Color> banner);
    void SetBuyButtonsInteractable(bool isInteractable);
    void CollectGems(int gems, Ref<GameObject> from, std::string_view sourceId) const;
    // What a ladder and the bundle pay, on Buy and when their purchase is delivered again at the next start.
    void PayLadder(const Ladder& ladder);
    void PayBundle();
    void CleanupPostPurchase();

    float m_HoursInCooldown = 36;
    float m_ReappearHours = 12;
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_HolderParent;
    Ref<Label> m_CountdownText;
    Ref<VaultFastLaneIngress> m_Ingress;
    std::vector<Ladder> m_Ladders;
    IAPProduct m_BundleAllProduct = IAPProduct::VAULT_FASTLANE_BUNDLE_ALL;
    Ref<Button> m_BundleBuyButton;
    Ref<Label> m_BundleCostTM;
    std::string m_GemsTitle = "Gems";
    std::string m_CommonTitle = "Common";
    std::string m_RareTitle = "Rare";
    std::string m_EpicTitle = "Epic";
    std::string m_GemsToast;
    std::string m_CommonToast = "A random Common vault card";
    std::string m_RareToast = "A random Rare vault card";
    std::string m_EpicToast = "A random Epic vault card";

    std::optional<Payload> m_Payload;
    bool m_IsInitialized = false;
    bool m_IsPanelOpen = false;
    bool m_StartupRevealDone = false;
    std::vector<Ref<RewardCardUI>> m_SpawnedCards;
};

} // namespace Tovak
