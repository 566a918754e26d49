/*
 * Shows the button's mark by asking the card manager whether any card can be upgraded, once on
 * waking and again at each of two card events. The events' own data is never read.
 */
#include "game/ui/hud/GachaIngressUI.h"

#include "engine/content/Fields.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(GachaIngressUI);

void GachaIngressUI::Describe(Fields& fields) {
    MenuBarBtnUI::Describe(fields);
    fields.Required("m_Esclamation", m_Esclamation);
}

void GachaIngressUI::OnAwake() {
    RefreshMark();
    TovakSDK::Events->AddListener(this, {TovakEvent::Gacha::CardReadyForUpgrade, TovakEvent::Gacha::CardUpgraded});
}

void GachaIngressUI::RefreshMark() const {
    m_Esclamation->SetActive(TovakSDK::Gacha->DoWeHaveCardsToUpgrade());
}

} // namespace Tovak
