/*
 * Holds four independent widgets. The coin and level labels write their text in Start, the bar
 * moves every frame towards a target set from code, and the last one maps a currency to its
 * counter.
 */
#include "game/ui/widgets/dormant/LevelHud.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/templates/levels/IGameController.h"
#include "game/ui/hud/CurrencyInfoUI.h"

namespace Tovak {

REGISTER_CLASS(CoinsCount);
REGISTER_CLASS(LevelNumberGUI);
REGISTER_CLASS(LevelProgressBar);
REGISTER_CLASS(ResourceManager);

void CoinsCount::Describe(Fields& fields) {
    fields.Required("m_CoinText", m_CoinText);
}

void CoinsCount::Start() {
    // Goes through the update handler so that the first figure is formatted like later ones. The
    // handler ignores the change, given here as 0.
    OnCoinsUpdated(Bindings::Currency::Coin, TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin), 0);
}

void CoinsCount::OnCoinsUpdated(Bindings::Currency, double value, double) const {
    m_CoinText->SetText(Constants::GetCointCountAsString(value));
}

void LevelNumberGUI::Start() {
    const Ref<Label> label = GetComponent<Label>();
    const std::string number = std::to_string(TovakSDK::Instance()->Controller->CurrentLevelNumber());
    std::string text;
    // At level 12, "Level #" becomes "Level 12". The marks are gone from the label afterwards, so
    // a later change of level is not picked up.
    for (const char letter : label->Text())
        letter == '#' ? text += number : text += letter;
    label->SetText(text);
}

void LevelProgressBar::Describe(Fields& fields) {
    fields.Required("progressBar", m_ProgressBar);
    fields("denominator", m_Denominator);
}

void LevelProgressBar::Start() {
    m_ProgressBar->SetFillAmount(0);
}

void LevelProgressBar::Update() {
    constexpr float k_StepPerFrame = 10;
    // The step is the same however long the frame took. From 0 to a target of 25 the bar passes 10
    // and 20, then stops at 25 without overshooting.
    m_Numerator = MoveTowards(m_Numerator, m_NumeratorTarget, k_StepPerFrame);
    // A denominator of zero or less shows an empty bar instead of dividing by it.
    m_ProgressBar->SetFillAmount(m_Denominator > 0 ? m_Numerator / m_Denominator : 0);
}

void ResourceManager::Describe(Fields& fields) {
    fields("WheatCurrencyInfoUI", WheatCurrencyInfoUI);
    fields("FishCurrencyInfoUI", FishCurrencyInfoUI);
    fields("CoinCurrencyInfoUI", CoinCurrencyInfoUI);
}

Ref<CurrencyInfoUI> ResourceManager::GetUIForCurrency(Bindings::Currency currency) const {
    switch (currency) {
    case Bindings::Currency::Wheat: return WheatCurrencyInfoUI;
    case Bindings::Currency::Fish: return FishCurrencyInfoUI;
    case Bindings::Currency::Coin: return CoinCurrencyInfoUI;
    default: return nullptr;
    }
}

} // namespace Tovak
