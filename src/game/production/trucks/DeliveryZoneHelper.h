#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

class IDeliveryZone;
class ITransportVehicle;

// Empties a truck into a zone's own pile, one item at a time. The towns use loading areas instead.
class DeliveryZoneHelper : public Component {
public:
    // What counts against the zone's capacity. Unloading does not change it.
    int CurrentZoneCapacity = 0;

    void Initialize(Ref<IDeliveryZone> deliveryZone) { m_DeliveryZone = deliveryZone; }
    bool IsZoneFull(Item::Type itemType) const;

    // One truck at a time: a start ends the unloading before it.
    void OnItemCollectionStart(Ref<ITransportVehicle> vehicle);
    void OnItemCollectionEnd() { m_CollectionRoutine.Stop(); }

private:
    Routine Unload(Ref<ITransportVehicle> vehicle);

    Ref<IDeliveryZone> m_DeliveryZone;
    RoutineHandle m_CollectionRoutine;
};

} // namespace Tovak
