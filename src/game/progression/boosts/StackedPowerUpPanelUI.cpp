/*
 * Paints one popup for whichever boost was picked last, with an offer face and a running face. The
 * manager calls ShowPanelFor on opening and after an activation; from then on Update follows the
 * boost and repaints when it ends or when a full stack has room again. The time shown is the
 * countdown's last tick, while the bar and the room for more are worked out from the saved end.
 * Initialize must have set the manager before any of this.
 */
#include "game/progression/boosts/StackedPowerUpPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/boosts/BoostTexts.h"
#include "game/progression/boosts/StackedPowerUpDataSO.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/Helper.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/RVButton.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(StackedPowerUpPanelUI);

void StackedPowerUpPanelUI::Describe(Fields& fields) {
    fields.Required("m_AddPowerUpButton", m_AddPowerUpButton);
    fields.Required("m_MaxBtn", m_MaxBtn);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PanelParent", m_PanelParent);
    fields.Required("m_PowerUpHeaderTextTM", m_PowerUpHeaderTextTM);
    fields.Required("m_PowerUpDescriptionTextTM", m_PowerUpDescriptionTextTM);
    fields.Required("m_PowerUpIcon", m_PowerUpIcon);
    fields.Required("m_RVActionButtonTextTM", m_RVActionButtonTextTM);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_TimeRemainingTextTM", m_TimeRemainingTextTM);
    fields.Required("m_MultiplierTM", m_MultiplierTM);
    fields.Required("m_ActivateBtnTarget", m_ActivateBtnTarget);
}

void StackedPowerUpPanelUI::ShowPanelFor(PowerUp powerUp, bool isFree) {
    // Set before painting, as the paint methods read the boost from here.
    m_CurrentPowerUp = powerUp;
    m_AddPowerUpButton->SetPlacementId(m_Manager->GetPowerUpDataSO(powerUp)->PlacementId);
    if (m_Manager->IsPowerUpActive(powerUp))
        PaintRunningPanel();
    else
        PaintWatchPanel(isFree);
    Show();
}

void StackedPowerUpPanelUI::SetShown(bool isShown) const {
    m_Canvas->SetEnabled(isShown);
    m_PanelParent->SetActive(isShown);
}

// The panel says what the boost does now: one that ran out while the panel was open offers itself again, and no longer
// speaks of a running boost beside a timer at zero.
void StackedPowerUpPanelUI::Update() {
    if (!m_Canvas->IsEnabled())
        return;
    if (!m_Manager->IsPowerUpActive(m_CurrentPowerUp)) {
        // A visible time label marks a running face that is still on screen. PaintWatchPanel hides
        // it, so the repaint happens once and not in every frame.
        if (m_TimeRemainingTextTM->Object().IsActive())
            PaintWatchPanel(m_Manager->IsFreeOfferOpen(m_CurrentPowerUp));
        return;
    }
    TimeSpan remaining;
    if (!m_Manager->TryGetCountDownTime(m_CurrentPowerUp, remaining))
        return;
    m_ProgressBar->SetProgressTo(StackShare());
    m_TimeRemainingTextTM->Object().SetActive(true);
    m_TimeRemainingTextTM->SetText(Helper::Countdown(remaining));
    // The full mark gives way to the button as time runs down. The other direction comes from
    // ShowPanelFor after an activation.
    if (m_MaxBtn->IsActive() && HasRoomForMore())
        PaintRunningPanel();
}

void StackedPowerUpPanelUI::PaintWatchPanel(bool isFree) const {
    const Ref<StackedPowerUpDataSO> boost = m_Manager->GetPowerUpDataSO(m_CurrentPowerUp);
    PaintCommon(isFree ? boost->FreeDescriptionText : boost->InitialDescriptionText, true);
    if (ABTestManager::IS_VAULT_AB_T1)
        m_RVActionButtonTextTM->SetText(OfferText("GET"));
    else
        m_RVActionButtonTextTM->SetKey("WATCH");
    m_ProgressBar->SetProgressTo(0);
    m_TimeRemainingTextTM->Object().SetActive(false);
}

void StackedPowerUpPanelUI::PaintRunningPanel() const {
    PaintCommon(m_Manager->GetPowerUpDataSO(m_CurrentPowerUp)->InProgressDescriptionText, HasRoomForMore());
    m_RVActionButtonTextTM->SetText(OfferText("ADD"));
    m_ProgressBar->SetProgressTo(StackShare());
}

void StackedPowerUpPanelUI::PaintCommon(std::string_view descriptionKey, bool offersTime) const {
    const Ref<StackedPowerUpDataSO> boost = m_Manager->GetPowerUpDataSO(m_CurrentPowerUp);
    m_PowerUpHeaderTextTM->SetKey(boost->HeaderText);
    m_PowerUpDescriptionTextTM->SetKey(descriptionKey);
    m_PowerUpIcon->SetSprite(boost->Icon);
    m_MultiplierTM->SetText(BoostTexts::GetMultiplierText(m_CurrentPowerUp));
    m_AddPowerUpButton->Object().SetActive(offersTime);
    m_MaxBtn->SetActive(!offersTime);
}

// Joins the card's icon, the translated verb and, on a second line, the time gained. The result is
// finished text, so callers pass it to SetText and not to SetKey.
std::string StackedPowerUpPanelUI::OfferText(std::string_view verbKey) const {
    return BoostTexts::VaultIconPrefix(VaultDurationCardFor(m_CurrentPowerUp)) +
           TovakSDK::Localization->GetText(verbKey) + "<br>+" + BoostTexts::GetAddTimeText(m_CurrentPowerUp);
}

// GetPowerUpEndTime throws for a boost that is not active, so this and the two methods below need
// an active boost.
double StackedPowerUpPanelUI::RemainingSeconds() const {
    return (m_Manager->GetPowerUpEndTime(m_CurrentPowerUp) - DateTime::Now()).TotalSeconds();
}

// With 1800 seconds left and a limit of 7200 the share is 0.25. It can pass 1, since vault seconds
// may lift the time above the limit.
float StackedPowerUpPanelUI::StackShare() const {
    return static_cast<float>(RemainingSeconds() / m_Manager->GetPowerUpDataSO(m_CurrentPowerUp)->StackUptoRuntime);
}

// Counts the base RunTime without vault seconds. With a RunTime of 1800 and a limit of 7200, 5399
// seconds left still have room and 5400 do not.
bool StackedPowerUpPanelUI::HasRoomForMore() const {
    const Ref<StackedPowerUpDataSO> boost = m_Manager->GetPowerUpDataSO(m_CurrentPowerUp);
    return RemainingSeconds() + boost->RunTime < boost->StackUptoRuntime;
}

} // namespace Tovak
