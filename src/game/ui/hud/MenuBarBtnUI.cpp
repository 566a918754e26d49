/*
 * Ties one menu bar item to its button, its two faces and the screen it opens. The locked state
 * has no flag of its own: ShowFace switches the two faces, and IsLocked reads the state back from
 * the locked one, so Select ignores a press for as long as that face is active.
 */
#include "game/ui/hud/MenuBarBtnUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/ui/UIEffects.h"

namespace Tovak {

REGISTER_CLASS(MenuBarBtnUI);

void MenuBarBtnUI::Describe(Fields& fields) {
    fields("m_MenuBarItem", m_MenuBarItem);
    fields("m_Button", m_Button);
    fields.Required("m_Locked", m_Locked);
    fields.Required("m_UnLocked", m_UnLocked);
}

Ref<Button> MenuBarBtnUI::Btn() const {
    return m_Button ? m_Button : GetComponent<Button>();
}

void MenuBarBtnUI::ShowFace(bool isLocked) {
    m_Locked->SetActive(isLocked);
    m_UnLocked->SetActive(!isLocked);
}

void MenuBarBtnUI::Select() {
    if (IsLocked())
        return;
    switch (m_MenuBarItem) {
    case Tovak::MenuBarItem::Saga: TovakSDK::SagaMap->UI()->Show(); break;
    case Tovak::MenuBarItem::Gacha: TovakSDK::Gacha->ShowUI(); break;
    case Tovak::MenuBarItem::SECONDARY_UPGRADE: TovakSDK::Secondary->ShowPanel(); break;
    case Tovak::MenuBarItem::SHOP: TovakSDK::IAP->UI()->Show(0); break;
    // StarterBundle lands here like the two boosts, so selecting it does nothing.
    default: break;
    }
}

void MenuBarBtnUI::Highlight() {
    // The pulse plays on the unlocked face, which ShowFace keeps inactive while the item is
    // locked.
    UIEffects::HighlightPulse(m_UnLocked, 1.1f, 0.5f);
}

} // namespace Tovak
