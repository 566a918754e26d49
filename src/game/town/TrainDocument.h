#pragma once

#include "game/town/ServiceType.h"
#include "game/town/stations/IServiceDocument.h"

namespace Tovak {

class RailwayLineStation;
class TrainStation;
class TrainStationZone;
class TrainSubStation;

struct ServiceInfo {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    Ref<GameObject> CashCollectionTM; // where the income bubble appears
    float ServiceSpeed = 0;
    bool IsZoneAutomated = false; // as it was at the end of the run
};

// One customer's request for a train. The generator names the service, the job adds the line and its substation, and
// the station that takes it adds itself and its zone. A train is built from one that holds only those last two.
struct TrainDocument : IServiceDocument {
    std::string CustomerName;
    Tovak::ServiceInfo ServiceInfo;
    Ref<TrainSubStation> TrainSubstation;
    Ref<Tovak::TrainStationZone> TrainStationZone;
    Ref<Tovak::TrainStation> TrainStation;
    Ref<Tovak::RailwayLineStation> RailwayLineStation;

    // The same record as a train document. Throws for one of another kind.
    static std::shared_ptr<TrainDocument> From(const std::shared_ptr<IServiceDocument>& document) {
        return {document, &dynamic_cast<TrainDocument&>(*document)};
    }
};

} // namespace Tovak
