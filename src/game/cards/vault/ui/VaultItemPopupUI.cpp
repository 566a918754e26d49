/*
 * Shows one vault card in a popup and lets the player upgrade it there. ShowForItem borrows a card
 * view from VaultUI's pool, ConfigureUI fills it and the texts from the card's details, and Hide
 * gives the view back. An upgrade takes effect in the manager first; the popup repaints only when
 * the animation has finished. The canvas's enabled flag serves as the open state, so there is no
 * second flag to keep in step.
 */
#include "game/cards/vault/ui/VaultItemPopupUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/cards/vault/ui/VaultUpgradeBtnUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/ui/widgets/CardUpgradeAnimationUI.h"

namespace Tovak {

REGISTER_CLASS(VaultItemPopupUI);

void VaultItemPopupUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PopupParent", m_PopupParent);
    fields.Required("m_RarityBackground", m_RarityBackground);
    fields.Required("m_CardContainer", m_CardContainer);
    fields.Required("m_CardNameText", m_CardNameText);
    fields.Required("m_DescriptionText", m_DescriptionText);
    fields.Required("m_RarityText", m_RarityText);
    fields.Required("m_CategoryText", m_CategoryText);
    fields.Required("m_StatsProgressionText", m_StatsProgressionText);
    fields("m_CurrentStatColor", m_CurrentStatColor);
    fields("m_NextStatColor", m_NextStatColor);
    fields.Required("m_UpgradeButton", m_UpgradeButton);
    fields.Required("m_CardUpgradeAnimationUI", m_CardUpgradeAnimationUI);
    fields.Method("Close", [this] { Hide(); });
}

void VaultItemPopupUI::Initialize(Ref<VaultManager> manager) {
    m_VaultManager = manager;
    m_UpgradeButton->Initialize();
}

bool VaultItemPopupUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void VaultItemPopupUI::ShowForItem(VaultItem item) {
    // Every card of the collection has its record from the vault's start, so a missing one is a fault.
    const VaultItemDetails details =
        m_VaultManager->GetItemDetails(item).value(); // NOLINT(bugprone-unchecked-optional-access)
    // Reached only when the details exist: value() throws before the popup has changed anything.
    m_CurrentItem = item;
    m_Canvas->SetEnabled(true);
    m_PopupParent->SetActive(true);
    // Showing another card without a Hide in between reuses the view already held, so none is lost
    // to the pool.
    if (!m_CardUI)
        m_CardUI = m_VaultManager->UI()->GetPooledCard();
    m_CardUI->ShowUnder(m_CardContainer);
    ConfigureUI(details);
    TovakSDK::Events->TriggerEvent(TovakEvent::Vault::ItemPopupUIOpen, VaultItemEventData(item, details));
}

void VaultItemPopupUI::ConfigureUI(const VaultItemDetails& details) {
    const VaultItemSO& card = *details.ItemSO;
    // The enlarged card gets no click handler and no upgrade badge, as the popup has its own
    // upgrade button.
    VaultHelper::PaintVaultItemUI(*m_CardUI, details, {}, false);
    m_RarityBackground->SetColor(VaultHelper::GetRarityColor(card.Rarity));
    m_CardNameText->SetKey(card.Name);
    m_DescriptionText->SetKey(card.Description);
    m_RarityText->SetKey(VaultHelper::GetRarityName(card.Rarity));
    m_CategoryText->SetKey(card.Title);

    const int level = details.ItemData->CurrentLevel;
    // At the top level there is no next one to compare with, so the plain stats are shown and the
    // button gets its maxed look instead of a fragment count and a callback.
    if (card.IsAtMaxLevel(level)) {
        m_StatsProgressionText->SetText(card.GetFormattedStats(level));
        m_UpgradeButton->ConfigureMaxed();
    } else {
        m_StatsProgressionText->SetText(card.GetFormattedStatsProgression(level, m_CurrentStatColor, m_NextStatColor));
        m_UpgradeButton->Configure(details.FragmentsNeeded(), details.ItemData->FragmentCount,
                                   {this, [this] { OnUpgradeClicked(); }});
    }
}

void VaultItemPopupUI::OnUpgradeClicked() {
    // Checked again at the tap, since the button was configured from details that may be out of
    // date by now.
    if (!m_VaultManager->CanUpgradeItem(m_CurrentItem))
        return;
    m_VaultManager->UpgradeItem(m_CurrentItem);
    m_CardUpgradeAnimationUI->PlayUpgradeTween({this, [this] { RefreshAfterUpgrade(); }});
}

// The popup may have been closed while the card spun.
void VaultItemPopupUI::RefreshAfterUpgrade() {
    // Read again because the details used before the upgrade hold the old level and fragment
    // count. It follows m_CurrentItem, so if another card was opened meanwhile, that one is
    // repainted.
    const std::optional<VaultItemDetails> details = m_VaultManager->GetItemDetails(m_CurrentItem);
    if (!IsOpen() || !details)
        return;
    ConfigureUI(*details);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

void VaultItemPopupUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_PopupParent->SetActive(false);
    // The exchange clears m_CardUI, so the next ShowForItem fetches a new view instead of using
    // one that is back in the pool. A second Hide passes null, which ReturnCardToPool ignores.
    m_VaultManager->UI()->ReturnCardToPool(std::exchange(m_CardUI, nullptr));
    TovakSDK::Events->TriggerEvent(TovakEvent::Vault::ItemPopupUIClosed);
}

} // namespace Tovak
