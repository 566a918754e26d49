#pragma once

#include "game/production/trucks/ResourceOrder.h"
#include "game/town/TrainDocument.h"

namespace Tovak {

class TransportVehicleZone;

// A request for goods. In an era with trucks it names their fleet, and one order for each wagon.
struct GoodsTrainDocument : TrainDocument {
    Ref<Tovak::TransportVehicleZone> TransportVehicleZone;
    std::vector<ResourceOrder> ResourceOrders;
};

} // namespace Tovak
