#pragma once

#include "game/Game.h"

namespace Tovak {

class IStation;
class IStationZone;

// A button that opens a station for nothing.
class StationUnlockHandler : public Component {
public:
    Ref<IStationZone> AssociatedZone;
    Ref<IStation> AssociatedStation;
    Ref<Button> BuildButton;

    void Describe(Fields& fields) override;

    // Takes the zone's first station.
    void Initialize(Ref<IStationZone> associatedZone);
    void Btn_Build() const;

protected:
    void Start() override;
};

} // namespace Tovak
