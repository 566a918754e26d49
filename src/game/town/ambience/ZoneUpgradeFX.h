#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class IStationZone;

// Lets buildings pulse whenever the zone on its object is upgraded.
class ZoneUpgradeFX : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Ref<GameObject>> m_ZoneObjectsToPulse;
    Ref<IStationZone> m_ThisZone;
};

} // namespace Tovak
