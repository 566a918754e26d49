/*
 * Ties the vault's screens together and owns the access to their shared pool of card views.
 * VaultManager's other UI parts come here to borrow and return cards or to open one another, which
 * spares them references to each other. Initialize has to run before any of the other calls, as it
 * sets up the pool and hands the manager on.
 */
#include "game/cards/vault/ui/VaultUI.h"

#include "engine/content/Fields.h"
#include "game/cards/vault/ui/VaultIngressUI.h"
#include "game/cards/vault/ui/VaultItemPopupUI.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/cards/vault/ui/VaultPanelUI.h"
#include "game/sdk/pools/TovakPool.h"

namespace Tovak {

REGISTER_CLASS(VaultUI);

void VaultUI::Describe(Fields& fields) {
    fields.Required("m_VaultItemUITemplate", m_VaultItemUITemplate);
    fields.Required("m_Pool", m_Pool);
    fields("m_PoolSize", m_PoolSize);
    fields.Required("m_VaultPanelUI", m_VaultPanelUI);
    fields.Required("m_VaultItemPopupUI", m_VaultItemPopupUI);
    fields.Required("m_VaultIngressUI", m_VaultIngressUI);
    fields.Required("m_VaultUnlockUI", m_VaultUnlockUI);
}

void VaultUI::Initialize(Ref<VaultManager> manager) {
    // Comes before the screens are initialized, so that the pool is ready whenever one of them
    // asks for a card.
    m_Pool->SetupPool(PoolKey, {m_VaultItemUITemplate, m_PoolSize});
    m_VaultPanelUI->Initialize(manager);
    m_VaultItemPopupUI->Initialize(manager);
    m_VaultIngressUI->Initialize(manager);
    m_VaultUnlockUI->Initialize(manager);
}

Ref<VaultItemUI> VaultUI::GetPooledCard() {
    // The view may still show its previous card, so the caller has to place and paint it, and
    // later hand it back through ReturnCardToPool.
    return m_Pool->GetFromPool<VaultItemUI>(PoolKey);
}

void VaultUI::ReturnCardToPool(Ref<VaultItemUI> card) {
    // Null is allowed, so the popup can be hidden when it holds no card.
    if (card)
        m_Pool->ReturnToPool(card);
}

void VaultUI::ShowVaultPanel() {
    m_VaultPanelUI->Show();
}

void VaultUI::HideVaultPanel() {
    m_VaultPanelUI->Hide();
}

void VaultUI::ShowItemPopup(VaultItem item) {
    m_VaultItemPopupUI->ShowForItem(item);
}

void VaultUI::HideItemPopup() {
    m_VaultItemPopupUI->Hide();
}

void VaultUI::ShowIngress() {
    m_VaultIngressUI->ShowIngress();
}

void VaultUI::HideIngress() {
    m_VaultIngressUI->HideIngress();
}

void VaultUI::ShowUnlock(const VaultUnlockUI::VaultUnlockData& card, Action onComplete) {
    // The callback is moved on, so running it is left to the unlock screen.
    m_VaultUnlockUI->ShowUnlock(card, std::move(onComplete));
}

void VaultUI::ShowUnlocks(std::vector<VaultUnlockUI::VaultUnlockData> cards, Action onComplete) {
    m_VaultUnlockUI->ShowUnlocks(std::move(cards), std::move(onComplete));
}

} // namespace Tovak
