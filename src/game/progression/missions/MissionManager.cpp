/*
 * Runs one era's missions from a saved record of claimed ids and per-mission progress.
 * StartMissions finds the era's table, cleans the saved progress against it and fills the active
 * list; the missions then report through the Mark methods. A claim destroys its mission, adds a
 * step to the chest bar and refills the list. When the era completes, the list, the panel and the
 * record are emptied, and StartMissions can run again. Init has to come first, since it loads the
 * record.
 */
#include "game/progression/missions/MissionManager.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/gacha/chest/GachaChestInfoPopupUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/progression/missions/MissionKinds.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/progression/missions/RewardWithProgressUI.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"

namespace Tovak {

REGISTER_CLASS(MissionManager);

namespace {

// MissionUIManager requires no more than three slots and looks them up by a checked index, so a
// larger number here needs more slots and pool rows there.
constexpr std::size_t k_MostActiveMissions = 3;

void GiveMissionChest() {
    constexpr GachaCurrencySource k_Source = GachaCurrencySource::MissionChest;
    TovakSDK::Gacha->UI()->GiveReward(ChestType::Packed, TovakSDK::Gacha->Reward()->GetChestRewardsFor(k_Source),
                                      k_Source);
}

} // namespace

// No amount of the game exceeds what the wallet can hold.
constexpr double k_LargestAmount = 1e100;

void MissionManager::MissionPaylodData::Describe(Fields& fields) {
    // An active mission's progress only grows, and its reward is set once, at its completion.
    fields("RewardToBeClaimed", RewardToBeClaimed, Between(0, k_LargestAmount).Growing());
    fields("CurrentStepCount", CurrentStepCount, AtLeast(0).Growing());
    fields("IncomeCollectedSoFar", IncomeCollectedSoFar, Between(0, k_LargestAmount).Growing());
    fields("RewardDoubledByVault", RewardDoubledByVault);
    fields("VaultBonusGems", VaultBonusGems, Between(0, k_LargestAmount).Growing());
}

void MissionManager::Payload::Describe(Fields& fields) {
    fields("CompletedMissions", CompletedMissions);
    fields("ActiveMissionsData", ActiveMissionsData);
}

void MissionManager::Describe(Fields& fields) {
    fields.Required("m_GameLevelManagerV2", m_GameLevelManagerV2);
    // Both tables are required whether or not the experiment runs, because StartMissions looks up
    // saved ids in each.
    fields.Required("m_LevelToMissionDataSODict", m_LevelToMissionDataSODict);
    fields.Required("m_LevelToMissionDataSODict_AB", m_LevelToMissionDataSODict_AB);
    fields.Required("m_MissionUIManager", m_MissionUIManager);
    fields.Required("m_RewardWithProgressUI", m_RewardWithProgressUI);
}

void MissionManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(KEY_MISSIONS_DB);
    m_MissionUIManager->Initialise();
    m_RewardWithProgressUI->OnRewardClaimed.Connect(this, &MissionManager::HandleChestClaimed);
    m_RewardWithProgressUI->Initialize();
    TovakSDK::Events->AddListener(this, {TovakEvent::GameLevel::Complete});
}

const LevelToMissionDataSODict& MissionManager::GetLevelToMissionDataSODict() const {
    return ABTestManager::IS_FUNNEL_FIX_AB_T1 ? m_LevelToMissionDataSODict_AB : m_LevelToMissionDataSODict;
}

