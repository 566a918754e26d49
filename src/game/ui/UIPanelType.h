#pragma once

#include "game/Game.h"

namespace Tovak {

// The panels that a selected zone can open.
NAMED_ENUM(UIPanelType, UpgradePanel, UpgradePanelWithAction, ExportsPanel, UpgradePanelSingular,
           UpgradePanelWithActionSingular, OneActionButtonPanel, JoystickActionPanel, NONE = 1000);

} // namespace Tovak
