/*
 * Works out what a generator level costs and earns. Level 1 has fields of its own; above it both
 * methods turn the level into a step count and pass it to one shared growth function.
 */
#include "game/simulation/customer-service/PricingSO.h"

#include "engine/content/Fields.h"

#include <cmath>

namespace Tovak::IdlePlotter {

REGISTER_CLASS(PricingSO);

namespace {

// With start 10, growth 2 and 3 steps, the linear curve gives 16 and the exponential one 80. Zero
// steps give start on both.
float Grown(PricingSO::GrowthCurve curve, float start, float growth, int steps) {
    switch (curve) {
    case PricingSO::GrowthCurve::Linear: return start + growth * static_cast<float>(steps);
    case PricingSO::GrowthCurve::Exponential: return start * std::pow(growth, static_cast<float>(steps));
    }
    return 0;
}

} // namespace

void PricingSO::Describe(Fields& fields) {
    fields("m_UnlockCost", m_UnlockCost);
    fields("m_SkipTwoLevelsForIncome", m_SkipTwoLevelsForIncome);
    fields("m_SkipOnlyOneLevelForCost", m_SkipOnlyOneLevelForCost);
    fields("m_IncomeGrowthCurve", m_IncomeGrowthCurve);
    fields("m_FirstLevelIncome", m_FirstLevelIncome);
    fields("m_StartingIncome", m_StartingIncome);
    fields("m_IncomeGrowthValue", m_IncomeGrowthValue);
    fields("m_CostGrowthCurve", m_CostGrowthCurve);
    fields("m_FirstLevelCost", m_FirstLevelCost);
    fields("m_StartingCost", m_StartingCost);
    fields("m_CostGrowthValue", m_CostGrowthValue);
}

double PricingSO::GetCostForLevel(int level) const {
    if (level == 1)
        return m_FirstLevelCost;
    const int steps = level - 2 + (m_SkipOnlyOneLevelForCost ? 1 : 0);
    return Grown(m_CostGrowthCurve, m_StartingCost, m_CostGrowthValue, steps);
}

double PricingSO::GetIncomeForLevel(int level) const {
    if (level == 1)
        return m_FirstLevelIncome;
    // This flag takes a step away where the cost flag adds one. On a linear curve from 10 with
    // growth 2, level 3 earns 14 without it and 12 with it.
    const int steps = level - 2 + (m_SkipTwoLevelsForIncome ? 0 : 1);
    return Grown(m_IncomeGrowthCurve, m_StartingIncome, m_IncomeGrowthValue, steps);
}

} // namespace Tovak::IdlePlotter
