#pragma once

#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/ServiceType.h"
#include "game/town/economy/GrowthCurve.h"
#include "game/town/economy/MultiplierConfig.h"
#include "game/town/economy/UpgradeProperty.h"

namespace Tovak {

enum class GachaCard;

// The curve of a second value, which panels show beside the main one.
struct GrowthProperty {
    Tovak::GrowthCurve GrowthCurve = Tovak::GrowthCurve::Exponential;
    double GrowthExponent = 0;
    double StartingGrowthValue = 0;
    std::string ValueFormatter = "{0:0}";
    Ref<Sprite> Icon;

    void Describe(Fields& fields);
};

// One upgradable property of a zone: its curves, and how panels present it.
struct UpgradePropertyConfig {
    Ref<Sprite> Icon;
    std::string Name;
    std::string Description;
    int MaxLevel = 0;
    GrowthCurve CostGrowthCurve = GrowthCurve::Exponential;
    GrowthCurve ValueGrowthCurve = GrowthCurve::Exponential;
    double StartingCost = 0;
    double StartingValue = 0;
    std::string ValueFormatter = "{0:0.00}";
    Ref<Sprite> ValueIcon;
    double CostGrowth = 0;
    double ValueGrowth = 0;
    Tovak::MultiplierConfig MultiplierConfig = Tovak::MultiplierConfig::L1_Passenger;
    GrowthProperty SecondaryValGrowthProperty;

    void Describe(Fields& fields);

    const MilestoneTable& SortedMultipliers() const { return MultipliersConfigDict().at(MultiplierConfig); }
};

// The card level that each upgrade level needs, from level 1 on.
struct UpgradeCardLevelGateData {
    std::vector<int> Levels;

    void Describe(Fields& fields);
};

using UpgradeCardLevelGateDict = SerializedDictionary<UpgradeProperty, UpgradeCardLevelGateData>;
using UpgradePropertyConfigDict = SerializedDictionary<UpgradeProperty, UpgradePropertyConfig>;

// The economy of one zone. The player's levels are in its ZoneUpgradeHandler. Asking about a property that the zone
// lacks throws.
class ZoneSO : public Asset {
public:
    // Set for a goods zone whose harvest is counted, and not carried as items.
    bool IsPartOf3VectorSystem = false;
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;

    // The card whose value scales the zone, and the level of it from which the zone collects by itself.
    Tovak::GachaCard GachaCard{};
    int AutomationLevel = 2;
    UpgradeCardLevelGateDict UpgradeCardLevelGates;

    Ref<Sprite> SecondStatIcon;
    std::string SecondStatFormatter = "{0:0.00}";
    Ref<Sprite> ZoneIcon;
    std::string ZoneTitle;
    double UnlockCost = 0;
    UpgradePropertyConfigDict UpgradePropertiesDict;

    void Describe(Fields& fields) override;

    // The cost is that of going from the level to the next.
    double GetCost(int level, UpgradeProperty property) const;
    double GetValue(int level, UpgradeProperty property) const;
    double GetSecondaryValueAtLevel(int level, UpgradeProperty property) const;

    // The product, and the number, of the milestones at or below a level.
    static double MultiplierAt(int level, const UpgradePropertyConfig& config);
    int MilestonesAchievedAt(UpgradeProperty property, int currentLevel) const;

    // Zero where there is no gate.
    int GetRequiredCardLevelForUpgrade(UpgradeProperty property, int upgradeLevel) const;

    // Only the first shortens large numbers.
    std::string GetFormattedValueFor(int level, UpgradeProperty property) const;
    std::string GetFormattedSecondaryValueAtLevel(UpgradeProperty property, int level) const;

    const UpgradePropertyConfig& GetUpgradePropertyConfig(UpgradeProperty property) const;
    const std::string& GetNameFor(UpgradeProperty property) const;
    const std::string& GetDescriptionFor(UpgradeProperty property) const;
    const std::string& GetValueFormatterFor(UpgradeProperty property) const;
    Ref<Sprite> GetIconFor(UpgradeProperty property) const;
    Ref<Sprite> GetValueIconFor(UpgradeProperty property) const;
    Ref<Sprite> GetIconForSecondaryValue(UpgradeProperty property) const;
    int GetMaxLevelFor(UpgradeProperty property) const;
};

} // namespace Tovak
