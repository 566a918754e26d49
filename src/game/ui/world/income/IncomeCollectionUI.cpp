/*
 * Holds an amount and a callback from Collect until the bubble is collected. The canvas's enabled
 * state doubles as the record of whether the bubble is open. Tap and zone collection meet in
 * PayOut, which closes the bubble and reports the latest amount. Nothing is credited here; that is
 * left to the callback.
 */
#include "game/ui/world/income/IncomeCollectionUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/services/online/CloudDBManager.h"
#include "game/ui/world/Punch.h"

namespace Tovak {

REGISTER_CLASS(IncomeCollectionUI);

void IncomeCollectionUI::Describe(Fields& fields) {
    fields.Required("PanelTM", PanelTM);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_ValueTM", m_ValueTM);
    fields.Required("m_CurrencyTextParentTM", m_CurrencyTextParentTM);
    fields.Required("m_IconUI", m_IconUI);
    fields.Method("HandleCollectionBtnClick", [this] { HandleCollectionBtnClick(); });
}

void IncomeCollectionUI::Collect(double value, Callback<double, bool> onCollectionDone) {
    SetValue(value);
    m_Canvas->SetEnabled(true);
    m_OnCollectionDone = std::move(onCollectionDone);
}

void IncomeCollectionUI::UpdateValueToCollect(double value) {
    SetValue(value);
    // Uses the scale saved on loading, since the current one could be caught in the middle of a
    // jolt.
    PunchAmount(m_CurrencyTextParentTM, m_StartingScale);
}

void IncomeCollectionUI::HandleCollectionBtnClick() {
    TovakSDK::CloudDB->LogFirebaseEventOnce("first_income_collected");
    PayOut(true);
}

void IncomeCollectionUI::Hide() {
    // Closes without paying: the callback is not run and the amount is not reported.
    m_Canvas->SetEnabled(false);
}

void IncomeCollectionUI::SetIconSprite(Ref<Sprite> sprite) {
    m_IconUI->SetSprite(sprite);
}

void IncomeCollectionUI::SetValue(double value) {
    // The exact amount is kept beside the label, whose formatted text may be shortened.
    m_Value = value;
    m_ValueTM->SetText(LargeNumberCalculator::FormatNumber(value));
}

void IncomeCollectionUI::PayOut(bool forceDeselect) {
    if (!m_Canvas->IsEnabled())
        return;
    // Closed before the callback runs, so a second collection from inside it finds a closed bubble
    // and pays nothing.
    Hide();
    m_OnCollectionDone(m_Value, forceDeselect);
}

} // namespace Tovak
