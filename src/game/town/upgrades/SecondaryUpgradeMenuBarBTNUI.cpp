/*
 * Shows the badge from the panel's current state when the button is enabled, then follows the
 * panel's change events until it is disabled.
 */
#include "game/town/upgrades/SecondaryUpgradeMenuBarBTNUI.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"

namespace Tovak {

REGISTER_CLASS(SecondaryUpgradeMenuBarBTNUI);

void SecondaryUpgradeMenuBarBTNUI::Describe(Fields& fields) {
    MenuBarBtnUI::Describe(fields);
    fields.Required("m_UpgradePossibleGO", m_UpgradePossibleGO);
}

void SecondaryUpgradeMenuBarBTNUI::OnEnable() {
    // Events report only changes, so one that came while the button was disabled has to be read
    // here.
    m_UpgradePossibleGO->SetActive(TovakSDK::Secondary->UI()->IsUpgradePossible());
    TovakSDK::Events->AddListener(this, {TovakEvent::Secondary::UpgradePossibleStateChange});
}

void SecondaryUpgradeMenuBarBTNUI::OnDisable() {
    // The event system may already be gone when the button is disabled during teardown.
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void SecondaryUpgradeMenuBarBTNUI::OnEvent(TovakEvent, const IEventData& data) {
    if (const auto* change = data.As<UpgradePossibleStateChangeEventData>())
        m_UpgradePossibleGO->SetActive(change->IsUpgradePossible);
}

} // namespace Tovak
