#include "game/ui/panels/JoystickActionPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/ui/panels/UIPanelPainter.h"

namespace Tovak {

REGISTER_CLASS(JoystickActionPanelUI);

void JoystickActionPanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Joystick", m_Joystick);
    fields.Required("m_CloseBtn", m_CloseBtn);
}

void JoystickActionPanelUI::Init(Ref<UIPanelManager>) {
    m_CloseBtn->OnClick.Connect(this, &JoystickActionPanelUI::Close);
    Hide();
}

void JoystickActionPanelUI::Build(const IPanelConfig& config) {
    m_User = dynamic_cast<const JoystickPanelConfig&>(config).User;
    m_LastDirection = Vec2(0);
}

void JoystickActionPanelUI::Show() {
    m_Canvas->SetEnabled(true);
}

void JoystickActionPanelUI::Hide() {
    m_Canvas->SetEnabled(false);
}

// The user hears of each move of the stick.
void JoystickActionPanelUI::Update() {
    if (!m_User || !m_Canvas->IsEnabled() || m_Joystick->Direction() == m_LastDirection)
        return;
    m_LastDirection = m_Joystick->Direction();
    m_User->OnJoystickUpdate(m_LastDirection);
}

// The user hears of it after the panel has gone, so that it may open another.
void JoystickActionPanelUI::Close() {
    UIPanelPainter::HidePanel(UIPanelType::JoystickActionPanel);
    if (const Ref<IJoystickPanelUIUser> user = std::exchange(m_User, {}))
        user->OnPanelClose();
}

} // namespace Tovak
