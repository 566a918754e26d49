#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/ui/hud/MenuBarBtnUI.h"

namespace Tovak {

// The cards' button of the menu bar. It wears a mark while a card has the fragments for its next level.
class GachaIngressUI : public MenuBarBtnUI, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnEvent(TovakEvent, const IEventData&) override { RefreshMark(); }

private:
    void RefreshMark() const;

    Ref<GameObject> m_Esclamation;
};

} // namespace Tovak
