/*
 * Keeps what shows a bool in step with it: two objects, of which one is active, and a knob.
 * SetIsOn slides the knob and signals a change, while SetIsOnWithoutNotify places it at once and
 * stays silent.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"

namespace Engine {

REGISTER_CLASS(Toggle);

namespace {

constexpr float k_SlideSeconds = 0.2f;

} // namespace

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("isOn", m_IsOn);
    fields("whenOn", m_WhenOn);
    fields("whenOff", m_WhenOff);
    fields("knob", m_Knob);
    fields("knobTravel", m_KnobTravel);
}

void Toggle::Click() {
    // The state changes first, so whatever Button::Click sets off finds the new one.
    SetIsOn(!m_IsOn);
    Button::Click();
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == m_IsOn)
        return;
    m_IsOn = isOn;
    ShowFace();
    if (m_Knob)
        Tween::Between(m_Knob, m_Knob->AnchoredPosition(), KnobPosition(), k_SlideSeconds, [knob = m_Knob](Vec2 at) {
            knob->SetAnchoredPosition(at);
        }).Unscaled();
    OnValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    m_IsOn = isOn;
    ShowFace();
    if (m_Knob) {
        // A slide still running would go on moving the knob away from its place.
        Tween::Kill(m_Knob);
        m_Knob->SetAnchoredPosition(KnobPosition());
    }
}

void Toggle::ShowFace() const {
    if (m_WhenOn)
        m_WhenOn->SetActive(m_IsOn);
    if (m_WhenOff)
        m_WhenOff->SetActive(!m_IsOn);
}

Vec2 Toggle::KnobPosition() const {
    // A travel of 80 gives an x of 40 or -40; y stays as it is.
    return {(m_IsOn ? m_KnobTravel : -m_KnobTravel) / 2, m_Knob->AnchoredPosition().y};
}

} // namespace Engine
