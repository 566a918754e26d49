#pragma once

#include "game/town/economy/MultiplierConfig.h"
#include "game/town/economy/UpgradeProperty.h"
#include "game/ui/panels/IUIPanel.h"

#include <stdexcept>

namespace Tovak {

using UpgradeCallback = Callback<UpgradeProperty>;

// One row's values as the caller gives them, its texts translated. A callback left empty is skipped.
struct UpgradePropertyUIConfig {
    Tovak::UpgradeProperty UpgradeProperty = Tovak::UpgradeProperty::Income;
    std::string Title;
    Ref<Sprite> Icon;
    std::string SubTitle;
    int Level = 0;
    int MaxLevel = 0;
    double Income = 0;
    double Cost = 0;
    double NextLevelIncome = 0;
    std::string ValueFormatter = "{0:0.00}{1}";
    Ref<Sprite> ValueIcon;
    UpgradeCallback OnUpgrade;
    UpgradeCallback OnUpgradeHeld;
    UpgradeCallback OnUpgradeReleased;
    // Milestone level to multiplier; empty when the property has none.
    MilestoneTable Multipliers;
};

struct UpgradePanelUIConfig : IPanelConfig {
    std::string Title;
    Ref<Sprite> Icon;
    Action OnClosePanel;
    std::vector<UpgradePropertyUIConfig> UpgradePropertyUIConfigs;
};

struct UpgradePanelWithActionUIConfig : IPanelConfig {
    std::string Title;
    Action OnClosePanel;
    std::vector<UpgradePropertyUIConfig> UpgradePropertyUIConfigs;
    float GrowthRemainingTimeInSeconds = 0;
    Action OnActionStart;
    Action OnActionEnd;
};

struct UpgradePanelWithActionUISingularConfig : IPanelConfig {
    std::string Title;
    Action OnClosePanel;
    float GrowthRemainingTimeInSeconds = 0;
    Action OnActionStart;
    Action OnActionEnd;
};

struct OneActionButtonPanelUIConfig : IPanelConfig {
    std::string ActionText;
    std::string ActionUnavailableText;
    float ActionRemainingTime = 0;
    Ref<Sprite> Icon;
    Action OnClosePanel;
    Action OnActionStart;
    Action OnActionEnd;
    bool IsActionEnabled = true;
};

// The panel's own kind of configuration, or an error that names the panel.
template <class Config>
const Config& ConfigOfKind(const IPanelConfig& config, std::string_view panel) {
    if (const auto* own = dynamic_cast<const Config*>(&config))
        return *own;
    throw std::invalid_argument("[" + std::string(panel) + "] was given a configuration of another kind");
}

} // namespace Tovak
