#include "game/progression/xp/XPManagerUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace Tovak {

REGISTER_CLASS(XPManagerUI);

void XPManagerUI::Describe(Fields& fields) {
    // TODO(ManualUpdateCurrencyInfoUI): m_CurrencyInfoUI, a counter of Star in content/ui/xp-counter.yaml
    fields.Required("m_Canvas", m_Canvas);
}

void XPManagerUI::Init() {
    // TODO(ManualUpdateCurrencyInfoUI): m_CurrencyInfoUI->OnAwake()
}

void XPManagerUI::UpdateCurrency() {
    // TODO(ManualUpdateCurrencyInfoUI): m_CurrencyInfoUI->UpdateCurrency()
}

void XPManagerUI::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
}

Ref<GameObject> XPManagerUI::CollectTransform() const {
    // TODO(ManualUpdateCurrencyInfoUI): m_CurrencyInfoUI->UICollectTransform()
    return Object().Find("Counter");
}

} // namespace Tovak
