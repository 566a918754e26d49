#pragma once

#include "engine/data/OrderedSet.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class GameLevelManagerV2;
class IMission;
class MissionDataSO;
class MissionUIManager;
class RewardWithProgressUI;

using LevelToMissionDataSODict = SerializedDictionary<int, Ref<MissionDataSO>>;

// The era's short goals. The first three of its list that are unclaimed are active; a claim pays gems and is a step
// toward the next chest. All of it ends with the era.
class MissionManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view KEY_MISSIONS_DB = "KEY_MISSIONS_DB";

    // What is saved of a mission until its claim. The reward is zero until it is complete.
    struct MissionPaylodData {
        double RewardToBeClaimed = 0;
        int CurrentStepCount = 0;
        double IncomeCollectedSoFar = 0;
        bool RewardDoubledByVault = false;
        int VaultBonusGems = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Needs the town. It acts once in an era.
    void StartMissions();

    std::vector<Ref<IMission>> ActiveMissions() const;
    int GetCompletedMissionsCount() const { return m_Payload.CompletedMissions.Count(); }

    // The twin table takes over while its experiment runs.
    const LevelToMissionDataSODict& GetLevelToMissionDataSODict() const;

    std::optional<MissionPaylodData> GetMissionPayloadDataOrNull(const IMission& mission) const;
    void SetMissionPayloadData(const IMission& mission, const MissionPaylodData& data);

    // What missions report. The last destroys the mission, and puts the next in its place.
    void MarkMissionUpdated();
    void MarkMissionComplete(const IMission& mission);
    void MarkMissionRewardClaimed(IMission& mission);

    Ref<MissionUIManager> UI() const { return m_MissionUIManager; }
    void HideUI();
    void HideIngressUI();

    // Forgets the era's progress, so that missions can start again.
    void ClearDB();

private:
    struct Payload {
        OrderedSet<std::string> CompletedMissions;
        OrderedMap<std::string, MissionPaylodData> ActiveMissionsData;

        void Describe(Fields& fields);
    };

    void PickAndActivate3Missions();
    void PickupNextMissionSOs();
    void ActivateActiveMissions();
    void HandleChestClaimed();
    void Save() const;

    Ref<GameLevelManagerV2> m_GameLevelManagerV2;
    LevelToMissionDataSODict m_LevelToMissionDataSODict;
    LevelToMissionDataSODict m_LevelToMissionDataSODict_AB;
    Ref<MissionUIManager> m_MissionUIManager;
    Ref<RewardWithProgressUI> m_RewardWithProgressUI;

    Payload m_Payload;
    Ref<MissionDataSO> m_CurrentMissionDataSO;
    std::vector<std::shared_ptr<IMission>> m_ActiveMissions;
    int m_LastMissionTrackingIndex = -1;
    bool m_IsMissionsStarted = false;
};

} // namespace Tovak
