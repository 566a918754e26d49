/*
 * Shows one card enlarged and runs its upgrade, or leads the player to what is missing. ShowFor
 * borrows a card view from GachaUI, and Hide gives it back. Paint fills the texts and configures
 * the upgrade button, which reports back through SetAvailability whether the upgrade can be paid
 * for. HandleUpgrade acts on that last report, so the popup has to be painted before a tap means
 * anything. Init must come before ShowFor, since the views come from the GachaUI that it stores.
 */
#include "game/cards/gacha/popup/GachaCardPopupUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/popup/GachaGapFillingUI.h"
#include "game/cards/gacha/popup/GachaUpgradeBtnUI.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/widgets/CardUpgradeAnimationUI.h"

namespace Tovak {

REGISTER_CLASS(GachaCardPopupUI);

void GachaCardPopupUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PopupParent", m_PopupParent);
    fields.Required("m_GachaCardUIPlacementTM", m_GachaCardUIPlacementTM);
    fields.Required("m_CardUpgradeAnimationUI", m_CardUpgradeAnimationUI);
    fields.Required("m_GachaNameTM", m_GachaNameTM);
    fields.Required("m_GachaDescriptionTM", m_GachaDescriptionTM);
    fields.Required("m_GachaRarityTM", m_GachaRarityTM);
    fields.Required("m_CategoryTM", m_CategoryTM);
    fields.Required("m_StatsValueTM", m_StatsValueTM);
    fields.Required("m_GachaUpgradeBtnUI", m_GachaUpgradeBtnUI);
    // The bound name is "Close" though the method is Hide, so a search for one does not find the
    // other.
    fields.Method("Close", [this] { Hide(); });
    fields.Method("HandleUpgrade", [this] { HandleUpgrade(); });
    fields.Method("HandleGoToShop", [this] { HandleGoToShop(); });
}

void GachaCardPopupUI::Init(Ref<GachaUI> gachaUI) {
    m_GachaUI = gachaUI;
    TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_GachaPopupUpgradeBtn, m_GachaUpgradeBtnUI->ThisButton());
}

bool GachaCardPopupUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void GachaCardPopupUI::ShowFor(const GachaCardDetails& details) {
    if (IsCurrencyCard(details.Card))
        return;
    // The popup may be shown for a second card without a Hide between, and the view of the first
    // must go back before its reference is overwritten.
    ReturnView();
    m_LastCard = details.Card;
    m_LastGachaCardUI = m_GachaUI->GetCardUIFor(details);
    m_LastGachaCardUI->ShowUnder(m_GachaCardUIPlacementTM);
    Paint(details);
    m_Canvas->SetEnabled(true);
    m_PopupParent->SetActive(true);
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardPopupUIOpen);
}

void GachaCardPopupUI::Paint(const GachaCardDetails& details) {
    const GachaCardSO& card = *details.CardSO;
    GachaHelper::PaintGachaCardUI(*m_LastGachaCardUI, details, {}, GachaUI::k_OwnFragments, {});
    m_GachaNameTM->SetKey(card.Name);
    m_GachaDescriptionTM->SetKey(card.Description);
    m_GachaRarityTM->SetKey(EnumName(card.Rarity));
    m_CategoryTM->SetKey(EnumName(card.GachaCat));
    m_StatsValueTM->SetText(card.GetFormattedStatsProgression(details.CardData->CurrentLevel));
    // Besides drawing the button, this refreshes m_GachaAvailabilityState and makes the button
    // tappable again after an upgrade.
    m_GachaUpgradeBtnUI->Configure(details);
}

void GachaCardPopupUI::Hide() {
    // The canvas goes off first, so IsOpen is already false for whoever handles the closing event.
    m_Canvas->SetEnabled(false);
    m_PopupParent->SetActive(false);
    ReturnView();
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardPopupUIClosed);
}

void GachaCardPopupUI::ReturnView() {
    if (m_LastGachaCardUI)
        m_GachaUI->ReturnCardToPool(std::exchange(m_LastGachaCardUI, nullptr));
}

void GachaCardPopupUI::HandleUpgrade() {
    if (m_GachaAvailabilityState == GachaAvailabilityState::AVAILABLE)
        Upgrade();
    else
        OfferWhatIsMissing();
}

void GachaCardPopupUI::Upgrade() {
    // Blocks a second tap while the animation plays. The repaint at its end enables the button
    // again, or the next ShowFor does if the popup was closed.
    m_GachaUpgradeBtnUI->DisableButton();
    // The upgrade is done before the animation starts, so closing the popup early costs the player
    // nothing.
    TovakSDK::Gacha->UpgradeCard(m_LastCard);
    m_CardUpgradeAnimationUI->PlayUpgradeTween({this, [this] { RefreshAfterUpgrade(); }});
}

// The popup may have been closed while the card spun.
void GachaCardPopupUI::RefreshAfterUpgrade() {
    // Hide has given the card view back and cleared it, so painting a closed popup would go
    // through a null reference.
    if (!IsOpen())
        return;
    Paint(TovakSDK::Gacha->GetCardDetails(m_LastCard));
    TovakSDK::Haptic->PlayHaptic(HapticPreset::MediumImpact);
}

void GachaCardPopupUI::OfferWhatIsMissing() {
    if (ABTestManager::IS_ECONOMY_ITERATION_AB_T1) {
        // The popup stays open beneath the offer. A purchase calls Upgrade directly, past the
        // availability state, which still says that something is missing.
        m_GachaUI->GapsFillUI()->ShowFor(m_LastCard, {this, [this] { Upgrade(); }});
        return;
    }
    Hide();
    if (m_GachaAvailabilityState == GachaAvailabilityState::NOT_ENOUGH_CARDS)
        TovakSDK::IAP->UI()->UpsellChestUI();
    else if (m_GachaAvailabilityState == GachaAvailabilityState::NOT_ENOUGH_GEMS)
        TovakSDK::IAP->UI()->UpsellGemUI();
}

void GachaCardPopupUI::HandleGoToShop() {
    Hide();
    TovakSDK::IAP->UI()->Show(IAPUI::ChestsY());
}

} // namespace Tovak
