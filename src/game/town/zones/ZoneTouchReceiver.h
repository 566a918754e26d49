#pragma once

#include "game/sdk/touch/ITouchReceiver.h"

namespace Tovak {

class IStationZone;

// Passes a tap on one of a zone's further colliders to the zone.
class ZoneTouchReceiver : public Component, public ITouchReceiver {
public:
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;

    // Finds the zone among the parents.
    void Cache();

protected:
    void Awake() override { Cache(); }

private:
    Ref<IStationZone> m_StationZonne;
};

} // namespace Tovak
