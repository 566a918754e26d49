/*
 * Fills the vault's screen with a grid of the unlocked cards. Show builds the grid and Hide
 * returns its views to the pool, so a closed panel holds none. While it is open, each card event
 * it listens to throws the grid away and builds it again from the manager's list. Both Show and
 * Hide announce themselves by event, and VaultIngressUI relies on the closing one to show its
 * button again.
 */
#include "game/cards/vault/ui/VaultPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/data/VaultCollectionSO.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/hud/CurrencyInfoUI.h"

namespace Tovak {

REGISTER_CLASS(VaultPanelUI);

namespace {

std::vector<VaultItemDetails> BestFirst(std::vector<VaultItemDetails> cards) {
    // Compares rarity first and level second, both descending: a rarer card at level 1 stands
    // before a more common one at level 9. Being stable, the sort leaves full ties in the
    // manager's order, so they don't swap places at a rebuild.
    std::ranges::stable_sort(cards, std::greater(), [](const VaultItemDetails& card) {
        return std::pair(card.ItemSO->Rarity, card.ItemData->CurrentLevel);
    });
    return cards;
}

} // namespace

void VaultPanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_UnlockedCardsContainer", m_UnlockedCardsContainer);
    fields.Required("m_ScrollRect", m_ScrollRect);
    fields.Required("m_UnlockedCountText", m_UnlockedCountText);
    fields.Required("m_CloseButton", m_CloseButton);
    fields.Required("m_EmptyHint", m_EmptyHint);
    fields.Required("m_GemCounter", m_GemCounter);
}

void VaultPanelUI::Initialize(Ref<VaultManager> manager) {
    using Vault = TovakEvent::Vault;
    m_VaultManager = manager;
    m_GemCounter->OnAwake();
    m_CloseButton->OnClick.Connect(this, &VaultPanelUI::Hide);
    TovakSDK::Events->AddListener(this, {Vault::ItemUnlocked, Vault::ItemUpgraded, Vault::ItemAcquired,
                                         Vault::ItemFragmentsAdded, Vault::ItemReadyForUpgrade});
}

bool VaultPanelUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void VaultPanelUI::Show() {
    // Called directly, because RefreshCardsDisplay does nothing until the canvas is enabled.
    BuildCardGrid();
    m_Canvas->SetEnabled(true);
    m_ScrollRect->SetVerticalNormalizedPosition(1);
    TovakSDK::Events->TriggerEvent(TovakEvent::Vault::PanelUIOpen);
}

void VaultPanelUI::Hide() {
    m_Canvas->SetEnabled(false);
    ReturnCards();
    TovakSDK::Events->TriggerEvent(TovakEvent::Vault::PanelUIClosed);
}

void VaultPanelUI::OnEvent(TovakEvent, const IEventData&) {
    RefreshCardsDisplay();
}

void VaultPanelUI::RefreshCardsDisplay() {
    // A closed panel can skip the event, as Show reads the cards afresh.
    if (IsOpen())
        BuildCardGrid();
}

void VaultPanelUI::BuildCardGrid() {
    // The old views go back first, so that they can be used again below and m_ActiveCards starts
    // empty.
    ReturnCards();
    for (const VaultItemDetails& card : BestFirst(m_VaultManager->GetUnlockedItems())) {
        const Ref<VaultItemUI> view = m_ActiveCards.emplace_back(m_VaultManager->UI()->GetPooledCard());
        view->ShowUnder(m_UnlockedCardsContainer);
        VaultHelper::PaintVaultItemUI(*view, card, {this, [this](VaultItem item) { OnCardClicked(item); }},
                                      m_VaultManager->IsItemReadyForUpgrade(card.Item));
    }
    // Set after each rebuild, since the first place may now belong to another view. With no cards
    // the entry is left as it was.
    if (!m_ActiveCards.empty())
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_VaultFirstCardBtn, m_ActiveCards[0]->CardButton());

    const int count = static_cast<int>(m_ActiveCards.size());
    // Rounds up to whole rows: 17 cards give (17 + 3) / 4 = 5 rows and a height of 1575. Up to 16
    // cards, or 4 rows, the minimum of 1260 applies.
    const int rows = (count + CARDS_PER_ROW - 1) / CARDS_PER_ROW;
    m_EmptyHint->SetActive(count == 0);
    m_UnlockedCountText->SetText(Format("{0}/{1}", count, m_VaultManager->Collection()->GetTotalItemCount()));
    m_ScrollRect->Content().SetHeight(std::max(static_cast<float>(rows) * ROW_HEIGHT, MIN_CONTENT_HEIGHT));
}

void VaultPanelUI::ReturnCards() {
    // The exchange empties the member before the first view is returned, so the list never names a
    // view that is already in the pool.
    for (const Ref<VaultItemUI>& view : std::exchange(m_ActiveCards, {}))
        m_VaultManager->UI()->ReturnCardToPool(view);
}

void VaultPanelUI::OnCardClicked(VaultItem item) {
    Log::Info("Card clicked: {0}", EnumName(item));
    m_VaultManager->UI()->ShowItemPopup(item);
}

} // namespace Tovak
