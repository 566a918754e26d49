#pragma once

#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

using UpgradeCategoryToUpgradeDict = SerializedDictionary<UpgradeCategegory, IBUpgrade>;
using ServiceTypeToUpgradeConfig = SerializedDictionary<ServiceType, UpgradeCategoryToUpgradeDict>;

// Which upgrade serves which category of which service.
class UpgradeMappingsSO : public Asset {
public:
    Tovak::ServiceTypeToUpgradeConfig ServiceTypeToUpgradeConfig;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
