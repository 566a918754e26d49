/*
 * Runs the shop panel and is the one door to its popups. Initialize collects the product buttons,
 * SetLocalizedProduct later hands each its store entry, and Show opens the panel, scrolls to a
 * section and lets the buttons show what is owned. Most other methods pass a call on to the popup
 * concerned. A counter of running gem spendings tells the rest of the shop when the last has
 * ended.
 */
#include "game/services/store/ui/IAPUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/Helper.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPButton.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUIABTestHelper.h"
#include "game/services/store/ui/IAPUpsellPopupUI.h"

namespace Tovak {

REGISTER_CLASS(IAPUI);

namespace {

constexpr float k_ScrollDelay = 0.1f;
constexpr float k_ScrollSeconds = 0.5f;

} // namespace

void IAPUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PanelParent", m_PanelParent);
    fields.Required("m_ScrolViewContent", m_ScrolViewContent);
    fields("m_SectionHeadings", m_SectionHeadings);
    fields.Required("m_IAPUpsellPopupUI", m_IAPUpsellPopupUI);
    fields.Required("m_IAPNoAdsUpsellPopupUI", m_IAPNoAdsUpsellPopupUI);
    fields.Required("m_IAPNoAdsOfferPopupUI", m_IAPNoAdsOfferPopupUI);
    fields.Required("m_IAPNoAdsRoyalOfferPopupUI", m_IAPNoAdsRoyalOfferPopupUI);
    fields.Required("m_IAPUIABTestHelper", m_IAPUIABTestHelper);
    fields.Method("Close", [this] { Hide(); });
}

void IAPUI::Initialize(Ref<IAPManager> manager) {
    m_IAPUpsellPopupUI->Init(manager);
    FetchAllButton();
    m_IAPUIABTestHelper->Initialize();
}

void IAPUI::FetchAllButton() {
    // Inactive buttons are included, so one that is hidden now still gets its price.
    // SetLocalizedProduct and Show walk this list, so it must be filled before them.
    m_AllIAPButtons = Object().GetComponentsInChildren<IAPButton>(Inactive::Include);
}

void IAPUI::SetLocalizedProduct(const OrderedMap<std::string, Platform::StoreProduct>& products) {
    // Products are matched by their store ID. A button whose product is not in the map keeps the
    // price text it has.
    for (const Ref<IAPButton>& button : m_AllIAPButtons)
        if (const Platform::StoreProduct* entry = products.Find(EnumInfoExtensions::GetID(button->ProductId())))
            button->SetProductMetadata(*entry);
}

void IAPUI::PostIAPInit() {
    m_IAPNoAdsOfferPopupUI->PostIAPInit();
    m_IAPNoAdsRoyalOfferPopupUI->PostIAPInit();
}

void IAPUI::Show(float moveToY) {
    m_Canvas->SetEnabled(true);
    // Must come before SectionPlace, which passes over headings that are not active in the
    // hierarchy.
    m_PanelParent->SetActive(true);
    // A scroll still running or waiting from an earlier opening would drag the content away from
    // its new place, as would leftover movement of the scroll view.
    Tween::Kill(m_ScrolViewContent.Get());
    if (const Ref<ScrollView> scroll = m_ScrolViewContent->Object().GetComponentInParent<ScrollView>())
        scroll->StopMovement();
    // Zero stands for the top of the page, reached at once. Other values are a rough height that
    // SectionPlace turns into the place of a real section.
    if (moveToY != 0)
        UiTween::AnchoredMoveY(m_ScrolViewContent, SectionPlace(moveToY), k_ScrollSeconds).Delay(k_ScrollDelay);
    else
        m_ScrolViewContent->SetAnchoredPosition({0, 0});
    for (const Ref<IAPButton>& button : m_AllIAPButtons)
        button->OnShow();
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::UIPanelOpen);
}

