/*
 * Turns a level and a property into costs, values, milestone counts and card gates, using the
 * numbers that content fills in through the Describe methods. The player's progress is not kept
 * here: the level comes in as an argument, so the same asset answers for a current, a next or an
 * imagined level. A figure starts with the lookup of the property's configuration, and
 * MultiplierAt then folds in the milestone table which that configuration names. The curve
 * formulas do not check the level's range, so the level 0 of a locked zone runs through them as
 * well.
 */
#include "game/town/economy/ZoneSO.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Sprite.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/support/LargeNumberCalculator.h"

namespace Tovak {

REGISTER_CLASS(ZoneSO);

namespace {

// The economy is tuned on powers of single precision, which reach infinity at about 3.4e38.
double Power(double base, int exponent) {
    // Both casts are needed to select the float overload of pow. With either one missing the
    // result would be computed in double, and the tuned figures would shift.
    return std::pow(static_cast<float>(base), static_cast<float>(exponent));
}

} // namespace

void GrowthProperty::Describe(Fields& fields) {
    fields("GrowthCurve", GrowthCurve);
    fields("GrowthExponent", GrowthExponent);
    fields("StartingGrowthValue", StartingGrowthValue);
    fields("ValueFormatter", ValueFormatter);
    fields("Icon", Icon);
}

void UpgradePropertyConfig::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("Name", Name);
    fields("Description", Description);
    // The default of 0 would count as the last level at once, because the upgrade handler compares
    // with "at or above".
    fields.Required("MaxLevel", MaxLevel);
    fields("CostGrowthCurve", CostGrowthCurve);
    fields("ValueGrowthCurve", ValueGrowthCurve);
    fields("StartingCost", StartingCost);
    fields("StartingValue", StartingValue);
    fields("ValueFormatter", ValueFormatter);
    fields("ValueIcon", ValueIcon);
    fields("CostGrowth", CostGrowth);
    fields("ValueGrowth", ValueGrowth);
    fields("MultiplierConfig", MultiplierConfig);
    fields("SecondaryValGrowthProperty", SecondaryValGrowthProperty);
}

void UpgradeCardLevelGateData::Describe(Fields& fields) {
    fields("Levels", Levels);
}

void ZoneSO::Describe(Fields& fields) {
    fields("IsPartOf3VectorSystem", IsPartOf3VectorSystem);
    fields("ServiceType", ServiceType);
    fields("GachaCard", GachaCard);
    fields("AutomationLevel", AutomationLevel);
    fields("UpgradeCardLevelGates", UpgradeCardLevelGates);
    fields("SecondStatIcon", SecondStatIcon);
    fields("SecondStatFormatter", SecondStatFormatter);
    fields("ZoneIcon", ZoneIcon);
    fields("ZoneTitle", ZoneTitle);
    fields("UnlockCost", UnlockCost);
    fields.Required("UpgradePropertiesDict", UpgradePropertiesDict);
}

// The exponential and linear curves charge the bare starting cost at level 1, while the remaining
// case already applies one growth step there. With a starting cost of 100, a growth of 1.5 and
// level 3, they give 100 * 1.5^2 = 225, 100 + 1.5 * 2 = 103 and 100 * 1.5^3 = 337.5.
double ZoneSO::GetCost(int level, UpgradeProperty property) const {
    const UpgradePropertyConfig& config = GetUpgradePropertyConfig(property);
    switch (config.CostGrowthCurve) {
    case GrowthCurve::Exponential: return config.StartingCost * Power(config.CostGrowth, level - 1);
    case GrowthCurve::Linear: return config.StartingCost + config.CostGrowth * (level - 1);
    default: return config.StartingCost * Power(config.CostGrowth, level);
    }
}

// Milestones multiply only what was gained on top of the starting value, never the starting value
// itself. With start 10, growth 2, level 5 and a multiplier of 3, the linear curve gives 10 + 2 *
// 4 * 3 = 34 and the default one 10 + 3 * (10 * 2 * 4) = 250. At level 1 these two return the
// plain start, but the exponential one already adds a step: 10 + 3 * (10 * 2) = 70.
double ZoneSO::GetValue(int level, UpgradeProperty property) const {
    const UpgradePropertyConfig& config = GetUpgradePropertyConfig(property);
    const double start = config.StartingValue;
    const double multiplier = MultiplierAt(level, config);
    switch (config.ValueGrowthCurve) {
    case GrowthCurve::Exponential: return start + multiplier * (start * Power(config.ValueGrowth, level));
    case GrowthCurve::Linear: return start + config.ValueGrowth * (level - 1) * multiplier;
    default: return start + multiplier * (start * config.ValueGrowth * (level - 1));
    }
}

