#pragma once

#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak::IdlePlotter {

class PricingSO;

// How a generator serves: customers use a station alone, need a free employee too, or buy products off a shelf that
// is refilled on a timer and pay at the reception.
NAMED_ENUM(GeneratorType, SelfServiced, EmployeeServiced, ProductService);

// Level -> stations added on reaching it.
using LevelValueDictionary = SerializedDictionary<int, int>;

// One generator of the customer-service simulator.
class CustomerServiceGenerators : public Asset {
public:
    Tovak::IdlePlotter::GeneratorType GeneratorType = GeneratorType::SelfServiced;
    int RefillAmt = 0;
    bool IsUnlocked = false;
    int StartingStationCount = 1;
    int MaxLevel = 1;
    double GenerationTime = 1;
    LevelValueDictionary StationUnlockLevels;
    Ref<PricingSO> m_PricingSO;

    void Describe(Fields& fields) override;

    bool IsProductService() const { return GeneratorType == GeneratorType::ProductService; }
};

} // namespace Tovak::IdlePlotter
