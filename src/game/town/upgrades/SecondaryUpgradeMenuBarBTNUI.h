#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/ui/hud/MenuBarBtnUI.h"

namespace Tovak {

// The menu bar's button for the secondary upgrades. It wears a badge while the player can afford one.
class SecondaryUpgradeMenuBarBTNUI : public MenuBarBtnUI, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> m_UpgradePossibleGO;
};

} // namespace Tovak
