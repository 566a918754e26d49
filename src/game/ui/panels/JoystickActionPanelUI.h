#pragma once

#include "game/ui/panels/ISingularPanelUIUser.h"
#include "game/ui/panels/IUIPanel.h"

#include <optional>

namespace Tovak {

// A zone that is walked through with a stick.
class IJoystickPanelUIUser : public IUIPanelUser {
public:
    // Each frame while the panel is open: x to the right, y up, each from -1 to 1.
    virtual void OnJoystickUpdate(Vec2 direction) = 0;
};

// What the panel calls: the closing, and each move of the stick.
struct JoystickActionPanelUIConfig : IPanelConfig {
    Action OnClosePanel;
    Callback<Vec2> OnJoystickUpdate;
};

// A stick at the bottom of the screen and a button that closes it.
class JoystickActionPanelUI : public IUIPanel {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override { Build(config); }
    void Show() override;
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }

private:
    void Update() override;
    void Close();

    Ref<Canvas> m_Canvas;
    Ref<Joystick> m_FloatingJoystick;
    Ref<Button> m_CloseBtn;
    std::optional<JoystickActionPanelUIConfig> m_Config;
    Vec2 m_LastDirection{0};
};

} // namespace Tovak
