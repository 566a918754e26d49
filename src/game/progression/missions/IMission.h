#pragma once

#include "game/progression/missions/MissionManager.h"

namespace Tovak {

// An active mission. Its kind counts the progress; completion, the reward and the claim are the same for all.
class IMission : public Tracked {
public:
    // The gems include the vault's bonus.
    struct RewardData {
        double Reward = 0;
        Ref<Sprite> RewardIcon;
        bool VaultLuckDoubled = false;
        int VaultBonusGems = 0;
    };

    struct ProgressData {
        int CurrentStep = 0;
        int TotalSteps = 1;
    };

    virtual void Initiliase(Ref<Tovak::MissionManager> missionManager, const Tovak::MissionConfig& missionConfig);

    // Start and stop counting. Entering again changes nothing.
    virtual void Enter() = 0;
    virtual void Exit() = 0;

    // What its row shows.
    virtual std::string GetMissionText() const;
    virtual std::string GetProgressStr() const { return {}; }
    virtual ProgressData GetProgress() const { return {}; }
    const RewardData& GetReward() const { return m_RewardData; }
    Ref<Sprite> GetIcon() const { return m_MissionConfig.Icon; }

    // The row's two buttons. The first closes the panel and shows the way; the mission does not outlive the second.
    virtual void GoToMission() = 0;
    void ClaimReward(Ref<GameObject> fromTransform);

    const std::string& UniqueId() const { return m_MissionConfig.ID; }
    bool IsComplete() const { return m_IsComplete; }
    const Tovak::MissionConfig& MissionConfig() const { return m_MissionConfig; }

protected:
    // The reward is rolled once and saved. Only a completion during play is announced.
    void MarkComplete(bool isCompleteAtStart);

    // After progress during play: completes it if the target is reached, and repaints the rows.
    void ReportProgress(bool hasReachedTarget);

    // Its saved entry, or an empty one.
    Tovak::MissionManager::MissionPaylodData SavedData() const;
    Ref<Tovak::MissionManager> MissionManager() const { return m_MissionManager; }

private:
    void CalculateAndAssignReward();

    Ref<Tovak::MissionManager> m_MissionManager;
    Tovak::MissionConfig m_MissionConfig;
    RewardData m_RewardData;
    bool m_IsComplete = false;
};

} // namespace Tovak
