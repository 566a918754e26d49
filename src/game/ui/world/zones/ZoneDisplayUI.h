#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// A zone's board: its name, its level and what a run pays.
class ZoneDisplayUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(int levelNumber, double income, std::string_view zoneName);
    void SetLevelText(int levelNumber);
    void SetIncome(double income);
    void SetZoneName(std::string_view zoneName);
    double Income() const { return m_Income; }

    // Counts up with a punch and a flash, in place of any earlier count.
    void TweenIncome(double from, double to, float duration);

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    Ref<Label> m_LevelTextTM;
    Ref<Label> m_ZoneNameTM;
    Ref<Label> m_IncomeTextTM;

    double m_Income = 0;
    Tween m_IncomeTween;
};

} // namespace Tovak
