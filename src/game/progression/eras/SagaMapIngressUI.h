#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/ui/hud/MenuBarBtnUI.h"

namespace Tovak {

// The menu bar's button for the map. It wears a mark while some passive income waits for the player.
class SagaMapIngressUI : public MenuBarBtnUI, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnEvent(TovakEvent, const IEventData&) override { UpdateExclamation(); }

private:
    void UpdateExclamation();

    Ref<GameObject> m_Exclamation;
};

} // namespace Tovak
