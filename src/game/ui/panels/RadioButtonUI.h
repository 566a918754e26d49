#pragma once

#include "game/Game.h"

namespace Tovak {

// An ON/OFF switch with a sliding knob. A locked one is not shown and does not answer.
class RadioButtonUI : public Component {
public:
    // Raised only when the player flips it.
    Signal<bool> OnToggled;

    void Describe(Fields& fields) override;

    Ref<Button> ToggleButton() const { return m_ToggleButton; }
    bool IsOn() const { return m_IsOn; }
    bool IsLocked() const { return m_IsLocked; }

    void SetState(bool isOn, bool isLocked);
    void SetStateSilent(bool isOn, bool isLocked) { SetState(isOn, isLocked); }

    void UpdateVisuals(bool instant);
    void OnButtonClicked();

protected:
    void Awake() override;

private:
    Ref<GameObject> m_DisplayGO;
    Ref<RectTransform> m_ToggleRectTransform;
    Ref<Image> m_BgImage;
    Vec2 m_ToggleOffOnPositions{-50, 50};
    Ref<Label> m_LabelTM;
    std::string m_OnLabel = "ON";
    std::string m_OffLabel = "OFF";
    Ref<Button> m_ToggleButton;
    Color m_OnColor{0, 1, 0, 1};
    Color m_OffColor{0.5f, 0.5f, 0.5f, 1};

    bool m_IsOn = false;
    bool m_IsLocked = false;
};

} // namespace Tovak
