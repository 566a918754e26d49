#pragma once

#include "game/Game.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class VaultManager;

// The button that opens the vault, marked while a card has the fragments for a level.
class VaultIngressUI : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<VaultManager> manager);
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Showing hides it instead from a player who does not have the vault, or not yet in this era.
    void ShowIngress();
    void HideIngress();
    void UpdateIngress();

    Ref<Canvas> IngressCanvas() const { return m_IngressCanvas; }
    Ref<Button> IngressButton() const { return m_IngressButton; }

private:
    void OpenVault();

    Ref<Canvas> m_IngressCanvas;
    Ref<Button> m_IngressButton;
    Ref<GameObject> m_ExclamationMark;

    Ref<VaultManager> m_VaultManager;
};

} // namespace Tovak
