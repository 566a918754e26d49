#pragma once

#include "game/Game.h"

namespace Tovak::IdlePlotter {

NAMED_ENUM(UpgradeType, AddCustomer, AddEmployee, AddReceptionist, GeneratorMultiplier, GeneratorServiceTimeDecrease);

// One secondary upgrade on sale. GeneratorIndex counts only for the two generator upgrades.
struct SecondaryUpgradeList {
    Tovak::IdlePlotter::UpgradeType UpgradeType = UpgradeType::AddCustomer;
    int GeneratorIndex = 0;
    float Value = 0;
    float Cost = 0;

    void Describe(Fields& fields);
    bool ShouldShowGeneratorIndex() const {
        return UpgradeType == UpgradeType::GeneratorMultiplier ||
               UpgradeType == UpgradeType::GeneratorServiceTimeDecrease;
    }
};

// The secondary upgrades of the customer-service simulator, in list order.
class SecondaryUpgradeListSO : public Asset {
public:
    std::vector<SecondaryUpgradeList> SecondaryUpgrades;

    void Describe(Fields& fields) override;
};

} // namespace Tovak::IdlePlotter
