#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// While enabled, unlocks each card as the player's experience reaches it.
class GachaXPListener : public Component, public IEventsListener {
public:
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tovak
