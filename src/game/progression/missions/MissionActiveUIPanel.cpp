/*
 * Paints one mission's row and passes its two buttons on to the mission. Build binds the row to a
 * mission and must come first, because the update methods and the click handlers use
 * m_ActiveMission unchecked. After that UpdateUI repaints the buttons, reward and progress, while
 * the goal's text changes only through UpdateMissionText.
 */
#include "game/progression/missions/MissionActiveUIPanel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/missions/IMission.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(MissionActiveUIPanel);

namespace {

// Takes a null decoration, as the three vault fields may be left unassigned.
void ShowIf(bool isShown, Ref<GameObject> decoration) {
    if (decoration)
        decoration->SetActive(isShown);
}

} // namespace

void MissionActiveUIPanel::Describe(Fields& fields) {
    fields.Required("m_DescriptionText", m_DescriptionText);
    fields.Required("m_CountText", m_CountText);
    fields.Required("m_MissionIconImage", m_MissionIconImage);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_Btn_GO", m_Btn_GO);
    fields.Required("m_Btn_Claim", m_Btn_Claim);
    fields.Required("m_ClaimRewardTM", m_ClaimRewardTM);
    fields.Required("m_ClaimRewardIcon", m_ClaimRewardIcon);
    fields("m_VaultLuckyUI", m_VaultLuckyUI);
    fields("m_GemMultiplierIcon", m_GemMultiplierIcon);
    fields("m_GotLuckyGO", m_GotLuckyGO);
    fields.Method("Btn_GOClick", [this] { Btn_GOClick(); });
    fields.Method("Btn_ClaimClick", [this] { Btn_ClaimClick(); });
}

void MissionActiveUIPanel::Build(Ref<IMission> mission) {
    m_ActiveMission = mission;
    m_MissionIconImage->SetSprite(mission->GetIcon());
    m_ProgressBar->Object().SetActive(mission->MissionConfig().ShowProgressBar);
    UpdateMissionText();
    UpdateUI();
}

void MissionActiveUIPanel::UpdateMissionText() {
    m_DescriptionText->SetText(m_ActiveMission->GetMissionText());
}

void MissionActiveUIPanel::UpdateUI() {
    const IMission& mission = *m_ActiveMission;
    m_Btn_GO->Object().SetActive(!mission.IsComplete());
    m_Btn_Claim->Object().SetActive(mission.IsComplete());
    // The reward is painted only now, because it is rolled on completion.
    if (mission.IsComplete()) {
        m_ClaimRewardTM->SetText(LargeNumberCalculator::FormatNumber(mission.GetReward().Reward, "{0:0}{1}"));
        m_ClaimRewardIcon->SetSprite(mission.GetReward().RewardIcon);
    }
    if (mission.MissionConfig().ShowProgressBar) {
        const auto [step, total] = mission.GetProgress();
        m_CountText->SetText(mission.GetProgressStr());
        // The bar takes a fraction: step 3 of 12 gives 0.25. The floor of 1 keeps a total of 0
        // from dividing by zero, as when a zone mission starts at its target level.
        m_ProgressBar->SetProgressTo(static_cast<float>(step) / static_cast<float>(std::max(total, 1)));
    }
    UpdateVaultLuckDisplay();
}

void MissionActiveUIPanel::UpdateVaultLuckDisplay() {
    const bool isLucky = m_ActiveMission->GetReward().VaultLuckDoubled;
    // The IsActive test comes first, so the vault is not asked for an item while its manager is
    // inactive.
    const bool ownsMultiplier =
        VaultManager::IsActive() && TovakSDK::Vault->IsItemAcquired(VaultItem::Epic_MissionGemMultiplier);
    ShowIf(isLucky, m_VaultLuckyUI);
    ShowIf(isLucky, m_GotLuckyGO);
    ShowIf(isLucky && ownsMultiplier, m_GemMultiplierIcon);
}

void MissionActiveUIPanel::Btn_GOClick() {
    m_ActiveMission->GoToMission();
}

void MissionActiveUIPanel::Btn_ClaimClick() {
    // The claim button's object is the place the reward comes from. Use the mission no further
    // after this call, since a claim ends it.
    m_ActiveMission->ClaimReward(m_Btn_Claim->Object());
}

} // namespace Tovak
