/*
 * Passes calls on to the experience counter and its canvas: Init wakes the counter by hand,
 * UpdateCurrency refreshes it on request, and SetShown switches only the canvas, without asking
 * for a refresh.
 */
#include "game/progression/xp/XPManagerUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/ui/hud/CurrencyInfoUI.h"

namespace Tovak {

REGISTER_CLASS(XPManagerUI);

void XPManagerUI::Describe(Fields& fields) {
    fields.Required("m_CurrencyInfoUI", m_CurrencyInfoUI);
    fields.Required("m_Canvas", m_Canvas);
}

void XPManagerUI::Init() {
    m_CurrencyInfoUI->OnAwake();
}

void XPManagerUI::UpdateCurrency() {
    m_CurrencyInfoUI->UpdateCurrency();
}

void XPManagerUI::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
}

Ref<GameObject> XPManagerUI::CollectTransform() const {
    return m_CurrencyInfoUI->UICollectTransform();
}

} // namespace Tovak
