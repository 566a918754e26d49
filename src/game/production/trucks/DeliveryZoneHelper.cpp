/*
 * Moves items from a truck to a delivery zone in a timed routine, of which one runs at a time;
 * Initialize must have given the zone first.
 */
#include "game/production/trucks/DeliveryZoneHelper.h"

#include "game/production/trucks/ITransportVehicle.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/trains/goods/GoodsTrainZone.h"

namespace Tovak {

REGISTER_CLASS(DeliveryZoneHelper);

namespace {

constexpr double k_SecondsPerItem = 0.15;

} // namespace

bool DeliveryZoneHelper::IsZoneFull(Item::Type itemType) const {
    return CurrentZoneCapacity >= m_DeliveryZone->TotalCapacityFor(itemType);
}

void DeliveryZoneHelper::OnItemCollectionStart(Ref<ITransportVehicle> vehicle) {
    m_CollectionRoutine.Stop();
    m_CollectionRoutine = StartRoutine(Unload(vehicle));
}

Routine DeliveryZoneHelper::Unload(Ref<ITransportVehicle> vehicle) {
    // Room is tested before an item is taken, and the pause follows AddItem, so stopping between
    // items leaves none in hand.
    while (!m_DeliveryZone->IsZoneFullForItem(vehicle->TransportingItem())) {
        const Ref<Item> item = vehicle->TryGetItem();
        if (!item)
            break;
        m_DeliveryZone->AddItem(item);
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
        co_await Seconds(k_SecondsPerItem);
    }
}

} // namespace Tovak
