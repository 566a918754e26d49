#pragma once

#include "engine/ui/Button.h"

namespace Engine {

// A button that is on or off, and shows one of two objects accordingly. A knob, if it has one, slides between two ends.
class Toggle final : public Button {
public:
    Signal<bool> OnValueChanged;

    void Describe(Fields& fields) override;
    void Click() override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

protected:
    void Awake() override { SetIsOnWithoutNotify(m_IsOn); }

private:
    void ShowFace() const;
    Vec2 KnobPosition() const;

    bool m_IsOn = false;
    Ref<GameObject> m_WhenOn;
    Ref<GameObject> m_WhenOff;
    Ref<RectTransform> m_Knob;
    float m_KnobTravel = 80;
};

} // namespace Engine
