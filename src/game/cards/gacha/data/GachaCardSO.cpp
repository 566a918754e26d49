/*
 * Works out a card's value, fragment need and cost at a given level. Below level 1 each answer is
 * the asset's starting number; above that, the economy flag chooses between the asset's growth
 * curves and the tables of the economy file, though only zone automators take their value from a
 * table. Past a table's end, values keep doubling, while fragments stay at the last entry and
 * costs at one raised price.
 */
#include "game/cards/gacha/data/GachaCardSO.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Sprite.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/services/abtest/ABTestManager.h"

namespace Tovak {

REGISTER_CLASS(GachaCardSO);

namespace {

// The first upgrades of the first two cards that a player finds are cheap, whatever the tables say.
constexpr int k_IntroductoryLevel = 2;
constexpr float k_IntroductoryAutomatorCost = 45;
constexpr float k_IntroductoryResourceCost = 90;

constexpr float k_CostFactorBeyondTable = 2.5f;
constexpr float k_ValueFactorBeyondTable = 2;

// Starting at 10, a linear rate of 3 gives 22 after four steps, and an exponential rate of 2 gives
// 80 after three. Zero steps give the start itself.
float Grow(GrowthCurve curve, float start, float rate, int steps) {
    if (curve == GrowthCurve::Linear)
        return start + rate * static_cast<float>(steps);
    return start * static_cast<float>(std::pow(static_cast<double>(rate), steps));
}

// Tables are indexed by level, so eleven entries cover levels 0 to 10.
template <class T>
int LastLevelOf(const std::vector<T>& table) {
    return static_cast<int>(table.size()) - 1;
}

// Needs a table with entries and a level of at least 0; otherwise the index turns into a huge
// unsigned number and at() throws.
template <class T>
T EntryOrLast(const std::vector<T>& table, int level) {
    return table.at(static_cast<std::size_t>(std::min(level, LastLevelOf(table))));
}

} // namespace

void GachaCardSO::Describe(Fields& fields) {
    fields("GachaCard", GachaCard);
    fields("GachaCat", GachaCat);
    fields("Rarity", Rarity);
    fields("Name", Name);
    fields("Description", Description);
    fields("MinXP", MinXP);
    fields("Icon", Icon);
    fields("StartingValue", StartingValue);
    fields("GrowthRate", GrowthRate);
    fields("GrowthCurve", GrowthCurve);
    fields("StatsValueFormatter", StatsValueFormatter);
    fields("ShowPercentage", ShowPercentage);
    fields("StartingFragments", StartingFragments);
    fields("GrowthFragmentsRate", GrowthFragmentsRate);
    fields("GrowthFragmentsCurve", GrowthFragmentsCurve);
    fields("StartingCost", StartingCost);
    fields("GrowthCostRate", GrowthCostRate);
    fields("GrowthCostCurve", GrowthCostCurve);
}

float GachaCardSO::GetValueAtLevel(int level) const {
    if (level < 1)
        return StartingValue;
    // The curve takes one step per level, so level 1 is already a step above StartingValue.
    // Fragments and cost take one step fewer and begin at their starting numbers on level 1.
    if (!ABTestManager::IS_ECONOMY_ITERATION_AB_T1 || !IsGachaCardZoneAutomators())
        return Grow(GrowthCurve, StartingValue, GrowthRate, level);

    const std::vector<float>& values = GrowthValues();
    const int levelsBeyond = std::max(0, level - LastLevelOf(values));
    // If the table ends at level 10 with 8, level 12 is two beyond it and gives 8 * 2 * 2 = 32.
    return Grow(Tovak::GrowthCurve::Exponential, EntryOrLast(values, level), k_ValueFactorBeyondTable, levelsBeyond);
}

float GachaCardSO::GetCardFragmentsForLevelUp(int level) const {
    const auto starting = static_cast<float>(StartingFragments);
    if (level < 1)
        return starting;
    if (!ABTestManager::IS_ECONOMY_ITERATION_AB_T1)
        return Grow(GrowthFragmentsCurve, starting, static_cast<float>(GrowthFragmentsRate), level - 1);

    // Every rarity other than Common shares the rare table, here and for the costs.
    const auto& needs = Rarity == GachaRarity::Common ? CommonFragmentsForLevelUp() : RareFragmentsForLevelUp();
    return static_cast<float>(EntryOrLast(needs, level));
}

float GachaCardSO::GetCostAtLevel(int level) const {
    if (level < 1)
        return StartingCost;
    if (!ABTestManager::IS_ECONOMY_ITERATION_AB_T1)
        return Grow(GrowthCostCurve, StartingCost, GrowthCostRate, level - 1);
    return GetTableCostAtLevel(level);
}

float GachaCardSO::GetTableCostAtLevel(int level) const {
    // Tested before the table, so these two prices win over whatever the economy file holds for
    // level 2.
    if (level == k_IntroductoryLevel && GachaCard == Tovak::GachaCard::Automator_Zone1)
        return k_IntroductoryAutomatorCost;
    if (level == k_IntroductoryLevel && GachaCard == Tovak::GachaCard::Resource_A)
        return k_IntroductoryResourceCost;

    const std::vector<float>& costs = Rarity == GachaRarity::Common ? CommonGrowthCosts() : RareGrowthCosts();
    const float cost = EntryOrLast(costs, level);
    // The factor applies once, however far past the end: a last entry of 100 makes each further
    // level cost 250.
    return level <= LastLevelOf(costs) ? cost : RoundToEven(cost * k_CostFactorBeyondTable);
}

std::string GachaCardSO::GetFormattedStats(int level) const {
    const float value = GetValueAtLevel(level);
    // As a percentage, the value is read as a multiplier and only the gain is shown: 1.25 becomes
    // 25.
    return ShowPercentage ? Format(StatsValueFormatter, ToInt((value - 1) * 100)) : Format(StatsValueFormatter, value);
}

std::string GachaCardSO::GetFormattedStatsProgression(int level) const {
    return Format("<color=#CDBE19>{0}</color> > <color=#51D200>{1}</color>", GetFormattedStats(level),
                  GetFormattedStats(level + 1));
}

bool GachaCardSO::IsGachaCardZoneAutomators() const {
    using enum Tovak::GachaCard;
    // The range test relies on zones 1 to 5 being adjacent in the enumeration; zone 6 comes later
    // there and needs its own test.
    return (GachaCard >= Automator_Zone1 && GachaCard <= Automator_Zone5) || GachaCard == Automator_Zone6;
}

const std::vector<float>& GachaCardSO::CommonGrowthCosts() {
    return GachaConfigLoader::Config().potion_costs.At(GachaConfigData::k_Common);
}

const std::vector<float>& GachaCardSO::RareGrowthCosts() {
    return GachaConfigLoader::Config().potion_costs.At(GachaConfigData::k_Rare);
}

const std::vector<int>& GachaCardSO::CommonFragmentsForLevelUp() {
    return GachaConfigLoader::Config().fragment_requirements.At(GachaConfigData::k_Common);
}

const std::vector<int>& GachaCardSO::RareFragmentsForLevelUp() {
    return GachaConfigLoader::Config().fragment_requirements.At(GachaConfigData::k_Rare);
}

const std::vector<float>& GachaCardSO::GrowthValues() {
    return GachaConfigLoader::Config().growth_values;
}

} // namespace Tovak
