#pragma once

#include "engine/data/OrderedMap.h"
#include "game/town/ServiceType.h"

namespace Tovak {

// The town-wide values that secondary upgrades set. The numbers are in save files and never change.
NAMED_ENUM(IBUpgrade, SERVICE_1_CUSTOMER = 1, SERVICE_1_EMPLOYEE, SERVICE_1_SPEED, SERVICE_1_PROFIT_MULTIPLIER,
           SERVICE_2_CUSTOMER, SERVICE_2_EMPLOYEE, SERVICE_2_SPEED, SERVICE_2_PROFIT_MULTIPLIER, SERVICE_3_CUSTOMER,
           SERVICE_3_EMPLOYEE, SERVICE_3_SPEED, SERVICE_3_PROFIT_MULTIPLIER, SERVICE_4_CUSTOMER, SERVICE_4_EMPLOYEE,
           SERVICE_4_SPEED, SERVICE_4_PROFIT_MULTIPLIER, SERVICE_5_CUSTOMER, SERVICE_5_EMPLOYEE, SERVICE_5_SPEED,
           SERVICE_5_PROFIT_MULTIPLIER, SERVICE_2_DELIVERY_TIME, SERVICE_6_CUSTOMER = 25, SERVICE_6_EMPLOYEE,
           SERVICE_6_SPEED, SERVICE_6_PROFIT_MULTIPLIER, SERVICE_7_CUSTOMER, SERVICE_7_EMPLOYEE, SERVICE_7_SPEED,
           SERVICE_7_PROFIT_MULTIPLIER, SERVICE_1_MANAGER = 51, SERVICE_2_MANAGER, SERVICE_3_MANAGER, SERVICE_4_MANAGER,
           SERVICE_5_MANAGER, SERVICE_4_DELIVERY_TIME, SERVICE_6_MANAGER, SERVICE_7_MANAGER, SERVICE_7_DELIVERY_TIME);

// What an upgrade does for its service.
NAMED_ENUM(UpgradeCategegory, CUSTOMERS = 1, EMPLOYEES, SERVICE_SPEED, PROFIT_MULTIPLIER, DELIVERY_TIME, MANAGER);

// How a value joins the one that is stored.
NAMED_ENUM(Operation, ADD, MULTIPLY, ASSIGN);

namespace IBConstants {

// What a new era has stored.
inline const OrderedMap<IBUpgrade, float> DefaultUpgradeValues;

// The manager upgrade, under which a service's income collector is listed.
constexpr IBUpgrade ServiceTypeToIBUpgrade(ServiceType service) {
    switch (service) {
    case ServiceType::Service_Goods_1: return IBUpgrade::SERVICE_2_MANAGER;
    case ServiceType::Service_Passenger_2: return IBUpgrade::SERVICE_3_MANAGER;
    case ServiceType::Service_Goods_2: return IBUpgrade::SERVICE_4_MANAGER;
    case ServiceType::Service_Passenger_3: return IBUpgrade::SERVICE_5_MANAGER;
    case ServiceType::Service_Goods_3: return IBUpgrade::SERVICE_7_MANAGER;
    default: return IBUpgrade::SERVICE_1_MANAGER;
    }
}

// Only the managers of the first five services count.
constexpr bool IsIncomeCollectorUpgrade(IBUpgrade upgrade) {
    return upgrade >= IBUpgrade::SERVICE_1_MANAGER && upgrade <= IBUpgrade::SERVICE_5_MANAGER;
}

} // namespace IBConstants

} // namespace Tovak
