/*
 * Holds the data of the prototype cards, the cost of each level, and the income effect that a
 * card's level applies to shared stats.
 */
#include "game/templates/cards/CardDataSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(CardDataSO);
REGISTER_CLASS(IncomeBoostEffect);

void UpgradeRequirement::Describe(Fields& fields) {
    fields("RequiredCopies", RequiredCopies);
    fields("UpgradeCost", UpgradeCost);
}

void CardDataSO::Describe(Fields& fields) {
    fields("Rarity", Rarity);
    fields("CardType", CardType);
    fields("Name", Name);
    fields("CardImage", CardImage);
    fields("Description", Description);
    fields("UpgradeCurrencyNeeded", UpgradeCurrencyNeeded);
    fields("UpgradeRequirement", UpgradeRequirement);
    // GetUpgradeRequirement falls back on the first entry, so the list must not be empty.
    fields.Check(!UpgradeRequirement.empty(), "UpgradeRequirement", "at least one level");
}

// Levels index from 0 here: with three entries, 0 to 2 have their own, while 3 or -1 gets entry 0.
const Tovak::UpgradeRequirement& CardDataSO::GetUpgradeRequirement(int level) const {
    if (level >= 0 && level < std::ssize(UpgradeRequirement))
        return UpgradeRequirement[static_cast<std::size_t>(level)];
    return UpgradeRequirement.front();
}

void IncomeBoostEffect::Describe(Fields& fields) {
    fields("levelMultipliers", levelMultipliers);
}

void IncomeBoostEffect::ApplyEffect(GatchaBoostedStats& boostedStats, int level) const {
    if (level < 1 || level > std::ssize(levelMultipliers))
        return;
    // Multiplied in, so effects stack: 1.5 and then 2 give 3.
    boostedStats.IncomeMultiplier *= levelMultipliers[static_cast<std::size_t>(level - 1)];
}

void SavedCardData::Describe(Fields& fields) {
    fields("CurrentLevel", CurrentLevel);
    fields("CardCount", CardCount);
}

} // namespace Tovak
