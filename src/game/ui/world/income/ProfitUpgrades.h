/*
 * Maps profit multiplier upgrades to the service they raise; the empty result also serves as a
 * test that an upgrade concerns no service's profit.
 */
#pragma once

#include "game/town/upgrades/IBUpgrade.h"

#include <optional>

namespace Tovak {

// The service whose profit an upgrade multiplies; none for any other upgrade.
constexpr std::optional<ServiceType> ServiceProfitingFrom(IBUpgrade upgrade) {
    switch (upgrade) {
    case IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER: return ServiceType::Service_Passenger_1;
    case IBUpgrade::SERVICE_2_PROFIT_MULTIPLIER: return ServiceType::Service_Goods_1;
    case IBUpgrade::SERVICE_3_PROFIT_MULTIPLIER: return ServiceType::Service_Passenger_2;
    case IBUpgrade::SERVICE_4_PROFIT_MULTIPLIER: return ServiceType::Service_Goods_2;
    case IBUpgrade::SERVICE_5_PROFIT_MULTIPLIER: return ServiceType::Service_Passenger_3;
    // The numbers jump from 5 to 7, so the service cannot be computed from them and has to be
    // listed.
    case IBUpgrade::SERVICE_7_PROFIT_MULTIPLIER: return ServiceType::Service_Goods_3;
    default: return std::nullopt;
    }
}

} // namespace Tovak
