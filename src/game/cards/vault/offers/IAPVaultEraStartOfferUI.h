#pragma once

#include "game/sdk/Bindings.h"
#include "game/services/store/IAPProduct.h"
#include "game/services/store/ui/RewardCardManager.h"

namespace Tovak {

// Once in every era, a paid pack of gems, bonus gems, a pile of the era's coins and a random Rare vault card. Buying it
// or turning it down for good settles the era.
class IAPVaultEraStartOfferUI : public Component {
public:
    static constexpr std::string_view DB_KEY_VAULT_ERA_START = "DB_KEY_VAULT_ERA_START";
    static constexpr float k_FasterThanLeast = 87;
    static constexpr float k_FasterThanMost = 95;

    void Describe(Fields& fields) override;

    // Reads the record, when the store starts.
    void Initialize();
    // The store is ready: shows the offer if its feature has asked for it.
    void PostIAPInit();
    // From the feature, when it unlocks and at every scene load.
    void ActivateFeature();

    bool IsAvailable() const;
    void TryShow();
    void ShowOffer();
    bool IsPanelOpen() const { return m_IsPanelOpen; }

    // 150000 coins up to the second era, more from the third on.
    double ComputeEraCoins() const;
    static int CurrentEra();

    void Btn_Purchase();
    void Btn_Close();
    void Btn_BackToOffer();
    void Btn_DismissForThisEra();

private:
    struct Payload {
        int LastHandledEra = 0;

        void Describe(Fields& fields);
    };

    void MarkHandledThisEra();
    void HideAll();
    void OnPurchased();
    // A purchase delivered again at the next start, when the offer has not been shown: the era's coins as they are now.
    void OnRedelivered();
    void OnPurchaseFailed();
    void GrantCurrencies();
    void CollectCurrency(Bindings::Currency currency, Ref<GameObject> from, double amount) const;
    void CleanupPostPurchase();
    void BuildCards();
    void ReleaseCards();
    Ref<RewardCardUI> SpawnCard(int insertIndex, RewardSpriteKey key, Ref<Sprite> iconOverride, double amount,
                                std::string_view title, std::string_view toastText, std::optional<Color> bannerColor);
    void RefreshPrice();
    void RandomizeFasterText();
    Ref<Sprite> EraCoinIcon() const;

    IAPProduct m_IAPProduct = IAPProduct::VAULT_ERA_START_OFFER;
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_OfferHolder;
    Ref<GameObject> m_LastChanceHolder;
    Ref<GameObject> m_CardsContainer;
    Ref<Button> m_BuyButton;
    Ref<Label> m_CostTM;
    Ref<Label> m_StrikeThruPriceTM;
    Ref<Label> m_FasterThanText;
    int m_BonusGems = 200;
    Ref<GameObject> m_BonusGemsContainer;
    Ref<Label> m_BonusGemsText;
    int m_Gems = 1000;
    int m_RareCards = 1;
    std::string m_GemsTitle = "Gems";
    std::string m_EraCoinsTitle = "Coins";
    std::string m_RareTitle = "Rare";
    std::string m_GemsToast;
    std::string m_EraCoinsToast;
    std::string m_RareToast = "A random Rare vault card";

    Payload m_Payload;
    bool m_HasPayload = false;
    bool m_IsInitialized = false;
    bool m_ActivationPending = false;
    bool m_IsPanelOpen = false;
    double m_EraCoinsAmount = 0;
    Ref<RewardCardUI> m_GemsCard;
    Ref<RewardCardUI> m_EraCoinsCard;
    Ref<RewardCardUI> m_RareCard;
};

} // namespace Tovak
