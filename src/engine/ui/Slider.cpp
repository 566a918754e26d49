/*
 * Turns a finger's place along a track into a value, and the value into the fill's amount and the
 * handle's anchors. Presses, drags and new limits go through SetValue, which clamps, redraws and
 * then signals, but only if the clamped value differs from the one before.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace Engine {

REGISTER_CLASS(Slider);

void Slider::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("value", m_Value);
    fields("min", m_Least);
    fields("max", m_Greatest);
    fields("interactable", m_IsInteractable);
    fields("fill", m_Fill);
    fields("handle", m_Handle);
    fields.Check(m_Least <= m_Greatest, "max", "no less than min");
}

void Slider::SetValue(float value) {
    const float before = std::exchange(m_Value, std::clamp(value, m_Least, m_Greatest));
    Show();
    if (m_Value != before)
        OnValueChanged(m_Value);
}

void Slider::SetLimits(float least, float greatest) {
    m_Least = least;
    // An upper limit below the lower one is raised to it, so 5 and 3 become 5 and 5; std::clamp
    // needs them in order.
    m_Greatest = std::max(least, greatest);
    SetValue(m_Value);
}

void Slider::HandleDrag(const Pointer& pointer) {
    const RectTransform& track = m_Handle ? *m_Handle->ParentRect() : GetRect();
    const std::optional<Vec2> finger = track.ScreenToLocal(pointer.Position);
    if (m_IsInteractable && finger)
        SetValue(Lerp(m_Least, m_Greatest, InverseLerp(track.LocalRect().Min.x, track.LocalRect().Max.x, finger->x)));
}

void Slider::Show() const {
    const float fraction = InverseLerp(m_Least, m_Greatest, m_Value);
    if (m_Fill)
        m_Fill->SetFillAmount(fraction);
    if (m_Handle)
        m_Handle->SetAnchors({{fraction, m_Handle->Anchors().Min.y}, {fraction, m_Handle->Anchors().Max.y}});
}

} // namespace Engine
