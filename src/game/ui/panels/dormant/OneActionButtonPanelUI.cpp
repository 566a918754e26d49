/*
 * Shows one button that is held for an action, and passes the press and the release on to the
 * caller. Build has to come first: it keeps a copy of the configuration, whose callbacks the close
 * and pointer handlers run, and without one a press does nothing. UpdatePanel then covers or
 * uncovers the button and picks the text for an unavailable action, without changing that copy.
 * The panel is shown and hidden through its canvas, which a press also checks.
 */
#include "game/ui/panels/dormant/OneActionButtonPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiTransition.h"
#include "game/sdk/support/Helper.h"

namespace Tovak {

REGISTER_CLASS(OneActionButtonPanelUI);

void OneActionButtonPanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields("m_MoveTransition", m_MoveTransition);
    fields.Required("m_UIPointerEventHandler", m_UIPointerEventHandler);
    fields.Required("m_ActionTM", m_ActionTM);
    fields.Required("m_IconUI", m_IconUI);
    fields.Required("m_SecondaryIconUI", m_SecondaryIconUI);
    fields.Required("m_PressedDisableUI", m_PressedDisableUI);
    fields.Required("m_PressedEnableUI", m_PressedEnableUI);
    fields.Required("m_StationFullHolder", m_StationFullHolder);
    fields.Required("m_ActionUnAvailableTM", m_ActionUnAvailableTM);
    fields.Method("HandleCloseBtnClicked", [this] { HandleCloseBtnClicked(); });
}

void OneActionButtonPanelUI::Init(Ref<UIPanelManager>) {
    m_UIPointerEventHandler->OnDown.Connect(this, &OneActionButtonPanelUI::OnActionButtonPressed);
    m_UIPointerEventHandler->OnUp.Connect(this, &OneActionButtonPanelUI::OnActionButtonReleased);
}

void OneActionButtonPanelUI::Build(const IPanelConfig& config) {
    // Cleared first, so that a configuration of the wrong kind, which throws on the next line,
    // leaves no callbacks of the earlier one behind.
    m_Config.reset();
    m_Config = ConfigOfKind<OneActionButtonPanelUIConfig>(config, "OneActionButtonPanelUI");
    m_IconUI->SetSprite(m_Config->Icon);
    m_SecondaryIconUI->SetSprite(m_Config->Icon);
    m_ActionTM->SetText(m_Config->ActionText);
    m_ActionUnAvailableTM->SetText(m_Config->ActionUnavailableText);
}

void OneActionButtonPanelUI::UpdatePanel(const IPanelConfig& config) {
    const auto& update = ConfigOfKind<OneActionButtonPanelUIConfig>(config, "OneActionButtonPanelUI");
    m_StationFullHolder->SetActive(!update.IsActionEnabled);
    if (update.IsActionEnabled)
        return;
    // With the action disabled, a remaining time of 90 is shown as a formatted time, while 0 shows
    // the caller's text.
    if (update.ActionRemainingTime > 0)
        m_ActionUnAvailableTM->SetText(Helper::FormatTime(update.ActionRemainingTime));
    else
        m_ActionUnAvailableTM->SetText(update.ActionUnavailableText);
}

void OneActionButtonPanelUI::Show() {
    m_Canvas->SetEnabled(true);
    if (m_MoveTransition)
        m_MoveTransition->TransitionIn();
}

void OneActionButtonPanelUI::Hide() {
    m_Canvas->SetEnabled(false);
}

bool OneActionButtonPanelUI::IsButtonPressed() const {
    return m_PressedEnableUI->IsActive();
}

Ref<GameObject> OneActionButtonPanelUI::GetActionButtonTM() const {
    return m_ActionTM->Object();
}

void OneActionButtonPanelUI::HandleCloseBtnClicked() {
    // Hide does not run this callback, so hiding the panel from code stays silent.
    if (m_Config && m_Config->OnClosePanel)
        m_Config->OnClosePanel();
    Hide();
}

void OneActionButtonPanelUI::OnActionButtonPressed() {
    if (!m_Canvas->IsEnabled() || !m_Config || !m_Config->OnActionStart)
        return;
    m_Config->OnActionStart();
    m_PressedDisableUI->SetActive(false);
    m_PressedEnableUI->SetActive(true);
}

void OneActionButtonPanelUI::OnActionButtonReleased() {
    // The canvas is not checked here as it is for a press, so a hold can still end after the panel
    // was hidden.
    if (!m_Config || !m_Config->OnActionEnd)
        return;
    m_Config->OnActionEnd();
    m_PressedDisableUI->SetActive(true);
    m_PressedEnableUI->SetActive(false);
}

} // namespace Tovak
