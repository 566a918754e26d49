#include "game/town/zones/ZoneTouchReceiver.h"

#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(ZoneTouchReceiver);

void ZoneTouchReceiver::Cache() {
    m_StationZonne = Object().GetComponentInParent<IStationZone>();
}

// Always the plain selection: a goods zone's own opens no panel, and this is the way to its upgrades.
void ZoneTouchReceiver::OnSelect(Action onSelectionDone) {
    m_StationZonne->IStationZone::OnSelect(std::move(onSelectionDone));
}

void ZoneTouchReceiver::ForceDeselect() {
    m_StationZonne->ForceDeselect();
}

} // namespace Tovak