// Finds the active heading nearest to nearY, measured down from the top of the content, so a
// caller's figure may be somewhat off when sections are hidden or change height.
float IAPUI::SectionPlace(float nearY) const {
    // The panel may have been activated just now, so the layout is brought up to date before its
    // rectangles are read.
    m_ScrolViewContent->RebuildLayoutNow();
    const Rect page = m_ScrolViewContent->ScreenRect();
    // Turns screen distances into the content's own units. Content 2000 high that covers 1000 on
    // screen gives 2, so a heading 300 below the top on screen lies at 600. The small floor avoids
    // a division by zero.
    const float unitsPerScreenUnit = m_ScrolViewContent->LocalRect().Size().y / std::max(page.Size().y, 1e-6f);
    std::optional<float> nearest;
    for (const Ref<RectTransform>& heading : m_SectionHeadings) {
        if (!heading || !heading->Object().IsActiveInHierarchy())
            continue;
        const float top = (page.Max.y - heading->ScreenRect().Max.y) * unitsPerScreenUnit;
        if (!nearest || std::abs(top - nearY) < std::abs(*nearest - nearY))
            nearest = top;
    }
    const Ref<ScrollView> scroll = m_ScrolViewContent->Object().GetComponentInParent<ScrollView>();
    // With no heading to aim at, or no scroll view to measure, the caller's figure is used as it
    // is.
    if (!nearest || !scroll)
        return nearY;
    // The furthest the content can scroll. Content of 2000 in a viewport of 800 stops at 1200, so
    // a heading at 1500 gives 1200; content shorter than the viewport stays at 0.
    const float lowest = m_ScrolViewContent->LocalRect().Size().y - scroll->Viewport().LocalRect().Size().y;
    return std::clamp(*nearest, 0.0f, std::max(lowest, 0.0f));
}

void IAPUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_PanelParent->SetActive(false);
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::UIPanelClosed);
}

bool IAPUI::IsPanelOpen() const {
    return m_Canvas->IsEnabled();
}

void IAPUI::EndGemSpending() {
    // A call with no spending under way is ignored, so the count cannot fall below zero.
    if (m_GemSpendings == 0)
        return;
    --m_GemSpendings;
    // Spendings may overlap: with two running, the first end takes the count to 1 and stays
    // silent, and the second raises the signal.
    if (m_GemSpendings == 0)
        OnGemSpendingEnded();
}

void IAPUI::UpsellGemUI() {
    m_IAPUpsellPopupUI->ShowPanel(IAPUpsellPopupUI::IAPUpsellType::GEMS);
}

void IAPUI::UpsellChestUI() {
    m_IAPUpsellPopupUI->ShowPanel(IAPUpsellPopupUI::IAPUpsellType::CHEST);
}

void IAPUI::HideGemUI() {
    m_IAPUpsellPopupUI->HidePanel();
}

void IAPUI::ShowPanel_UpsellNoAds() {
    m_IAPNoAdsUpsellPopupUI->ShowPanel();
}

void IAPUI::HideNoAdsUpsellPanel() {
    m_IAPNoAdsUpsellPopupUI->HidePanel();
}

void IAPUI::ShowPanel_NoAdsOffer() {
    m_IAPNoAdsOfferPopupUI->ShowPanel();
}

void IAPUI::HidePanel_NoAdsOffer() {
    m_IAPNoAdsOfferPopupUI->HidePanel();
}

void IAPUI::ShowPanel_NoAdsRoyalOffer() {
    // Opened from the shop, the royal offer closes without the unlock effect.
    m_IAPNoAdsRoyalOfferPopupUI->ShowPanelWithoutEffect();
}

void IAPUI::HidePanel_NoAdsRoyalOffer() {
    m_IAPNoAdsRoyalOfferPopupUI->HidePanel();
}

void IAPUI::ShowIngress_NoAdsOffer() {
    m_IAPNoAdsOfferPopupUI->ShowIngress();
}

void IAPUI::HideIngress_NoAdsOffer() {
    m_IAPNoAdsOfferPopupUI->HideIngress();
}

void IAPUI::ShowIngress_NoAdsRoyalOffer() {
    m_IAPNoAdsRoyalOfferPopupUI->ShowIngress();
}

void IAPUI::HideIngress_NoAdsRoyalOffer() {
    m_IAPNoAdsRoyalOfferPopupUI->HideIngress();
}

bool IAPUI::AreGemsInFlight() {
    // Answers false while the store or its UI does not exist, so callers need not test for them
    // first.
    return TovakSDK::IAP && TovakSDK::IAP->UI() && TovakSDK::IAP->UI()->IsSpendingGems();
}

std::string IAPUI::CooldownText(TimeSpan remaining) {
    return "<size=75%>" + Helper::HoursCountdown(remaining) + "</size>";
}

} // namespace Tovak
