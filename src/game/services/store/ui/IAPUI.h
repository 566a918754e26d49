#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/TimeSpan.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/support/Constants.h"
#include "platform/services/StoreService.h"

namespace Tovak {

class IAPButton;
class IAPManager;
class IAPNoAdsOfferPopupUI;
class IAPNoAdsUpsellPopupUI;
class IAPRoyalNoAdsOfferPopupUI;
class IAPUIABTestHelper;
class IAPUpsellPopupUI;

// The shop: one scrolling page of products, chests and free gifts, under the store manager. It outlives the scenes,
// so its buttons ask the wallet and the HUD of the town that is current when they pay.
//
//     TovakSDK::IAP->UI()->Show(0);          // the top of the shop
//     TovakSDK::IAP->UI()->ShowAndMoveToGems();
class IAPUI : public Component {
public:
    // Scroll positions of the sections that callers open the shop at.
    static constexpr float k_GemsY = 1300;
    static constexpr float k_ChestsAndPotionsY = Constants::IAP_PANEL_CHEST_Y;

    void Describe(Fields& fields) override;

    void Initialize(Ref<IAPManager> manager);
    void FetchAllButton();
    void SetLocalizedProduct(const OrderedMap<std::string, Platform::StoreProduct>& products);
    // Once the store is ready: the popups that pay in kind tell it how.
    void PostIAPInit();

    // At 0 the page is shown from its top at once; elsewhere it scrolls to the section nearest that place, so that
    // the section's heading stands at the top of the view.
    void Show(float moveToY);
    void ShowAndMoveToGems() { Show(k_GemsY); }
    void Hide();
    bool IsPanelOpen() const;

    // Where the card screens send a player who lacks potions or chests.
    static float ChestsY() { return k_ChestsAndPotionsY; }

    const std::vector<Ref<IAPButton>>& AllButtons() const { return m_AllIAPButtons; }

    // The popups around the shop.
    void UpsellGemUI();
    void UpsellChestUI();
    void HideGemUI();
    void ShowPanel_UpsellNoAds();
    void HideNoAdsUpsellPanel();
    void ShowPanel_NoAdsOffer();
    void HidePanel_NoAdsOffer();
    void ShowPanel_NoAdsRoyalOffer();
    void HidePanel_NoAdsRoyalOffer();
    void ShowIngress_NoAdsOffer();
    void HideIngress_NoAdsOffer();
    void ShowIngress_NoAdsRoyalOffer();
    void HideIngress_NoAdsRoyalOffer();
    Ref<Tovak::IAPRoyalNoAdsOfferPopupUI> IAPRoyalNoAdsOfferPopupUI() const { return m_IAPNoAdsRoyalOfferPopupUI; }
    Ref<IAPNoAdsOfferPopupUI> NoAdsOfferPopupUI() const { return m_IAPNoAdsOfferPopupUI; }
    Ref<IAPNoAdsUpsellPopupUI> NoAdsUpsellPopupUI() const { return m_IAPNoAdsUpsellPopupUI; }
    Ref<IAPUpsellPopupUI> UpsellPopupUI() const { return m_IAPUpsellPopupUI; }

    // A chest paid in gems takes them as its icons land. Until the last has landed the shop sells nothing else for
    // gems, so that the same gems cannot pay twice.
    void BeginGemSpending() { ++m_GemSpendings; }
    void EndGemSpending();
    bool IsSpendingGems() const { return m_GemSpendings > 0; }
    // The same, for every other place that takes gems: the vault, the card screens and the zone panel.
    static bool AreGemsInFlight();

    // The time until a free gift or video of the shop can be taken again, as its button shows it.
    static std::string CooldownText(TimeSpan remaining);
    Signal<> OnGemSpendingEnded;

private:
    // Where the page stands when the shown heading nearest to a place on it is at the top of the view, or as near as
    // the end of the page lets it.
    float SectionPlace(float nearY) const;

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_PanelParent;
    Ref<RectTransform> m_ScrolViewContent;
    std::vector<Ref<RectTransform>> m_SectionHeadings;
    Ref<IAPUpsellPopupUI> m_IAPUpsellPopupUI;
    Ref<IAPNoAdsUpsellPopupUI> m_IAPNoAdsUpsellPopupUI;
    Ref<IAPNoAdsOfferPopupUI> m_IAPNoAdsOfferPopupUI;
    Ref<Tovak::IAPRoyalNoAdsOfferPopupUI> m_IAPNoAdsRoyalOfferPopupUI;
    Ref<IAPUIABTestHelper> m_IAPUIABTestHelper;

    std::vector<Ref<IAPButton>> m_AllIAPButtons;
    int m_GemSpendings = 0;
};

} // namespace Tovak
