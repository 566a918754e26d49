/*
 * Shows the offer of a coin reward and pays it once its video closes with a reward. Show keeps the
 * amount it displays and OnRVClosed later pays that same amount, so Initialise has to run first to
 * hook up the button and supply the manager. Gems pending in the manager are read for the text and
 * taken at payment. Closing by hand and closing after payment share Hide, whose event tells
 * listeners which of the two it was.
 */
#include "game/progression/investor/InvestorManagerUIPanel.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/progression/investor/InvestorManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/RVButton.h"
#include "game/services/store/IAPManager.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(InvestorManagerUIPanel);

namespace {

// Tolerates a missing object, because the decorations that SetupValueText switches are optional
// fields.
void ShowIfPresent(const Ref<GameObject>& decoration, bool isShown) {
    if (decoration)
        decoration->SetActive(isShown);
}

} // namespace

void InvestorManagerUIPanel::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_RVButton", m_RVButton);
    fields.Required("m_PanelHolder", m_PanelHolder);
    fields.Required("m_ValueText", m_ValueText);
    fields.Required("m_CoinIconTM", m_CoinIconTM);
    fields.Required("m_IAPUpsell", m_IAPUpsell);
    fields("m_VaultDisplayParent", m_VaultDisplayParent);
    fields("m_GotLuckyGO", m_GotLuckyGO);
    fields("m_InvestorCashImage", m_InvestorCashImage);
    fields("m_InvestorGemChanceImage", m_InvestorGemChanceImage);
    fields.Method("Btn_CLose", [this] { Btn_CLose(); });
}

void InvestorManagerUIPanel::Initialise(Ref<InvestorManager> manager) {
    m_InvestorManager = manager;
    m_RVButton->AddOnRVClosedListener({this, &InvestorManagerUIPanel::OnRVClosed});
}

void InvestorManagerUIPanel::Show(double value) {
    m_LastRewardValue = value;
    SetupValueText(value);
    // The upsell needs both the test group and a player who has not yet acquired the royal no-ads
    // offer.
    m_IAPUpsell->SetActive(ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1 && !TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED);
    m_Canvas->SetEnabled(true);
    m_PanelHolder->SetActive(true);
    TovakSDK::Events->TriggerEvent(TovakEvent::Investor::UIPanelActive);
}

void InvestorManagerUIPanel::SetupValueText(double value) const {
    using VaultHelper::Gold;
    const bool hasCashCard = VaultHelper::IsOwned(VaultItem::Rare_InvestorCash);
    const bool hasAnyCard = hasCashCard || VaultHelper::IsOwned(VaultItem::Rare_InvestorGemChance);
    // Read here without being taken: the gems stay pending until GiveReward, so closing the offer
    // does not use them up.
    const int gems = m_InvestorManager->PendingBackerGems;

    const std::string amount = LargeNumberCalculator::FormatNumber(value);
    // The icon index is one above the level number, so level 4 shows sprite 5.
    std::string text = Format("<size=120%><sprite={0}></size>", TovakSDK::GameLevel->CurrentLevelNumber() + 1);
    text += hasAnyCard ? Gold(amount) : amount;
    if (gems > 0)
        text += "  <sprite=0>" + Gold(std::to_string(gems));
    m_ValueText->SetText(text);

    ShowIfPresent(m_VaultDisplayParent, hasAnyCard);
    ShowIfPresent(m_GotLuckyGO, gems > 0);
    ShowIfPresent(m_InvestorCashImage, hasCashCard);
    // Follows the gems and not the ownership of the card. A player whose gem card added nothing
    // this time sees the vault parent but not this image.
    ShowIfPresent(m_InvestorGemChanceImage, gems > 0);
}

void InvestorManagerUIPanel::OnRVClosed(bool isRewarded) {
    if (!isRewarded)
        return;
    // Paid before hiding, so the flights start from the coin icon while the panel holder is still
    // active.
    GiveReward();
    Hide(true);
}

void InvestorManagerUIPanel::GiveReward() {
    using Bindings::Currency;
    TovakSDK::UIMenu->FlyToTopPanel(Currency::Coin, m_CoinIconTM, CollectionData::InTenths(m_LastRewardValue));
    // The exchange empties the pending count as it reads it, so a later offer cannot pay the same
    // gems again.
    if (const int gems = std::exchange(m_InvestorManager->PendingBackerGems, 0); gems > 0)
        TovakSDK::UIMenu->FlyToTopPanel(Currency::Jewel, m_CoinIconTM, CollectionData::InPieces(gems));
}

void InvestorManagerUIPanel::Hide(bool wasRewarded) const {
    m_Canvas->SetEnabled(false);
    m_PanelHolder->SetActive(false);
    TovakSDK::Events->TriggerEvent(TovakEvent::Investor::UIPanelInActive,
                                   InvestorUIPanelInActiveEventData(wasRewarded));
}

} // namespace Tovak
