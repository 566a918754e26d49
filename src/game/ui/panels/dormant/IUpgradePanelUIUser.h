#pragma once

#include "game/Game.h"
#include "game/town/economy/UpgradeProperty.h"

namespace Tovak {

// A zone that the classic panels' rows upgrade. The rows are built from values the caller reads off it.
class IUpgradePanelUIUser {
public:
    virtual ~IUpgradePanelUIUser() = default;

    virtual double GetIncome(UpgradeProperty property) const = 0;
    virtual void OnUpgradeClicked(UpgradeProperty property) = 0;
    virtual void OnUpgradeHeld(UpgradeProperty property) = 0;
    virtual void OnUpgradeReleased(UpgradeProperty property) = 0;
    virtual void OnPanelClose() = 0;
};

// A zone with a timed action that a panel's action button starts: seconds until it can, and the press and release.
class IUpgradePaneWithActionUIUser {
public:
    virtual ~IUpgradePaneWithActionUIUser() = default;

    virtual float RemainingTime() const = 0;
    virtual void OnActionStart() = 0;
    virtual void OnActionEnd() = 0;
};

} // namespace Tovak
