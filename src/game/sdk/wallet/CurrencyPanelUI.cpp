/*
 * Shows the balance of one currency and decides whether its content is visible. Enabling and later
 * updates both go through UpdateCurrencyText, which also records in the preferences that gems or
 * skip tickets have been earned. IsStillUnearned reads that record back.
 */
#include "game/sdk/wallet/CurrencyPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(CurrencyPanelUI);

using Bindings::Currency;

namespace {

constexpr float k_PunchSeconds = 0.15f;
constexpr int k_PunchVibrato = 2;

} // namespace

void CurrencyPanelUI::Describe(Fields& fields) {
    fields("ThisCurrency", ThisCurrency);
    fields("CurrencyImage", CurrencyImage);
    fields.Required("CurrencyText", CurrencyText);
    fields("m_ContentParent", m_ContentParent);
    fields("m_DisableIfZero", m_DisableIfZero);
}

void CurrencyPanelUI::OnEnable() {
    UpdateCurrencyText(TovakSDK::Currency->GetCurrencyCount(ThisCurrency));
    // Has to follow the update above, which switches the content on even at zero when
    // m_DisableIfZero is off. A positive balance has written its record by then, so the content
    // stays visible.
    if (m_ContentParent && IsStillUnearned())
        m_ContentParent->SetActive(false);
}

void CurrencyPanelUI::OnCurruencyUpdated(Currency currency, double value, double /*change*/) {
    if (currency != ThisCurrency)
        return;
    UpdateCurrencyText(value);
    GameObject& text = CurrencyText->Object();
    // Updates can come faster than a punch ends, and a scale read during one is already stretched.
    if (!Tween::IsTweening(text))
        Tween::PunchScale(text, text.LocalScale() / 2.0f, k_PunchSeconds, k_PunchVibrato);
}

void CurrencyPanelUI::UpdateCurrencyText(double value) {
    CurrencyText->SetText(LargeNumberCalculator::FormatNumber(value));
    if (m_ContentParent)
        m_ContentParent->SetActive(value > 0 || !m_DisableIfZero);
    // The second test limits the writing of preferences to the first positive balance.
    if (value > 0 && IsStillUnearned()) {
        Helper::Preferences().SetInt(EarnedKey(), 1);
        Helper::Preferences().Save();
    }
}

// Empty for a currency that shows from the start.
std::string_view CurrencyPanelUI::EarnedKey() const {
    switch (ThisCurrency) {
    case Currency::Jewel: return "JewelEarned";
    case Currency::SkipIt: return "SkipItsEarned";
    default: return {};
    }
}

bool CurrencyPanelUI::IsStillUnearned() const {
    return !EarnedKey().empty() && Helper::Preferences().GetInt(EarnedKey()) != 1;
}

} // namespace Tovak
