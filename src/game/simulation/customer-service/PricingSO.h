#pragma once

#include "game/Game.h"

namespace Tovak::IdlePlotter {

// The prices and incomes of one generator of the customer-service simulator, level by level, in single precision.
class PricingSO : public Asset {
public:
    NESTED_NAMED_ENUM(GrowthCurve, Linear, Exponential);

    float m_UnlockCost = 0;
    bool m_SkipTwoLevelsForIncome = false;
    bool m_SkipOnlyOneLevelForCost = false;
    GrowthCurve m_IncomeGrowthCurve = GrowthCurve::Linear;
    float m_FirstLevelIncome = 0;
    float m_StartingIncome = 0;
    float m_IncomeGrowthValue = 0;
    GrowthCurve m_CostGrowthCurve = GrowthCurve::Linear;
    float m_FirstLevelCost = 0;
    float m_StartingCost = 0;
    float m_CostGrowthValue = 0;

    void Describe(Fields& fields) override;

    double GetUnlockCost() const { return m_UnlockCost; }

    // Level 1 has its own price and income; from level 2 on the curves count n = level - 2 steps, one step more for
    // the cost when m_SkipOnlyOneLevelForCost is set and for the income unless m_SkipTwoLevelsForIncome is set.
    double GetCostForLevel(int level) const;
    double GetIncomeForLevel(int level) const;
};

} // namespace Tovak::IdlePlotter
