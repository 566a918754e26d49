/*
 * Turns the menu-bar button's look between offered, running and cooling down by switching markers,
 * name and whether it takes a tap. The run and the cooldown share one countdown key and one
 * pointer to the active label, so each tick writes to the label of the timer started last. A tap
 * goes through ShowUIPanel to the zone, which decides what to show. The methods don't undo one
 * another's markers, so a caller hides the old one or calls Reset before showing the next.
 */
#include "game/trains/limited_edition/LimitedEditionZoneIngressUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/GameManager.h"
#include "game/trains/limited_edition/LimitedEditionZone.h"
#include "game/trains/limited_edition/LimitedEditionZoneUI.h"

namespace Tovak {

REGISTER_CLASS(LimitedEditionZoneIngressUI);

void LimitedEditionZoneIngressUI::Describe(Fields& fields) {
    MenuBarBtnUI::Describe(fields);
    fields.Required("m_AvailableMarker", m_AvailableMarker);
    fields.Required("m_InProgressMarker", m_InProgressMarker);
    fields.Required("m_CooldownTimerMarker", m_CooldownTimerMarker);
    fields.Required("m_CooldownTimer", m_CooldownTimer);
    fields.Required("m_InProgressTimer", m_InProgressTimer);
    fields.Required("m_NameText", m_NameText);
    fields.Method("ShowUIPanel", [this] { ShowUIPanel(); });
}

void LimitedEditionZoneIngressUI::OnAwake() {
    MenuBarBtnUI::OnAwake();
    m_CountdownManager = GameManager::Instance()->GetManager<CountDownManager>();
}

// A button outside the menu bar is not woken by it.
Ref<CountDownManager> LimitedEditionZoneIngressUI::CountDowns() {
    if (!m_CountdownManager)
        m_CountdownManager = GameManager::Instance()->GetManager<CountDownManager>();
    return m_CountdownManager;
}

void LimitedEditionZoneIngressUI::SetInteractable(bool isInteractable) const {
    if (const Ref<Button> button = Btn())
        button->SetInteractable(isInteractable);
}

void LimitedEditionZoneIngressUI::Reset() {
    SetNameText("LIMITED EDITION");
    m_AvailableMarker->SetActive(false);
    m_InProgressMarker->SetActive(false);
    SetInteractable(false);
    m_CooldownTimerMarker->SetActive(false);
}

void LimitedEditionZoneIngressUI::ShowAvailableMarker() {
    SetNameText("LIMITED EDITION");
    m_AvailableMarker->SetActive(true);
    // This is the one place in the class that lets the button be tapped; the run and cooldown
    // methods all switch it off.
    SetInteractable(true);
}

void LimitedEditionZoneIngressUI::HideAvailableMarker() {
    m_AvailableMarker->SetActive(false);
}

void LimitedEditionZoneIngressUI::ShowInProgressMarker() {
    m_InProgressMarker->SetActive(true);
    SetInteractable(false);
}

void LimitedEditionZoneIngressUI::HideInProgressMarker() {
    m_InProgressMarker->SetActive(false);
    SetInteractable(false);
}

// Sets only the name and the time; the marker around them comes from ShowInProgressMarker, whereas
// StartCooldownTimer shows its own.
void LimitedEditionZoneIngressUI::StartInProgressTimer(float seconds) {
    SetNameText("IN PROGRESS");
    // The label is chosen before the countdown starts, because the ticks write to whichever label
    // is set here, and it gets its first text at once rather than at the first tick.
    m_ActiveCountdownText = m_InProgressTimer;
    m_ActiveCountdownText->SetText(LimitedEditionTimeText(seconds));
    CountDowns()->PlayCountDownByCreateOrUpdate(KEY_COUNTDOWN_LIMITED_ZONE_INGRESS, {seconds, this});
    SetInteractable(false);
}

void LimitedEditionZoneIngressUI::StartCooldownTimer(float seconds) {
    SetNameText("NEXT IN");
    m_ActiveCountdownText = m_CooldownTimer;
    m_ActiveCountdownText->SetText(LimitedEditionTimeText(seconds));
    m_CooldownTimerMarker->SetActive(true);
    CountDowns()->PlayCountDownByCreateOrUpdate(KEY_COUNTDOWN_LIMITED_ZONE_INGRESS, {seconds, this});
    SetInteractable(false);
}

void LimitedEditionZoneIngressUI::SetNameText(std::string_view text) {
    m_NameText->SetText(text);
}

void LimitedEditionZoneIngressUI::ShowUIPanel() {
    if (m_LimitedEditionZone)
        m_LimitedEditionZone->ShowUI();
}

void LimitedEditionZoneIngressUI::OnCountDownTimeUpdate(const std::string& /*key*/, TimeSpan remaining) {
    // No label is chosen until one of the two timers has been started.
    if (m_ActiveCountdownText)
        m_ActiveCountdownText->SetText(LimitedEditionTimeText(static_cast<float>(remaining.TotalSeconds())));
}

void LimitedEditionZoneIngressUI::OnCountDownEnd(const std::string& /*key*/) {
    // The shared key brings the end of a run here too; the in-progress marker is left on until
    // HideInProgressMarker or Reset.
    m_CooldownTimerMarker->SetActive(false);
}

} // namespace Tovak
