/*
 * Writes a zone's level, income and name to its labels, and can count the income from one amount
 * to another. Each step of the count goes through SetIncome, so Income() follows the number on
 * show and reaches the final one only at the end.
 */
#include "game/ui/world/zones/ZoneDisplayUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"

namespace Tovak {

namespace {

constexpr Color k_Flash{1, 235 / 255.0f, 4 / 255.0f, 1};

} // namespace

REGISTER_CLASS(ZoneDisplayUI);

void ZoneDisplayUI::Describe(Fields& fields) {
    fields.Required("m_LevelTextTM", m_LevelTextTM);
    fields.Required("m_ZoneNameTM", m_ZoneNameTM);
    fields.Required("m_IncomeTextTM", m_IncomeTextTM);
}

void ZoneDisplayUI::SetData(int levelNumber, double income, std::string_view zoneName) {
    SetLevelText(levelNumber);
    SetIncome(income);
    SetZoneName(zoneName);
}

void ZoneDisplayUI::SetLevelText(int levelNumber) {
    m_LevelTextTM->SetText(TovakSDK::Localization->GetTextFormat("<size=70%>LVL  </size>{0}", levelNumber));
}

void ZoneDisplayUI::SetIncome(double income) {
    m_Income = income;
    m_IncomeTextTM->SetText(LargeNumberCalculator::FormatNumber(income));
}

void ZoneDisplayUI::SetZoneName(std::string_view zoneName) {
    m_ZoneNameTM->SetText(zoneName);
}

void ZoneDisplayUI::TweenIncome(double from, double to, float duration) {
    GameObject& amount = m_IncomeTextTM->Object();
    m_IncomeTween.Kill();
    Tween::Kill(amount);
    Tween::Complete(m_IncomeTextTM); // or an unfinished flash would become the colour to return to

    m_IncomeTween = Tween::Between(this, from, to, duration, [this](double income) { SetIncome(income); });

    // A count of 1 second gets 0.9 seconds of flourish, which settles just before the last number;
    // the duration has to be above 0.1 to leave it any time.
    const float flourish = duration - 0.1f;
    // A punch killed halfway leaves the amount at an odd scale, which the next punch would
    // otherwise start from.
    amount.SetLocalScale(Vec3(1));
    Tween::PunchScale(amount, Vec3(0.5f), flourish, 1, 0.5f);
    // From makes the tint start at the flash colour and run back to the label's own.
    UiTween::Tint(m_IncomeTextTM, k_Flash, flourish).From().Ease(Ease::InOutQuad);
}

} // namespace Tovak
