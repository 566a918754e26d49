/*
 * Names the one serialized field of the asset that maps services and categories to upgrades.
 */
#include "game/town/upgrades/UpgradeMappingsSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(UpgradeMappingsSO);

void UpgradeMappingsSO::Describe(Fields& fields) {
    fields("ServiceTypeToUpgradeConfig", ServiceTypeToUpgradeConfig);
}

} // namespace Tovak
