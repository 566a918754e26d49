#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/ServiceType.h"

namespace Tovak {

class ITouchReceiver;
class TouchManager;
class ZoneTouchReceiver;

using ServiceTypeToZoneTouchReceiverDict = SerializedDictionary<ServiceType, Ref<ZoneTouchReceiver>>;
using GachaCardToZoneTouchReceiverDict = SerializedDictionary<GachaCard, Ref<ZoneTouchReceiver>>;
using GachaCardToGoodsZoneTouchReceiverDict = SerializedDictionary<GachaCard, Ref<ITouchReceiver>>;

// Takes the player to a zone, for the Go buttons of missions. It finds the town's train zones by itself; content lists
// only the fields that a mission leads to.
class AutomaticTouchManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialze(Ref<TouchManager> touchManager) { m_TouchManager = touchManager; }

    // Open a zone as a tap would. For a service that has not been built, the first only moves the view there.
    void SelectZone(ServiceType serviceType);
    void SelectZoneByGachaCard(GachaCard gachaCard);

    // Only moves the view.
    void GoToZone(ServiceType serviceType);

private:
    void FindZones();

    GachaCardToGoodsZoneTouchReceiverDict m_GachaCardToGoodsZoneTouchReceiverDict;
    Ref<GameObject> m_WorldCenterTM;

    Ref<TouchManager> m_TouchManager;
    ServiceTypeToZoneTouchReceiverDict m_ServiceTypeToZoneTouchReceiverDict;
    GachaCardToZoneTouchReceiverDict m_GachaCardToZoneTouchReceiverDict;
};

} // namespace Tovak
