/*
 * Names the content fields of the upgrade list and of a single entry, whose type, generator index,
 * value and cost are bound one by one.
 */
#include "game/simulation/customer-service/SecondaryUpgradeListSO.h"

#include "engine/content/Fields.h"

namespace Tovak::IdlePlotter {

REGISTER_CLASS(SecondaryUpgradeListSO);

void SecondaryUpgradeList::Describe(Fields& fields) {
    fields("UpgradeType", UpgradeType);
    fields("GeneratorIndex", GeneratorIndex);
    fields("Value", Value);
    fields("Cost", Cost);
}

void SecondaryUpgradeListSO::Describe(Fields& fields) {
    fields("SecondaryUpgrades", SecondaryUpgrades);
}

} // namespace Tovak::IdlePlotter
