#pragma once

#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

// What each value of the customers upgrade opens.
class StationUnlockConfigSO : public Asset {
public:
    struct Config {
        std::string RailwayStationID;
        std::vector<int> SubstationIndexesToUnlockWith;

        void Describe(Fields& fields);
    };
    using StationUnlockDictionary = SerializedDictionary<int, Config>;

    StationUnlockDictionary StationUnlockDict;

    void Describe(Fields& fields) override;
};

// The last value opens substations on several lines at once.
class FinalBurstConfig : public Asset {
public:
    static constexpr int k_CustomersValue = 21;

    std::vector<StationUnlockConfigSO::Config> Configs;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
