/*
 * Keeps an on/off state and draws it as a colour, a label and a knob position. Code sets it
 * through SetState, which jumps to the new look without raising OnToggled; a press flips it,
 * slides the knob and then raises the signal.
 */
#include "game/ui/panels/RadioButtonUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"

namespace Tovak {

REGISTER_CLASS(RadioButtonUI);

namespace {

constexpr float k_SlideSeconds = 0.25f;

} // namespace

void RadioButtonUI::Describe(Fields& fields) {
    fields.Required("m_DisplayGO", m_DisplayGO);
    fields.Required("m_ToggleRectTransform", m_ToggleRectTransform);
    fields.Required("m_BgImage", m_BgImage);
    fields("m_ToggleOffOnPositions", m_ToggleOffOnPositions);
    fields.Required("m_LabelTM", m_LabelTM);
    fields("m_OnLabel", m_OnLabel);
    fields("m_OffLabel", m_OffLabel);
    fields.Required("m_ToggleButton", m_ToggleButton);
    fields("m_OnColor", m_OnColor);
    fields("m_OffColor", m_OffColor);
}

void RadioButtonUI::Awake() {
    m_ToggleButton->OnClick.Connect(this, &RadioButtonUI::OnButtonClicked);
}

void RadioButtonUI::SetState(bool isOn, bool isLocked) {
    m_IsOn = isOn;
    m_IsLocked = isLocked;
    UpdateVisuals(true);
}

void RadioButtonUI::UpdateVisuals(bool instant) {
    m_DisplayGO->SetActive(!m_IsLocked);
    // The hidden parts keep their old look until the SetState that unlocks the switch repaints
    // them.
    if (m_IsLocked)
        return;
    m_BgImage->SetColor(m_IsOn ? m_OnColor : m_OffColor);
    m_LabelTM->SetKey(m_IsOn ? m_OnLabel : m_OffLabel);

    // x is the off position and y the on position: with the default {-50, 50}, on puts the knob at
    // 50.
    const float knobX = m_IsOn ? m_ToggleOffOnPositions.y : m_ToggleOffOnPositions.x;
    // A slide still under way would otherwise pull the knob off its new position.
    Tween::Kill(Ref<GameObject>(m_ToggleRectTransform->Object()));
    if (instant)
        m_ToggleRectTransform->SetAnchoredPosition({knobX, 0});
    else
        UiTween::AnchoredMoveX(m_ToggleRectTransform, knobX, k_SlideSeconds).Ease(Ease::OutCubic);
}

void RadioButtonUI::OnButtonClicked() {
    if (m_IsLocked)
        return;
    m_IsOn = !m_IsOn;
    UpdateVisuals(false);
    // Raised last, so a listener already reads the new value from IsOn.
    OnToggled(m_IsOn);
}

} // namespace Tovak
