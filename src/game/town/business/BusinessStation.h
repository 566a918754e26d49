#pragma once

#include "game/town/business/IBServiceType.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

class IBCustomer;
class IBEmployee;

// What a walk-in customer asks of a business station, and who serves it there.
struct BusinessServiceDocument : IServiceDocument {
    Ref<IBCustomer> Customer;
    Ref<IStation> Station;
    Ref<IBEmployee> Employee;
    IBServiceType CurrentServiceType = IBServiceType::NONE;
    IBServiceType ActualServiceType = IBServiceType::NONE;
    float ServiceTime = 0;
    bool IsExiting = false;
};

// A station of a walk-in business. It starts free, like every station.
class BusinessStation : public IStation {};

// A business station that counts the customers it is serving.
class IBusinessStation : public IStation {
public:
    using IStation::AssignService;
    using IStation::EndService;

    int ActiveCustomerCount = 0;

    // A customer arrives, and leaves.
    void AssignService(std::shared_ptr<IServiceDocument> /*serviceDocument*/) { ++ActiveCustomerCount; }
    void EndService(std::shared_ptr<IServiceDocument> /*serviceDocument*/) { --ActiveCustomerCount; }
};

// The zone of a walk-in business, with its stations.
class IBusinessZone : public IStationZone {};

} // namespace Tovak
