/*
 * Writes a currency's balance on a HUD label and pulses it when it changes. The shared base reads
 * the balance from the wallet and leaves its wording to BalanceText, which each kind of counter
 * supplies. One kind listens to the wallet and rewrites itself on every update it is sent; the
 * other waits for UpdateCurrency.
 */
#include "game/ui/hud/CurrencyInfoUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/ui/UIEffects.h"

#include <cmath>

namespace Tovak {

REGISTER_CLASS(CurrencyInfoUI);
REGISTER_CLASS(ManualUpdateCurrencyInfoUI);

void CurrencyCounterUI::Describe(Fields& fields) {
    fields.Required("m_CurrencyText", m_CurrencyText);
    fields.Required("m_CurrencyIcon", m_CurrencyIcon);
    fields("m_Currency", m_Currency);
    fields.Required("m_UICollectTransform", m_UICollectTransform);
}

void CurrencyCounterUI::OnAwake() {
    // Read before any pulse, and passed to every later one, the icon's included.
    m_StartingScale = m_CurrencyText->Object().LocalScale();
    m_CurrencyIcon->SetSprite(TovakSDK::Currency->GetCurrencySprite(m_Currency));
    WriteBalance();
}

void CurrencyCounterUI::WriteBalance() {
    m_CurrencyText->SetText(BalanceText(TovakSDK::Currency->GetCurrencyCount(m_Currency)));
}

void CurrencyCounterUI::Punch(GameObject& part) const {
    UIEffects::PulseUpdate(part, m_StartingScale);
}

void CurrencyInfoUI::Describe(Fields& fields) {
    CurrencyCounterUI::Describe(fields);
    fields("m_UseFormatter", m_UseFormatter);
    fields("m_Formatter", m_Formatter);
}

void CurrencyInfoUI::OnAwake() {
    // The base fills in the icon and balance before updates are asked for.
    CurrencyCounterUI::OnAwake();
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
}

void CurrencyInfoUI::OnDestroy() {
    // The wallet may be gone before the counter is.
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void CurrencyInfoUI::OnCurrencyUpdated(Bindings::Currency, double, double) {
    // The balance is read afresh from the wallet, so the amounts passed in are not needed.
    WriteBalance();
    Punch(m_CurrencyText->Object());
}

// A counter in whole numbers shows them so up to a billion; from there on, as the coins show theirs.
std::string CurrencyInfoUI::BalanceText(double balance) const {
    if (m_UseFormatter)
        return LargeNumberCalculator::FormatNumber(balance, m_Formatter);
    if (balance >= k_LeastShortened)
        return LargeNumberCalculator::FormatNumber(balance);
    // Rounding down keeps the counter from showing more than is owned: 1234.9 reads "1234", where
    // the format alone would give "1235". A negative balance reads "0".
    return fmt::format("{:.0f}", std::floor(std::max(balance, 0.0)));
}

void ManualUpdateCurrencyInfoUI::UpdateCurrency() {
    WriteBalance();
    Punch(m_CurrencyText->Object());
    Punch(m_CurrencyIcon->Object());
}

std::string ManualUpdateCurrencyInfoUI::BalanceText(double balance) const {
    return LargeNumberCalculator::FormatNumber(balance, "{0:0}{1}");
}

} // namespace Tovak