// Only the linear curve takes milestones into account, and it uses the table of the main value, as
// the second value has none of its own.
double ZoneSO::GetSecondaryValueAtLevel(int level, UpgradeProperty property) const {
    const UpgradePropertyConfig& config = GetUpgradePropertyConfig(property);
    const GrowthProperty& growth = config.SecondaryValGrowthProperty;
    const double start = growth.StartingGrowthValue;
    switch (growth.GrowthCurve) {
    case GrowthCurve::Exponential: return start + start * Power(growth.GrowthExponent, level);
    case GrowthCurve::Linear: return start + growth.GrowthExponent * (level - 1) * MultiplierAt(level, config);
    default: return start + start * growth.GrowthExponent * (level - 1);
    }
}

double ZoneSO::MultiplierAt(int level, const UpgradePropertyConfig& config) {
    double multiplier = 1;
    // Factors compound: with a factor of 2 at level 10 and 3 at level 25, level 24 gives 2 and
    // level 25 gives 6. An empty table leaves the multiplier at 1.
    for (const auto [milestone, factor] : config.SortedMultipliers())
        if (milestone <= level)
            multiplier *= factor;
    return multiplier;
}

int ZoneSO::MilestonesAchievedAt(UpgradeProperty property, int currentLevel) const {
    const MilestoneTable& milestones = GetUpgradePropertyConfig(property).SortedMultipliers();
    // The map is sorted by level, so the entries before the first milestone above the current
    // level are those reached. A milestone exactly at the level counts: with milestones at 10 and
    // 25, level 9 gives 0 and level 10 gives 1.
    return static_cast<int>(std::distance(milestones.begin(), milestones.upper_bound(currentLevel)));
}

int ZoneSO::GetRequiredCardLevelForUpgrade(UpgradeProperty property, int upgradeLevel) const {
    const UpgradeCardLevelGateData* gate = UpgradeCardLevelGates.Find(property);
    // The list starts with upgrade level 1, hence the shift by one. Levels beyond its end are
    // ungated: with 1, 1, 3 the third upgrade level needs card level 3 and the fourth needs none.
    if (!gate || upgradeLevel < 1 || upgradeLevel > std::ssize(gate->Levels))
        return 0;
    return gate->Levels.at(static_cast<std::size_t>(upgradeLevel - 1));
}

// The format is the zone's second-stat one, shared by its properties, and not the property's own
// ValueFormatter.
std::string ZoneSO::GetFormattedValueFor(int level, UpgradeProperty property) const {
    return LargeNumberCalculator::FormatNumber(GetValue(level, property), SecondStatFormatter);
}

std::string ZoneSO::GetFormattedSecondaryValueAtLevel(UpgradeProperty property, int level) const {
    return Format(GetUpgradePropertyConfig(property).SecondaryValGrowthProperty.ValueFormatter,
                  GetSecondaryValueAtLevel(level, property));
}

// The getters below share this lookup. The result refers into the asset's dictionary, so don't
// hold on to it across a change of that dictionary.
const UpgradePropertyConfig& ZoneSO::GetUpgradePropertyConfig(UpgradeProperty property) const {
    return UpgradePropertiesDict.At(property);
}

const std::string& ZoneSO::GetNameFor(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).Name;
}

const std::string& ZoneSO::GetDescriptionFor(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).Description;
}

const std::string& ZoneSO::GetValueFormatterFor(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).ValueFormatter;
}

Ref<Sprite> ZoneSO::GetIconFor(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).Icon;
}

Ref<Sprite> ZoneSO::GetValueIconFor(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).ValueIcon;
}

Ref<Sprite> ZoneSO::GetIconForSecondaryValue(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).SecondaryValGrowthProperty.Icon;
}

int ZoneSO::GetMaxLevelFor(UpgradeProperty property) const {
    return GetUpgradePropertyConfig(property).MaxLevel;
}

} // namespace Tovak
