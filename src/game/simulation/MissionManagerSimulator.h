#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/progression/missions/MissionConfig.h"

#include <deque>

namespace Tovak {

class MissionDataSO;

// What the mission simulator asks of the railway economy it runs against. Service NONE means all zones.
class ISimulatedRailway {
public:
    virtual ~ISimulatedRailway() = default;

    virtual int GetZoneLevel(ServiceType service) const = 0;
    virtual int GetCustomersServed(ServiceType service) const = 0;
    virtual bool IsUpgradePurchased(IBUpgrade upgrade, float value) const = 0;
    virtual double GetTotalIncome(ServiceType service) const = 0;
    virtual int GetGachaCardLevel(GachaCard card) const = 0;
    virtual int GetAutomationLevel(GachaCard card) const = 0;

    // Called with the number of missions completed so far, once for each completion.
    virtual void GrantMissionReward(int missionsCompleted) = 0;

    // Where completions are charted; none when nothing is drawn.
    virtual ChartData* MissionChart() = 0;
};

// One completed mission: its place in the era's list, from 0, and the minute it completed in.
struct MissionProgress {
    int Index = 0;
    float Minute = 0;
};

// Runs one era's mission list against a simulated railway, as the game does: three missions are active, and the next
// in list order starts when one completes. Completions are charted, logged and kept for the gacha simulator, which
// pays gems and chests from them.
class MissionManagerSimulator : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Ref<MissionDataSO> data, Ref<ISimulatedRailway> railway);

    // Once per simulated tick, before the gacha simulator's.
    void Tick(double tick);

    std::vector<MissionProgress> CompletedMissions;

    const std::vector<MissionConfig>& ActiveMissions() const { return m_ActiveMissions; }
    int MissionsCompleted() const { return m_MissionsCompleted; }

private:
    void Activate(MissionConfig mission);
    void TrackServeStart(const MissionConfig& mission);
    bool CheckMissionComplete(const MissionConfig& mission);
    int IndexOf(const MissionConfig& mission) const;
    int CustomersNow(const MissionConfig& mission) const;
    double IncomeNow(const MissionConfig& mission) const;

    Ref<MissionDataSO> m_MissionData;
    Ref<ISimulatedRailway> m_Railway;
    std::vector<MissionConfig> m_Ordered;
    std::deque<MissionConfig> m_Queue;
    std::vector<MissionConfig> m_ActiveMissions;
    std::map<std::string, int, std::less<>> m_MissionServeStart;
    std::map<std::string, double, std::less<>> m_RVMissionStartTick;
    std::map<std::string, double, std::less<>> m_IncomeMissionStart;
    int m_MissionsCompleted = 0;
    double m_Tick = 0;
};

} // namespace Tovak
