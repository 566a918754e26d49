/*
 * Three popups that stop the player with a message or a choice and lead on to the shop or to a
 * no-ads offer. Showing and hiding switch a canvas and its panels together, and a button handler
 * closes its own popup before it opens anything else. The two "not enough" popups reach the shop
 * through the manager handed to Init, so Init has to come before their buttons are of use. The
 * no-ads popup goes through TovakSDK instead and reports the player's choice as an event.
 */
#include "game/services/store/ui/IAPUpsellPopupUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/Constants.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"

namespace Tovak {

REGISTER_CLASS(IAPUpsellPopupUI);
REGISTER_CLASS(IAPGemUpsellPopupUI);
REGISTER_CLASS(IAPNoAdsUpsellPopupUI);

namespace {

constexpr std::string_view k_NotEnoughGems = "You don't have enough Gems, visit the Shop to get more";
constexpr std::string_view k_NotEnoughCards = "You don't have enough Cards, open Chests to find them!";

} // namespace

void IAPUpsellPopupUI::Describe(Fields& fields) {
    fields.Required("m_PopupCanvas", m_PopupCanvas);
    fields.Required("m_PopupPanel", m_PopupPanel);
    fields.Required("m_Text", m_Text);
    fields.Method("HidePanel", [this] { HidePanel(); });
    fields.Method("HandleGoBtnClick", [this] { HandleGoBtnClick(); });
}

void IAPUpsellPopupUI::ShowPanel(IAPUpsellType kind) {
    // Kept for HandleGoBtnClick, which runs on a later press and picks the shop section from it.
    m_IAPUpsellType = kind;
    m_Text->SetKey(kind == IAPUpsellType::GEMS ? k_NotEnoughGems : k_NotEnoughCards);
    m_PopupCanvas->SetEnabled(true);
    m_PopupPanel->SetActive(true);
}

void IAPUpsellPopupUI::HidePanel() {
    m_PopupCanvas->SetEnabled(false);
    m_PopupPanel->SetActive(false);
}

// The canvas alone answers for the popup, because ShowPanel and HidePanel switch it in step with
// the panel.
bool IAPUpsellPopupUI::IsOpen() const {
    return m_PopupCanvas->IsEnabled();
}

void IAPUpsellPopupUI::HandleGoBtnClick() {
    HidePanel();
    // GEMS opens the shop at the jewels and CHEST at the chests, matching the text ShowPanel
    // chose. Show scrolls to the section heading nearest that place, so the constants need not hit
    // a heading exactly.
    m_IAPManager->UI()->Show(m_IAPUpsellType == IAPUpsellType::GEMS ? Constants::IAP_PANEL_JEWELS_Y
                                                                    : Constants::IAP_PANEL_CHEST_Y);
}

void IAPGemUpsellPopupUI::Describe(Fields& fields) {
    fields.Required("m_PopupCanvas", m_PopupCanvas);
    fields.Required("m_PopupPanel", m_PopupPanel);
    fields.Method("HidePanel", [this] { HidePanel(); });
    fields.Method("HandleGoBtnClick", [this] { HandleGoBtnClick(); });
}

void IAPGemUpsellPopupUI::ShowPanel() {
    m_PopupCanvas->SetEnabled(true);
    m_PopupPanel->SetActive(true);
}

void IAPGemUpsellPopupUI::HidePanel() {
    m_PopupCanvas->SetEnabled(false);
    m_PopupPanel->SetActive(false);
}

void IAPGemUpsellPopupUI::HandleGoBtnClick() {
    HidePanel();
    // Without a manager the press still closes the popup and goes nowhere.
    if (m_IAPManager)
        m_IAPManager->UI()->Show(Constants::IAP_PANEL_JEWELS_Y);
}

void IAPNoAdsUpsellPopupUI::Describe(Fields& fields) {
    fields.Required("m_PopupCanvas", m_PopupCanvas);
    fields.Required("m_LPopupPanel", m_LPopupPanel);
    fields.Required("m_RPopupPanel", m_RPopupPanel);
    fields.Method("HandleWatchAdsBtnClick", [this] { HandleWatchAdsBtnClick(); });
    fields.Method("HandleShowBenefitsBtnClick", [this] { HandleShowBenefitsBtnClick(); });
}

// Keeps the canvas and both panels in one state, which is what lets IsOpen read the canvas alone.
void IAPNoAdsUpsellPopupUI::SetShown(bool isShown) {
    m_PopupCanvas->SetEnabled(isShown);
    m_LPopupPanel->SetActive(isShown);
    m_RPopupPanel->SetActive(isShown);
}

void IAPNoAdsUpsellPopupUI::ShowPanel() {
    SetShown(true);
}

void IAPNoAdsUpsellPopupUI::HidePanel() {
    SetShown(false);
}

bool IAPNoAdsUpsellPopupUI::IsOpen() const {
    return m_PopupCanvas->IsEnabled();
}

void IAPNoAdsUpsellPopupUI::HandleWatchAdsBtnClick() {
    HidePanel();
    // The flag tells listeners which button was pressed: true here for watching ads, false from
    // HandleShowBenefitsBtnClick.
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::NoAdsUpsellChoiceSelected,
                                   NoAdsUpsellChoiceSelectedEventData(true));
}

void IAPNoAdsUpsellPopupUI::HandleShowBenefitsBtnClick() {
    HidePanel();
    // Read at the press, so the experiment's value at that moment decides which one of the two
    // offers opens.
    if (ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1)
        TovakSDK::IAP->UI()->ShowPanel_NoAdsRoyalOffer();
    else
        TovakSDK::IAP->UI()->ShowPanel_NoAdsOffer();
    // Raised last, when this popup is closed and the offer has been asked to show, so listeners
    // meet the screen in its new state.
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::NoAdsUpsellChoiceSelected,
                                   NoAdsUpsellChoiceSelectedEventData(false));
}

} // namespace Tovak
