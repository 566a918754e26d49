#pragma once

#include "game/cards/vault/data/VaultItem.h"
#include "game/town/economy/GrowthCurve.h"

namespace Tovak {

// One vault card: how it looks, and what it is worth and takes at each level.
class VaultItemSO : public Asset {
public:
    Tovak::VaultItem VaultItem{};
    VaultRarity Rarity = VaultRarity::Common;
    VaultCategory Category = VaultCategory::Income;

    // The first era whose random draws can give it.
    int UnlockEra = 1;

    // The picture, and its number in the sprite sheet "VaultIcons" or -1.
    Ref<Sprite> Icon;
    int TmpSpriteIndex = -1;

    // Localization keys. The title sums up the effect.
    std::string Name;
    std::string Title;
    std::string Description;

    float StartingValue = 1;
    float GrowthRate = 0.1f;
    Tovak::GrowthCurve GrowthCurve = Tovak::GrowthCurve::Linear;
    std::string StatsValueFormatter = "x{0}";
    bool ShowPercentage = false;

    // No limit when 0 or less.
    int MaxLevel = 8;

    // Whether unlocking or levelling it guarantees some rolls, and of which card; NONE is the card itself.
    bool EnableChanceRigging = false;
    Tovak::VaultItem RigTargetChanceCard = Tovak::VaultItem::NONE;

    // The fragments for the first level-up, and for each later one.
    int StartingFragments = 5;
    int GrowthFragmentsRate = 3;

    float StartingCost = 30;
    float GrowthCostRate = 20;
    Tovak::GrowthCurve GrowthCostCurve = Tovak::GrowthCurve::Linear;

    // Kept with the card; no rule reads them.
    int RigUnlockImmediateProcs = 1;
    int RigUnlockGuaranteeWithin = 5;
    int RigUpgradeGuaranteeWithin = 3;
    Tovak::GrowthCurve GrowthFragmentsCurve = Tovak::GrowthCurve::Linear;

    void Describe(Fields& fields) override;

    // A card at level 0 is worth nothing. Level-ups take fragments only; nothing charges the cost.
    float GetValueAtLevel(int level) const;
    int GetFragmentsForLevelUp(int currentLevel) const;
    int GetCostAtLevel(int currentLevel) const;
    bool IsAtMaxLevel(int currentLevel) const { return MaxLevel > 0 && currentLevel >= MaxLevel; }

    // The value as players read it, and the coloured step from it to the next level's.
    std::string GetFormattedStats(int level) const;
    std::string GetFormattedStatsProgression(int currentLevel, Color currentColor = {1, 0.92156863f, 0.015686275f, 1},
                                             Color nextColor = {0, 1, 0, 1}) const;
};

} // namespace Tovak
