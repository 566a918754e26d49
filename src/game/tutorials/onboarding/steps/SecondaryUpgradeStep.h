#pragma once

#include "game/town/upgrades/IBUpgrade.h"
#include "game/tutorials/onboarding/steps/OnboardingStep.h"

namespace Tovak {

NAMED_ENUM(SecondaryUpgradeOBType, OpenPanel, Upgrade);

struct SecondaryUpgradeStepConfig : IOnboardinStepConfig {
    SecondaryUpgradeOBType secondaryUpgradeOBType = SecondaryUpgradeOBType::OpenPanel;
    int indexInPanel = 0;
    IBUpgrade upgradeType = IBUpgrade::SERVICE_1_CUSTOMER;
    float upgradeLevelRequired = 0;
    // The buy button is always found by its place in the panel; the id is kept for the lists but not read.
    bool useUpgradeUniqueID = false;
    std::string upgradeUniqueID;

    void Describe(Fields& fields);
};

// Points at the menu's upgrades button until its panel is open, or at an offer until an upgrade has a value. While the
// panel with the offer is closed, the hand shows the way back in: the menu's upgrades button.
class SecondaryUpgradeStep : public ConfiguredStep<SecondaryUpgradeStepConfig> {
public:
    void OnConditionMet() override;
    void OnConditionNotMet() override;
    bool IsComplete() override;
    void Callback() override;

private:
    void Prepare() override;
    bool IsInPanel() const;
    bool IsAboutOpening() const { return m_Config.secondaryUpgradeOBType == SecondaryUpgradeOBType::OpenPanel; }
};

} // namespace Tovak
