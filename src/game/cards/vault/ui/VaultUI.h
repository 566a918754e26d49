#pragma once

#include "game/cards/vault/ui/VaultUnlockUI.h"

namespace Tovak {

class TovakPool;
class VaultIngressUI;
class VaultItemPopupUI;
class VaultPanelUI;

// The hub of the vault's screens, which last for the whole run. It lends them their card views.
class VaultUI : public Component {
public:
    static constexpr std::string_view PoolKey = "VaultUI_PoolKey";

    void Describe(Fields& fields) override;
    void Initialize(Ref<VaultManager> manager);

    // A view comes inactive, unplaced and unpainted. Returning an empty handle does nothing.
    Ref<VaultItemUI> GetPooledCard();
    void ReturnCardToPool(Ref<VaultItemUI> card);

    void ShowVaultPanel();
    void HideVaultPanel();
    void ShowItemPopup(VaultItem item);
    void HideItemPopup();
    void ShowIngress();
    void HideIngress();
    void ShowUnlock(const VaultUnlockUI::VaultUnlockData& card, Action onComplete = {});
    void ShowUnlocks(std::vector<VaultUnlockUI::VaultUnlockData> cards, Action onComplete = {});

    Ref<VaultPanelUI> GetVaultPanel() const { return m_VaultPanelUI; }
    Ref<VaultItemPopupUI> GetItemPopup() const { return m_VaultItemPopupUI; }
    Ref<VaultIngressUI> IngressUI() const { return m_VaultIngressUI; }
    Ref<VaultUnlockUI> UnlockUI() const { return m_VaultUnlockUI; }

private:
    Ref<VaultItemUI> m_VaultItemUITemplate;
    Ref<TovakPool> m_Pool;
    int m_PoolSize = 10;
    Ref<VaultPanelUI> m_VaultPanelUI;
    Ref<VaultItemPopupUI> m_VaultItemPopupUI;
    Ref<VaultIngressUI> m_VaultIngressUI;
    Ref<VaultUnlockUI> m_VaultUnlockUI;
};

} // namespace Tovak
