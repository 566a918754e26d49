/*
 * Turns a zone's panel user into the config that its panel type needs, and hands that to the
 * UIPanelManager. The overloads that take a zone fetch its user and forward to those that take a
 * user. Hiding and milestone effects need no user, so they go straight through.
 */
#include "game/ui/panels/UIPanelPainter.h"

#include "game/sdk/TovakSDK.h"
#include "game/town/zones/IStationZone.h"
#include "game/town/zones/StationZoneSingularPanelUIUser.h"
#include "game/ui/panels/JoystickActionPanelUI.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UpgradePanelUISingular.h"

namespace Tovak::UIPanelPainter {

void PaintPanel(UIPanelType panelType, const IStationZone& stationZone) {
    PaintPanel(panelType, stationZone.PanelUIUser());
}

void PaintPanel(UIPanelType panelType, Ref<IUIPanelUser> iPanelUser) {
    if (panelType == UIPanelType::JoystickActionPanel) {
        const Ref<IJoystickPanelUIUser> user = iPanelUser.As<IJoystickPanelUIUser>();
        JoystickActionPanelUIConfig config;
        // The panel sees only these two callbacks, and they carry the user with them.
        config.OnClosePanel = {user, [user] { user->OnPanelClose(); }};
        config.OnJoystickUpdate = {user, [user](Vec2 direction) { user->OnJoystickUpdate(direction); }};
        // The config is a local passed by reference, so the panel has to copy what it keeps, as
        // JoystickActionPanelUI::Build does.
        TovakSDK::UIPanel->BuildAndShowPanel(panelType, config);
    }
    if (panelType == UIPanelType::UpgradePanelSingular)
        TovakSDK::UIPanel->BuildAndShowPanel(panelType,
                                             SingularUpgradePanelUIConfig(iPanelUser.As<ISingularPanelUIUser>()));
}

void UpdatePanel(UIPanelType panelType, const IStationZone& stationZone) {
    UpdatePanel(panelType, stationZone.PanelUIUser());
}

void UpdatePanel(UIPanelType panelType, Ref<IUIPanelUser> iPanelUser) {
    // An update for JoystickActionPanel ends here, so that panel keeps the callbacks PaintPanel
    // gave it.
    if (panelType == UIPanelType::UpgradePanelSingular)
        TovakSDK::UIPanel->UpdatePanel(panelType, SingularUpgradePanelUIConfig(iPanelUser.As<ISingularPanelUIUser>()));
}

void HidePanel(UIPanelType panelType) {
    TovakSDK::UIPanel->HidePanel(panelType);
}

void HandleMilestoneEffect(UIPanelType panelType) {
    TovakSDK::UIPanel->HandleMilestoneEffect(panelType);
}

} // namespace Tovak::UIPanelPainter
