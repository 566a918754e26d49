/*
 * Works out what a card is worth, takes and costs at a given level, and puts its value into text.
 * Value and cost follow a growth curve through one shared function, while fragments use two fixed
 * amounts. The level always comes from the caller and no result is kept, so changed fields show in
 * the next call.
 */
#include "game/cards/vault/data/VaultItemSO.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Sprite.h"
#include "game/cards/vault/ui/VaultHelper.h"

namespace Tovak {

REGISTER_CLASS(VaultItemSO);

namespace {

// Level 1 is zero steps from the start. Linear adds the rate at each step: 1 with a rate of 0.1 is
// 1.2 at level 3. Exponential multiplies by it, so a rate of 1.1 gives 1.21 there, and a rate of
// 0.1 would shrink the value. Any other curve stays at the first value.
float Follow(GrowthCurve curve, float atLevelOne, float rate, int level) {
    const auto steps = static_cast<float>(level - 1);
    switch (curve) {
    case GrowthCurve::Linear: return atLevelOne + rate * steps;
    case GrowthCurve::Exponential: return atLevelOne * std::pow(rate, steps);
    default: return atLevelOne;
    }
}

} // namespace

void VaultItemSO::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("VaultItem", VaultItem);
    fields("Name", Name);
    fields("Title", Title);
    fields("Rarity", Rarity);
    fields("Category", Category);
    fields("UnlockEra", UnlockEra);
    fields("Description", Description);
    fields("TmpSpriteIndex", TmpSpriteIndex);
    fields("StartingValue", StartingValue);
    fields("GrowthRate", GrowthRate);
    fields("GrowthCurve", GrowthCurve);
    fields("StatsValueFormatter", StatsValueFormatter);
    fields("ShowPercentage", ShowPercentage);
    fields("MaxLevel", MaxLevel);
    fields("EnableChanceRigging", EnableChanceRigging);
    fields("RigTargetChanceCard", RigTargetChanceCard);
    fields("RigUnlockImmediateProcs", RigUnlockImmediateProcs);
    fields("RigUnlockGuaranteeWithin", RigUnlockGuaranteeWithin);
    fields("RigUpgradeGuaranteeWithin", RigUpgradeGuaranteeWithin);
    fields("StartingFragments", StartingFragments);
    fields("GrowthFragmentsRate", GrowthFragmentsRate);
    fields("GrowthFragmentsCurve", GrowthFragmentsCurve);
    fields("StartingCost", StartingCost);
    fields("GrowthCostRate", GrowthCostRate);
    fields("GrowthCostCurve", GrowthCostCurve);
}

float VaultItemSO::GetValueAtLevel(int level) const {
    // Level 0 would be minus one step on the curve, which is 0.9 with the default fields instead
    // of nothing.
    return level == 0 ? 0 : Follow(GrowthCurve, StartingValue, GrowthRate, level);
}

int VaultItemSO::GetFragmentsForLevelUp(int currentLevel) const {
    // Levels 0 and 1 both take the starting amount. With the defaults, going from level 1 to 2
    // takes 5 fragments, and each level after that takes 3.
    return currentLevel < 2 ? StartingFragments : GrowthFragmentsRate;
}

int VaultItemSO::GetCostAtLevel(int currentLevel) const {
    // Levels 0 and 1 cost the same: with the defaults 30, 30, and then 50 at level 2.
    return RoundToInt(currentLevel == 0 ? StartingCost
                                        : Follow(GrowthCostCurve, StartingCost, GrowthCostRate, currentLevel));
}

// Three decimals are enough for any card, and hide the noise of single precision.
std::string VaultItemSO::GetFormattedStats(int level) const {
    const float value = GetValueAtLevel(level);
    // A percentage is only scaled here, 0.15 becoming 15; any sign has to come from the formatter.
    // With the default formatter, 1.2 reads x1.2.
    return Format(StatsValueFormatter, ToText(ShowPercentage ? value * 100 : value, "0.###"));
}

std::string VaultItemSO::GetFormattedStatsProgression(int currentLevel, Color currentColor, Color nextColor) const {
    // MaxLevel is not consulted, so the right-hand side shows the value one level up even for a
    // card at its highest level.
    return Format("<color=#{0}>{1}</color> → <color=#{2}>{3}</color>", VaultHelper::ToRgbHex(currentColor),
                  GetFormattedStats(currentLevel), VaultHelper::ToRgbHex(nextColor),
                  GetFormattedStats(currentLevel + 1));
}

} // namespace Tovak
