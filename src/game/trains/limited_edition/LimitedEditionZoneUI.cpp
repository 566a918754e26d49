/*
 * Shows the zone's activation panel and its world markers, and carries two results back to the
 * zone: a rewarded video activates it, and the end of the cooldown countdown makes it ready again.
 * Initialize has to come first, since the button listener, the zone and the countdown manager are
 * all set there. The Mark methods go through ShowMarkers, which sets all three markers together so
 * that no earlier one stays on.
 */
#include "game/trains/limited_edition/LimitedEditionZoneUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/services/ads/RVButton.h"
#include "game/trains/limited_edition/LimitedEditionZone.h"

namespace Tovak {

REGISTER_CLASS(LimitedEditionZoneUI);

std::string LimitedEditionTimeText(float seconds) {
    return Helper::Countdown(seconds);
}

void LimitedEditionZoneUI::Describe(Fields& fields) {
    fields.Required("m_ActivatePanelCanvas", m_ActivatePanelCanvas);
    fields.Required("m_ActivatePanel", m_ActivatePanel);
    fields.Required("m_AvailableUI", m_AvailableUI);
    fields.Required("m_CooldownUI", m_CooldownUI);
    fields.Required("m_InProgress", m_InProgress);
    fields.Required("m_RunRewardTM", m_RunRewardTM);
    fields.Required("m_CooldownText", m_CooldownText);
    fields.Required("m_ActivateButton", m_ActivateButton);
    fields.Required("m_CooldownProgressImage", m_CooldownProgressImage);
    fields("m_ActiveFillImage", m_ActiveFillImage);
    fields.Method("Btn_Close", [this] { m_Zone->OnPanelClose(); });
}

void LimitedEditionZoneUI::Initialize(Ref<LimitedEditionZone> zone) {
    m_Zone = zone;
    m_CountDownManager = GameManager::Instance()->GetManager<CountDownManager>();
    m_ActivateButton->AddOnRVClosedListener({this, &LimitedEditionZoneUI::OnRVClosed});
}

void LimitedEditionZoneUI::OnRVClosed(bool isRewarded) {
    // A video closed without a reward changes nothing here, so the panel stays as it was.
    if (isRewarded)
        m_Zone->Activate();
}

void LimitedEditionZoneUI::ShowActivatePanel(double reward) {
    m_RunRewardTM->SetText("<size=80%>Income:</size>" + std::string(14, ' ') +
                           LargeNumberCalculator::FormatNumber(reward, "{0:0.00}{1}"));
    m_ActivatePanelCanvas->SetEnabled(true);
    m_ActivatePanel->SetActive(true);
    // The ready marker gives way to the panel. Hiding the panel does not bring it back; that takes
    // MarkAvailable.
    m_AvailableUI->SetActive(false);
}

void LimitedEditionZoneUI::HideActivatePanel() {
    m_ActivatePanelCanvas->SetEnabled(false);
    m_ActivatePanel->SetActive(false);
}

bool LimitedEditionZoneUI::IsActivatePanelShown() const {
    return m_ActivatePanelCanvas->IsEnabled() && m_ActivatePanel->IsActive();
}

void LimitedEditionZoneUI::HideWorldUI() {
    ShowMarkers(false, false, false);
}

void LimitedEditionZoneUI::HideAll() {
    HideActivatePanel();
    HideWorldUI();
}

void LimitedEditionZoneUI::ShowMarkers(bool available, bool cooldown, bool inProgress) {
    m_AvailableUI->SetActive(available);
    m_CooldownUI->SetActive(cooldown);
    m_InProgress->SetActive(inProgress);
}

void LimitedEditionZoneUI::MarkAvailable() {
    ShowMarkers(true, false, false);
}

void LimitedEditionZoneUI::MarkInProgress() {
    ShowMarkers(false, false, true);
}

void LimitedEditionZoneUI::MarkCooldown(float seconds) {
    m_CooldownText->SetText(LimitedEditionTimeText(seconds));
    m_CooldownProgressImage->SetFillAmount(0);
    // A countdown that already runs is kept, so marking the cooldown again does not restart it. In
    // that case the given seconds and the empty bar last only until the next tick overwrites them.
    if (!m_CountDownManager->IsCountDownActive(CooldownKey))
        m_CountDownManager->PlayCountDownWithoutUI(CooldownKey, {seconds, this});
    ShowMarkers(false, true, false);
}

void LimitedEditionZoneUI::OnCountDownTimeUpdate(const std::string& /*key*/, TimeSpan remaining) {
    m_CooldownText->SetText(LimitedEditionTimeText(static_cast<float>(remaining.TotalSeconds())));
    const float length = m_Zone->CooldownTimeInSeconds();
    // The bar shows the share of the cooldown that has passed: with a length of 600 and 150
    // seconds left it is (600 - 150) / 600 = 0.75. A length of zero counts as full and avoids the
    // division. If more time is left than the length, the result is negative and is clamped to an
    // empty bar.
    const float fill = length > 0 ? (length - static_cast<float>(remaining.TotalSeconds())) / length : 1;
    m_CooldownProgressImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void LimitedEditionZoneUI::OnCountDownEnd(const std::string& /*key*/) {
    // This countdown puts the zone back to ready, while the end of the menu button's own countdown
    // changes nothing but a marker.
    m_Zone->SetState(LimitedEditionZone::States::FeatureReadyToActivate);
    m_Zone->HandleUI();
}

} // namespace Tovak
