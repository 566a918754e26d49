/*
 * Turns a pointer position into a knob offset and a direction, both kept until the next Aim or
 * Release.
 */
#include "engine/ui/Joystick.h"

#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Joystick);

void Joystick::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("knob", m_Knob);
}

void Joystick::Aim(Vec2 screenPoint) {
    const RectTransform& area = GetRect();
    const std::optional<Vec2> local = area.ScreenToLocal(screenPoint);
    if (!local)
        return;
    // At least 1, so that a collapsed rectangle does not divide by zero. With radius 50, an offset
    // of (60, 80) is cut to (30, 40) and gives (0.6, 0.8).
    const float radius = std::max(1.0f, std::min(area.Width(), area.Height()) / 2);
    Vec2 offset = *local - area.LocalRect().Center();
    if (glm::length(offset) > radius)
        offset = glm::normalize(offset) * radius;
    m_Direction = offset / radius;
    if (m_Knob)
        m_Knob->SetAnchoredPosition(offset);
}

void Joystick::Release() {
    m_Direction = Vec2(0);
    if (m_Knob)
        m_Knob->SetAnchoredPosition(Vec2(0));
}

} // namespace Engine
