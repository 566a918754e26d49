#pragma once

#include "game/town/ServiceType.h"

namespace Tovak {

class ITransportVehicle;
class TownManager;

// Opens a goods service's first truck with the service, and the others as its warehouse is upgraded: the warehouse's
// Capacity value is the number of trucks.
class TransportVehicleUnlocker : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialise(Ref<TownManager> townManager);

private:
    using Fleet = std::vector<Ref<ITransportVehicle>>;

    void Watch(TownManager& town, ServiceType service, Fleet& fleet);
    static void OpenFirst(const Fleet& fleet);
    static void OpenMore(const Fleet& fleet, double count);

    // The trucks of the three goods services, in the order they open. An empty list takes all that serve its service.
    Fleet m_CoalTransportVehicles;
    Fleet m_IronTransportVehicles;
    Fleet m_ResourceCTransportVehicles;
};

} // namespace Tovak
