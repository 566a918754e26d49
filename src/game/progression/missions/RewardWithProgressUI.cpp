/*
 * Counts claimed missions as steps toward a chest and signals OnRewardClaimed for each chest
 * taken. AddProgress saves the steps and refreshes the view; a claim then comes from the button
 * or, in the table economy, from UpdateUI itself. Initialize must run first, since the threshold
 * depends on the saved record and the era.
 */
#include "game/progression/missions/RewardWithProgressUI.h"

#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/Helper.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/widgets/Pulse.h"

namespace Tovak {

REGISTER_CLASS(RewardWithProgressUI);

void RewardWithProgressUI::Payload::Describe(Fields& fields) {
    // Not marked as growing, because each claim takes its threshold off the steps.
    fields("StepsCompleted", StepsCompleted, AtLeast(0));
    fields("RewardsClaimed", RewardsClaimed, AtLeast(0));
}

void RewardWithProgressUI::Describe(Fields& fields) {
    fields("m_UniqueId", m_UniqueId);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_ProgressTM", m_ProgressTM);
    fields.Required("m_RewardButton", m_RewardButton);
    fields.Required("m_RewardButtonPulse", m_RewardButtonPulse);
    fields("m_StepThresholds", m_StepThresholds);
    fields("m_DefaultStepsRequired", m_DefaultStepsRequired);
    // UpdateUI divides by the threshold, and claims that trigger themselves come to an end only
    // because each one lowers the steps.
    fields.Check(std::ranges::all_of(m_StepThresholds, [](int steps) { return steps >= 1; }), "m_StepThresholds",
                 "at least 1 each");
    fields.Check(m_DefaultStepsRequired >= 1, "m_DefaultStepsRequired", "at least 1");
}

void RewardWithProgressUI::Initialize() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(m_UniqueId);
    // Set before UpdateUI, which needs the era to choose the threshold.
    m_CurrentLevelNumber = TovakSDK::GameLevel->CurrentLevelNumber();
    UpdateUI(true);
    m_RewardButton->OnClick.Connect(this, &RewardWithProgressUI::HandleRewardClaim);
}

// With the default list of 6 and 5, the first era's chests cost 6, then 5, then
// m_DefaultStepsRequired. Later eras use the default from their first chest if none of the list
// applies to them.
int RewardWithProgressUI::CurrentThreshold() const {
    const auto chest = static_cast<std::size_t>(m_Payload.RewardsClaimed);
    const bool isListed = m_CurrentLevelNumber == GameLevelManagerV2::k_FirstEra && chest < m_StepThresholds.size();
    return isListed ? m_StepThresholds[chest] : m_DefaultStepsRequired;
}

Ref<GameObject> RewardWithProgressUI::RewardButtonTransform() const {
    return m_RewardButton->Object();
}

void RewardWithProgressUI::AddProgress(int steps) {
    m_Payload.StepsCompleted += steps;
    Save();
    UpdateUI(false);
}

void RewardWithProgressUI::HandleRewardClaim() {
    if (!IsRewardAvailable())
        return;
    // Subtract before counting the claim, because the count selects the threshold. With 7 steps
    // and a threshold of 6, 1 step is left toward the next chest.
    m_Payload.StepsCompleted -= CurrentThreshold();
    ++m_Payload.RewardsClaimed;
    Save();
    UpdateUI(false);
    // If the steps left over pay for another chest, UpdateUI above may already have claimed and
    // signalled it, so signals can nest, but each claim sends exactly one.
    OnRewardClaimed();
}

void RewardWithProgressUI::UpdateUI(bool fromInitialize) {
    const int steps = m_Payload.StepsCompleted;
    m_ProgressBar->SetProgressTo(Clamp01(static_cast<float>(steps) / static_cast<float>(CurrentThreshold())));
    m_ProgressTM->SetText(Helper::ProgressCounter(steps, CurrentThreshold()));
    m_RewardButton->SetInteractable(IsRewardAvailable());

    if (!IsRewardAvailable())
        m_RewardButtonPulse->Pause();
    else if (ABTestManager::IS_ECONOMY_ITERATION_AB_T1 && !fromInitialize)
        HandleRewardClaim();
    else
        m_RewardButtonPulse->Play();
}

void RewardWithProgressUI::Save() const {
    TovakSDK::DB->SetPayload(m_UniqueId, m_Payload);
}

} // namespace Tovak
