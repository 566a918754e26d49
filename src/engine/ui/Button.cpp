/*
 * Turns pointer events into a press flag and a time stamp, from which the drawn scale is worked
 * out whenever Affect runs. No animation is stepped or stored: Squash needs only the flag, the
 * time of the last change and the unscaled clock.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"
#include "engine/core/TreeVersion.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_CLASS(Button);
REGISTER_OBJECT_KEY("button", UiShorthand("Button", "onClick"));

namespace {

constexpr float k_SquashSeconds = 0.06f;
constexpr float k_ReboundSeconds = 0.25f;

} // namespace

void Button::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("onClick", m_OnClick);
    fields("interactable", m_IsInteractable);
    fields("greysOut", m_GreysOut);
    fields("pressedScale", m_PressedScale);
    fields.Method("Click", [this] { Click(); });
}

void Button::SetInteractable(bool isInteractable) {
    if (std::exchange(m_IsInteractable, isInteractable) != isInteractable)
        TreeVersion::Raise();
}

void Button::Affect(UiState& state) const {
    state.IsGreyed |= m_GreysOut && !m_IsInteractable;
    // The lerp must stay unclamped to let the rebound through: a squash of -0.1 with the default
    // 0.92 gives 1.008, a little over full size.
    ScalePicture(state, LerpUnclamped(1.0f, m_PressedScale, Squash()));
}

void Button::Click() {
    m_OnClick();
    OnClick();
}

void Button::HandleDown(const Pointer&) {
    if (!m_IsInteractable)
        return;
    m_IsPressed = true;
    m_PressChangedAt = Time::UnscaledNow();
}

void Button::HandleUp(const Pointer&) {
    // Only a press that was taken is released, so lifting a finger from a button that ignored it
    // starts no rebound.
    if (std::exchange(m_IsPressed, false))
        m_PressChangedAt = Time::UnscaledNow();
}

void Button::HandleClick(const Pointer&) {
    if (!m_IsInteractable)
        return;
    // A direct call of Click skips both this notice and the check above.
    UiSystem::Get().OnAnyClick(*this);
    Click();
}

// 0 at rest and 1 when held down; the rebound overshoots below 0.
float Button::Squash() const {
    if (!m_PressChangedAt)
        return 0;
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - *m_PressChangedAt);
    if (m_IsPressed)
        return Clamp01(elapsed / k_SquashSeconds);
    return elapsed < k_ReboundSeconds ? 1 - Eased(Ease::OutBack, elapsed / k_ReboundSeconds) : 0;
}

} // namespace Engine
