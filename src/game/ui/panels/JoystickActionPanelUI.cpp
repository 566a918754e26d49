/*
 * Passes the stick's direction to whoever the panel was built for, and tells them when it closes.
 * Build stores the callbacks, Update uses them while the canvas is enabled, and Close takes them
 * out, so a second press before the next Build reports nothing.
 */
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
    fields.Required("m_FloatingJoystick", m_FloatingJoystick);
    fields.Required("m_CloseBtn", m_CloseBtn);
}

void JoystickActionPanelUI::Init(Ref<UIPanelManager>) {
    m_CloseBtn->OnClick.Connect(this, &JoystickActionPanelUI::Close);
    Hide();
}

void JoystickActionPanelUI::Build(const IPanelConfig& config) {
    const auto* joystickConfig = dynamic_cast<const JoystickActionPanelUIConfig*>(&config);
    // A config of another type leaves no callbacks, and Update and Close then call nobody.
    m_Config = joystickConfig ? std::optional(*joystickConfig) : std::nullopt;
    // After a rebuild, a stick at zero stays silent, while one held at (1, 0) is reported again.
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
    if (!m_Config || !m_Config->OnJoystickUpdate || !m_Canvas->IsEnabled() ||
        m_FloatingJoystick->Direction() == m_LastDirection)
        return;
    m_LastDirection = m_FloatingJoystick->Direction();
    m_Config->OnJoystickUpdate(m_LastDirection);
}

// The user hears of it after the panel has gone, so that it may open another.
void JoystickActionPanelUI::Close() {
    UIPanelPainter::HidePanel(UIPanelType::JoystickActionPanel);
    // Emptied before the call, so that a user who reopens this panel from OnClosePanel does not
    // lose the new config.
    if (const std::optional<JoystickActionPanelUIConfig> config = std::exchange(m_Config, std::nullopt))
        config->OnClosePanel();
}

} // namespace Tovak
