#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/town/economy/GrowthCurve.h"

namespace Tovak {

// One card of the collection: how it looks, and what it is worth and costs at each level. Under the economy flag,
// fragments, prices and the automators' values come from the tables of the economy file instead of these curves.
class GachaCardSO : public Asset {
public:
    Tovak::GachaCard GachaCard = Tovak::GachaCard::Automator_Zone1;
    Tovak::GachaCat GachaCat = Tovak::GachaCat::Profit;
    GachaRarity Rarity = GachaRarity::Common;
    int MinXP = 1;
    Ref<Sprite> Icon;

    // Localization keys.
    std::string Name;
    std::string Description;

    float StartingValue = 0;
    float GrowthRate = 0;
    Tovak::GrowthCurve GrowthCurve = Tovak::GrowthCurve::Linear;
    std::string StatsValueFormatter = "x{0}";
    bool ShowPercentage = true;

    int StartingFragments = 0;
    int GrowthFragmentsRate = 0;
    Tovak::GrowthCurve GrowthFragmentsCurve = Tovak::GrowthCurve::Linear;

    float StartingCost = 0;
    float GrowthCostRate = 0;
    Tovak::GrowthCurve GrowthCostCurve = Tovak::GrowthCurve::Linear;

    void Describe(Fields& fields) override;

    // Level 0, a card not yet found, gives the starting numbers. The fragments are those spent on leaving `level`, and
    // the cost is that of reaching it: potions under the economy flag, gems otherwise.
    float GetValueAtLevel(int level) const;
    float GetCardFragmentsForLevelUp(int level) const;
    float GetCostAtLevel(int level) const;

    // The value as players read it, and the coloured step from it to the next level's.
    std::string GetFormattedStats(int level) const;
    std::string GetFormattedStatsProgression(int level) const;

    int GetMinXP() const { return MinXP; }
    bool IsGachaCardZoneAutomators() const;

    // The tables of the economy file. One that the file lacks or leaves empty is the built-in default.
    static const std::vector<float>& CommonGrowthCosts();
    static const std::vector<float>& RareGrowthCosts();
    static const std::vector<int>& CommonFragmentsForLevelUp();
    static const std::vector<int>& RareFragmentsForLevelUp();
    static const std::vector<float>& GrowthValues();

private:
    float GetTableCostAtLevel(int level) const;
};

} // namespace Tovak