void MissionManager::StartMissions() {
    // The flag is set before the work, so a second call does nothing, even after an era that
    // turned out to have no missions. ClearDB lowers it again.
    if (std::exchange(m_IsMissionsStarted, true))
        return;
    const int era = m_GameLevelManagerV2->CurrentLevelNumber();
    m_CurrentMissionDataSO = GetLevelToMissionDataSODict().GetOr(era);
    if (!m_CurrentMissionDataSO) {
        Log::Error("[MissionManager] Era {} has no missions.", era);
        return;
    }

    m_ActiveMissions.clear();
    m_CurrentMissionDataSO->Initialise();
    // An active mission whose id no mission table of the era holds was never started by the game: its progress, and
    // the reward it holds, are refused rather than carried on at every commit.
    const auto configOf = [&](const std::string& id) -> const MissionConfig* {
        // The search covers both tables, so progress saved under one side of the experiment is
        // kept when the other side is in use.
        for (const LevelToMissionDataSODict* tables : {&m_LevelToMissionDataSODict, &m_LevelToMissionDataSODict_AB})
            if (const auto table = tables->GetOr(era))
                for (const MissionConfig& config : table->MissionConfigs)
                    if (config.ID == id)
                        return &config;
        return nullptr;
    };
    const int unknown = m_Payload.ActiveMissionsData.RemoveIf([&](const std::string& id, const MissionPaylodData&) {
        if (configOf(id))
            return false;
        TovakSDK::DB->ReportImpossible(KEY_MISSIONS_DB, "ActiveMissionsData/" + id,
                                       fmt::format("no mission of era {} has this id; it is dropped", era));
        return true;
    });
    // Only a mission of income counts income: what another holds was never written by the game, which left it at 0.
    int uncounted = 0;
    // configOf cannot return null here, because the removal above left only ids that it finds. The
    // two passes must keep this order.
    for (auto& [id, saved] : m_Payload.ActiveMissionsData)
        if (configOf(id)->MissionType != MissionType::IncomeCollected && saved.IncomeCollectedSoFar != 0) {
            TovakSDK::DB->ReportImpossible(
                KEY_MISSIONS_DB, "ActiveMissionsData/" + id + "/IncomeCollectedSoFar",
                fmt::format("{} counted by a mission that counts no income; it is 0", saved.IncomeCollectedSoFar));
            saved.IncomeCollectedSoFar = 0;
            ++uncounted;
        }
    if (unknown + uncounted > 0)
        Save();
    PickAndActivate3Missions();
    m_MissionUIManager->StartMissionInvoked();
    m_MissionUIManager->ShowIngress();
}

std::vector<Ref<IMission>> MissionManager::ActiveMissions() const {
    std::vector<Ref<IMission>> missions;
    missions.reserve(m_ActiveMissions.size());
    for (const std::shared_ptr<IMission>& mission : m_ActiveMissions)
        missions.emplace_back(mission.get());
    return missions;
}

void MissionManager::PickAndActivate3Missions() {
    PickupNextMissionSOs();
    ActivateActiveMissions();
    m_MissionUIManager->BuildActiveUIPanels(ActiveMissions());
}

// The index moves only forward and stands on the last entry looked at, with -1 before the first.
// Take five missions, A to E, with A already claimed: the start skips A, activates B, C and D, and
// leaves the index at 3. Claiming C then adds E, which makes the list B, D, E; the next claim
// finds no entry left, and the list shrinks to two.
void MissionManager::PickupNextMissionSOs() {
    const std::vector<MissionConfig>& configs = m_CurrentMissionDataSO->MissionConfigs;
    while (m_ActiveMissions.size() < k_MostActiveMissions && m_LastMissionTrackingIndex + 1 < std::ssize(configs)) {
        const MissionConfig& config = configs.at(static_cast<std::size_t>(++m_LastMissionTrackingIndex));
        if (m_Payload.CompletedMissions.Contains(config.ID))
            continue;
        m_ActiveMissions.push_back(MissionFactory::GetMissionHandlerInstanceFor(config.MissionType));
        m_ActiveMissions.back()->Initiliase(this, config);
    }
}

void MissionManager::ActivateActiveMissions() {
    // This covers the whole list, so after a claim the missions that stayed are entered and
    // announced again, and Enter has to bear repeated calls. The loop walks a copy of the list.
    for (const Ref<IMission>& mission : ActiveMissions()) {
        mission->Enter();
        TovakSDK::Events->TriggerEvent(TovakEvent::Mission::Start, MissionEventData(mission->MissionConfig()));
    }
}

