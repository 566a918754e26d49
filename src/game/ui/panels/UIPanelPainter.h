#pragma once

#include "game/ui/UIPanelType.h"

namespace Tovak {

class IStationZone;
class IUIPanelUser;

// How a zone opens, refreshes and closes its panel, without ever holding one.
namespace UIPanelPainter {

// These do nothing for any type but UpgradePanelSingular, whose user must be an ISingularPanelUIUser, and
// JoystickActionPanel, whose user must be an IJoystickPanelUIUser.
void PaintPanel(UIPanelType panelType, const IStationZone& stationZone);
void PaintPanel(UIPanelType panelType, Ref<IUIPanelUser> iPanelUser);
void UpdatePanel(UIPanelType panelType, const IStationZone& stationZone);
void UpdatePanel(UIPanelType panelType, Ref<IUIPanelUser> iPanelUser);

// These do nothing for NONE, or any other type without a panel.
void HidePanel(UIPanelType panelType);
void HandleMilestoneEffect(UIPanelType panelType);

} // namespace UIPanelPainter

} // namespace Tovak
