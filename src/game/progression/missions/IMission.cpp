/*
 * Carries a mission from progress to claimed reward. Completion fixes the reward once and stores
 * it through the mission manager, so a mission restored later finds the same gems instead of
 * rolling again. Claiming pays from the copy held in m_RewardData, which MarkComplete fills, and
 * so must come after it.
 */
#include "game/progression/missions/IMission.h"

#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/vault/VaultConsts.h"
#include "game/cards/vault/VaultManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

using Bindings::Currency;

void IMission::Initiliase(Ref<Tovak::MissionManager> missionManager, const Tovak::MissionConfig& missionConfig) {
    m_MissionManager = missionManager;
    m_MissionConfig = missionConfig;
}

std::string IMission::GetMissionText() const {
    return TovakSDK::Localization->GetText(m_MissionConfig.Description);
}

MissionManager::MissionPaylodData IMission::SavedData() const {
    // A mission with nothing saved yields a default record. The result is a copy, so changes must
    // go back through SetMissionPayloadData.
    return m_MissionManager->GetMissionPayloadDataOrNull(*this).value_or(MissionManager::MissionPaylodData());
}

void IMission::ReportProgress(bool hasReachedTarget) {
    // Completion is handled before the update is announced, so the reward is already in place by
    // then.
    if (hasReachedTarget)
        MarkComplete(false);
    m_MissionManager->MarkMissionUpdated();
}

void IMission::MarkComplete(bool isCompleteAtStart) {
    // The exchange makes repeated calls harmless: the first one sets the flag and the others
    // return.
    if (std::exchange(m_IsComplete, true))
        return;
    // A stored reward above zero means that the mission was completed before and not yet claimed.
    const bool isNew = SavedData().RewardToBeClaimed <= 0;
    if (isNew)
        CalculateAndAssignReward();

    // Read again, because CalculateAndAssignReward writes to the manager's record and not to this
    // object.
    const auto saved = SavedData();
    m_RewardData = {saved.RewardToBeClaimed, TovakSDK::Currency->GetCurrencySprite(Currency::Jewel),
                    saved.RewardDoubledByVault, saved.VaultBonusGems};
    // Announced only for a fresh completion during play, not for a restored one or one already met
    // at the start.
    if (isNew && !isCompleteAtStart)
        m_MissionManager->MarkMissionComplete(*this);
}

void IMission::CalculateAndAssignReward() {
    const int gems = ToInt(GachaRewardManager::GetGemRewardFor(GachaCurrencySource::MissionReward));
    const float luckyGems =
        VaultManager::MultiplierOf(VaultItem::Epic_MissionGemMultiplier) * VaultConsts::MissionBonusGems;

    auto saved = SavedData();
    saved.RewardDoubledByVault = VaultManager::Roll(VaultItem::Common_MissionRewardChance);
    // The bonus is added to the base rather than doubling it: with 10 base gems and 4.6 lucky
    // gems, a won roll gives 5 extra and 15 in total.
    saved.VaultBonusGems = saved.RewardDoubledByVault ? RoundToInt(luckyGems) : 0;
    saved.RewardToBeClaimed = gems + saved.VaultBonusGems;
    m_MissionManager->SetMissionPayloadData(*this, saved);
}

void IMission::ClaimReward(Ref<GameObject> fromTransform) {
    // Copies, because the manager is about to destroy this mission.
    const RewardData reward = m_RewardData;
    const std::string id = UniqueId();

    TovakSDK::UIMenu->FlyToTopPanel(Currency::Jewel, fromTransform, CollectionData::InPieces(reward.Reward));
    if (TovakSDK::Piggy)
        TovakSDK::Piggy->AddToPiggyViaMiniPanel(reward.Reward, fromTransform, false);
    m_MissionManager->MarkMissionRewardClaimed(*this);

    // Splits the total by origin so that no gem is counted twice: of 15 gems with a bonus of 5, 10
    // are reported for the mission and 5 for the vault.
    TovakSDK::Stats->PublishResourceSource(ToInt(reward.Reward) - reward.VaultBonusGems, "Mission", id);
    if (reward.VaultBonusGems > 0)
        TovakSDK::Stats->PublishResourceSource(reward.VaultBonusGems, "Vault_Chance", "Payday");
}

} // namespace Tovak
