#pragma once

#include "game/Game.h"

namespace Tovak {

// The line of business of a zone, and of its stations and trains. The values are in save files and never change.
NAMED_ENUM(ServiceType, Service_Passenger_1 = 1, Service_Goods_1, Service_Passenger_2, Service_Goods_2,
           Service_Passenger_3, GeneralRailwayLine, Service_Goods_3 = 8, NONE = 1000);

constexpr bool IsPassengerService(ServiceType service) {
    using enum ServiceType;
    return service == Service_Passenger_1 || service == Service_Passenger_2 || service == Service_Passenger_3;
}

constexpr bool IsGoodsService(ServiceType service) {
    using enum ServiceType;
    return service == Service_Goods_1 || service == Service_Goods_2 || service == Service_Goods_3;
}

} // namespace Tovak
