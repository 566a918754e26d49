/*
 * Runs the button that leads into the vault and the mark on it. Opening the vault hides the
 * button, and the event of the panel's closing brings it back if the vault is still unlocked.
 * Finishing a level hides it too, while the card events touch only the mark.
 */
#include "game/cards/vault/ui/VaultIngressUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/tutorials/SceneRegistry.h"

namespace Tovak {

REGISTER_CLASS(VaultIngressUI);

void VaultIngressUI::Describe(Fields& fields) {
    fields.Required("m_IngressCanvas", m_IngressCanvas);
    fields.Required("m_IngressButton", m_IngressButton);
    fields.Required("m_ExclamationMark", m_ExclamationMark);
}

void VaultIngressUI::Initialize(Ref<VaultManager> manager) {
    using Vault = TovakEvent::Vault;
    // Stored before anything else, since the events and ShowIngress below reach UpdateIngress,
    // which reads it.
    m_VaultManager = manager;
    m_IngressButton->OnClick.Connect(this, &VaultIngressUI::OpenVault);
    TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_VaultIngressBtn, m_IngressButton);
    TovakSDK::Events->AddListener(this, {Vault::ItemReadyForUpgrade, Vault::ItemUpgraded, Vault::ItemFragmentsAdded,
                                         Vault::PanelUIClosed, TovakEvent::GameLevel::Complete});
    ShowIngress();
}

// The button outlives the town, but travel locks the vault again until the new era opens it.
void VaultIngressUI::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::Vault::PanelUIClosed)
        ShowIngress();
    else if (event == TovakEvent::GameLevel::Complete)
        HideIngress();
    else
        UpdateIngress();
}

void VaultIngressUI::ShowIngress() {
    // Both the test group and the unlocked feature are asked anew at each showing, so a call to
    // show can also turn the canvas off.
    m_IngressCanvas->SetEnabled(ABTestManager::IS_VAULT_AB_T1 && TovakSDK::Features->IsUnlocked(FeatureID::Vault));
    UpdateIngress();
}

void VaultIngressUI::HideIngress() {
    m_IngressCanvas->SetEnabled(false);
}

void VaultIngressUI::UpdateIngress() {
    // Set even while the canvas is hidden, so the mark is already right when the button returns.
    m_ExclamationMark->SetActive(m_VaultManager->GetReadyForUpgradeCount() > 0);
}

void VaultIngressUI::OpenVault() {
    m_VaultManager->UI()->ShowVaultPanel();
    HideIngress();
}

} // namespace Tovak
