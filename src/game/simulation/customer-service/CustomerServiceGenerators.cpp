/*
 * Ties the content names of a generator to its members. Pricing is the one required entry, because
 * the simulation follows that reference without testing it.
 */
#include "game/simulation/customer-service/CustomerServiceGenerators.h"

#include "engine/content/Fields.h"
#include "game/simulation/customer-service/PricingSO.h"

namespace Tovak::IdlePlotter {

REGISTER_CLASS(CustomerServiceGenerators);

void CustomerServiceGenerators::Describe(Fields& fields) {
    fields("GeneratorType", GeneratorType);
    fields("RefillAmt", RefillAmt);
    fields("IsUnlocked", IsUnlocked);
    fields("StartingStationCount", StartingStationCount);
    fields("MaxLevel", MaxLevel);
    fields("GenerationTime", GenerationTime);
    fields("StationUnlockLevels", StationUnlockLevels);
    fields.Required("m_PricingSO", m_PricingSO);
}

} // namespace Tovak::IdlePlotter