std::optional<MissionManager::MissionPaylodData>
MissionManager::GetMissionPayloadDataOrNull(const IMission& mission) const {
    if (!m_Payload.ActiveMissionsData.Contains(mission.UniqueId()))
        return std::nullopt;
    return m_Payload.ActiveMissionsData.At(mission.UniqueId());
}

void MissionManager::SetMissionPayloadData(const IMission& mission, const MissionPaylodData& data) {
    m_Payload.ActiveMissionsData.Set(mission.UniqueId(), data);
    Save();
}

void MissionManager::MarkMissionUpdated() {
    m_MissionUIManager->UpdateMissionUIPanels();
}

void MissionManager::MarkMissionComplete(const IMission& mission) {
    m_MissionUIManager->MarkMissionComplete(mission);
}

void MissionManager::MarkMissionRewardClaimed(IMission& mission) {
    // The reward is read first, because the record that holds it is removed below and the mission
    // itself does not outlive this method.
    const MissionEventData claim(mission.MissionConfig(), mission.GetReward().Reward);
    mission.Exit();
    m_Payload.ActiveMissionsData.Remove(mission.UniqueId());
    m_Payload.CompletedMissions.Add(mission.UniqueId());
    // One save moves the id from active to completed, before the chest and the panel react, so a
    // stop after this point cannot offer the mission again.
    Save();

    m_RewardWithProgressUI->AddProgress(1);
    // The row goes before the mission is destroyed, because UpdateIngress asks each row's mission
    // whether it is complete. After the erase, the mission parameter refers to nothing and must
    // not be used.
    m_MissionUIManager->RemoveMission(&mission);
    std::erase_if(m_ActiveMissions, [claimed = &mission](const auto& active) { return active.get() == claimed; });
    PickAndActivate3Missions();
    // Sent last, so listeners find the next mission already in place.
    TovakSDK::Events->TriggerEvent(TovakEvent::Mission::Claimed, claim);
}

// Reached from the chest button, or from inside AddProgress when a chest claims itself in the
// middle of a mission's claim. With the experiment on, the chest is handed to the info popup as a
// callback instead of being given at once.
void MissionManager::HandleChestClaimed() {
    if (ABTestManager::IS_ECONOMY_ITERATION_AB_T1)
        TovakSDK::Gacha->UI()->ChestInfoUI()->ShowWithEffect(m_RewardWithProgressUI->RewardButtonTransform(),
                                                             {this, GiveMissionChest});
    else
        GiveMissionChest();
}

void MissionManager::HideUI() {
    m_MissionUIManager->HideUI();
    TovakSDK::Events->TriggerEvent(TovakEvent::Mission::PopupClosed);
}

void MissionManager::HideIngressUI() {
    m_MissionUIManager->HideIngress();
}

// The era has ended.
void MissionManager::OnEvent(TovakEvent /*event*/, const IEventData& /*data*/) {
    for (const std::shared_ptr<IMission>& mission : m_ActiveMissions)
        mission->Exit();
    // The rows must go before the missions they point to. HideUI below refreshes the badge, which
    // would otherwise ask destroyed missions for their state.
    m_MissionUIManager->ClearAllMissionPanels();
    m_ActiveMissions.clear();
    m_MissionUIManager->HideUI();
    // HideUI brings the button back, so hiding the button has to follow it.
    m_MissionUIManager->HideIngress();
    ClearDB();
}

// Resets the record, the index and the flag together: an index left in place would make the next
// era skip its first missions. The active list is not touched, so the caller ends those missions
// itself. The chest bar keeps its own record and carries its steps over.
void MissionManager::ClearDB() {
    m_Payload = {};
    Save();
    m_LastMissionTrackingIndex = -1;
    m_IsMissionsStarted = false;
}

void MissionManager::Save() const {
    TovakSDK::DB->SetPayload(KEY_MISSIONS_DB, m_Payload);
}

} // namespace Tovak
