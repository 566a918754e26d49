/*
 * Works through an ordered list of missions with up to three active at a time. Initialize fills
 * the active slots from the queue, and Activate notes a starting figure for missions that measure
 * progress since they began. Each Tick compares the railway's current figures with the targets,
 * then rewards and records each finished mission and activates the next one queued.
 * GachaSimulatorV2 reads CompletedMissions to pay its gems.
 */
#include "game/simulation/MissionManagerSimulator.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/ChartData.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/simulation/SimulationLogger.h"

namespace Tovak {

REGISTER_CLASS(MissionManagerSimulator);

namespace {

constexpr int k_ActiveMissions = 3;
// Stands in for watching: a target of 3 videos is met 360 ticks after the mission became active.
constexpr double k_TicksPerRewardedVideo = 120;
constexpr Color k_MarkColour{0, 1, 1, 1};

} // namespace

void MissionManagerSimulator::Describe(Fields& /*fields*/) {}

void MissionManagerSimulator::Initialize(Ref<MissionDataSO> data, Ref<ISimulatedRailway> railway) {
    m_MissionData = data;
    m_Railway = railway;
    // Keeps the full list in order for IndexOf, while m_Queue is emptied as missions start.
    m_Ordered = data->MissionConfigs;
    m_Queue.assign(m_Ordered.begin(), m_Ordered.end());
    m_ActiveMissions.clear();
    m_MissionServeStart.clear();
    m_RVMissionStartTick.clear();
    m_IncomeMissionStart.clear();
    CompletedMissions.clear();
    m_MissionsCompleted = 0;
    // Must be reset before missions are activated below, since a StackedRV mission takes m_Tick as
    // its start; the railway must be set by then as well, for the customer and income figures.
    m_Tick = 0;
    while (std::ssize(m_ActiveMissions) < k_ActiveMissions && !m_Queue.empty()) {
        MissionConfig next = std::move(m_Queue.front());
        m_Queue.pop_front();
        Activate(std::move(next));
    }
}

void MissionManagerSimulator::Activate(MissionConfig mission) {
    m_ActiveMissions.push_back(std::move(mission));
    TrackServeStart(m_ActiveMissions.back());
}

// Only these three kinds count from activation. The others are judged by the railway's present
// state, so they can complete at their first check.
void MissionManagerSimulator::TrackServeStart(const MissionConfig& mission) {
    switch (mission.MissionType) {
    case MissionType::CustomersServed: m_MissionServeStart[mission.ID] = CustomersNow(mission); break;
    case MissionType::StackedRV: m_RVMissionStartTick[mission.ID] = m_Tick; break;
    case MissionType::IncomeCollected: {
        const double income = IncomeNow(mission);
        m_IncomeMissionStart[mission.ID] = income;
        Log::Info("{}", Format("Mission: {0}, Start Income: {1}", mission.ID, income));
        break;
    }
    default: break;
    }
}

int MissionManagerSimulator::CustomersNow(const MissionConfig& mission) const {
    return m_Railway->GetCustomersServed(mission.ServeAnyCustomer ? ServiceType::NONE : mission.SpecificServiceType);
}

double MissionManagerSimulator::IncomeNow(const MissionConfig& mission) const {
    return m_Railway->GetTotalIncome(mission.TrackAnyZoneIncome ? ServiceType::NONE : mission.ServiceType);
}

template <class Map>
static auto StartOf(const Map& starts, const std::string& id) {
    // A mission without a noted start counts from zero.
    const auto found = starts.find(id);
    return found == starts.end() ? typename Map::mapped_type{} : found->second;
}

bool MissionManagerSimulator::CheckMissionComplete(const MissionConfig& mission) {
    switch (mission.MissionType) {
    case MissionType::ZoneLevel: return m_Railway->GetZoneLevel(mission.ServiceType) >= mission.TargetLevel;
    case MissionType::CustomersServed:
        // A mission that began at 40 customers with a target of 25 completes once 65 have been
        // served.
        return CustomersNow(mission) - StartOf(m_MissionServeStart, mission.ID) >= mission.TargetCustomersServed;
    case MissionType::SecondaryUpgrade: return m_Railway->IsUpgradePurchased(mission.Upgrade, mission.UpgradeValue);
    case MissionType::StackedRV:
        return m_Tick - StartOf(m_RVMissionStartTick, mission.ID) >=
               mission.TargetRVWatchCount * k_TicksPerRewardedVideo;
    case MissionType::IncomeCollected:
        return IncomeNow(mission) - StartOf(m_IncomeMissionStart, mission.ID) >= mission.TargetValue;
    case MissionType::GachaAutomation: {
        const int current = m_Railway->GetGachaCardLevel(mission.GachaCard);
        const int required = m_Railway->GetAutomationLevel(mission.GachaCard);
        SimulationLogger::JustLog(Format("[Automation Check] Card: {0}, Current Level: {1}, Required Level: {2}",
                                         mission.GachaCard, current, required),
                                  m_Tick);
        return current >= required;
    }
    }
    return false;
}

// Zero-based position in the full list, or -1 for an unknown ID. IDs should be unique: starts are
// stored by ID, and GachaSimulatorV2 pays only once for each index.
int MissionManagerSimulator::IndexOf(const MissionConfig& mission) const {
    for (int index = 0; index < std::ssize(m_Ordered); ++index)
        if (m_Ordered[static_cast<std::size_t>(index)].ID == mission.ID)
            return index;
    return -1;
}

void MissionManagerSimulator::Tick(double tick) {
    m_Tick = tick;
    if (!m_Railway)
        return;
    // Backwards, so that a mission that joins now is first looked at in the next tick.
    for (auto position = std::ssize(m_ActiveMissions) - 1; position >= 0; --position) {
        // A copy, because the entry is erased below while its ID and type are still in use by this
        // pass.
        const MissionConfig mission = m_ActiveMissions[static_cast<std::size_t>(position)];
        if (!CheckMissionComplete(mission))
            continue;

        const int index = IndexOf(mission);
        // Raised before the reward is granted, so the first completed mission passes 1 to
        // GrantMissionReward.
        ++m_MissionsCompleted;
        const float minute = static_cast<float>(tick / 60);
        ChartData* chart = m_Railway->MissionChart();
        if (chart)
            chart->AddPoint("Missions", minute, index);
        m_Railway->GrantMissionReward(m_MissionsCompleted);
        if (chart)
            chart->AddMark({.Along = ChartMark::Direction::Vertical,
                            .Value = minute,
                            .Label = Format("M_{0} \n {1}", index + 1, mission.ID),
                            .Colour = k_MarkColour});
        SimulationLogger::LogMission(mission.ID, index, tick);
        // The minute is worked out as in GachaSimulatorV2::Tick, so a mission finished in this
        // tick can be paid in the same one, provided this simulator ticks first.
        CompletedMissions.push_back({index, minute});

        m_ActiveMissions.erase(m_ActiveMissions.begin() + position);
        // Once the queue is empty the freed slot stays open, and the active list shrinks to
        // nothing.
        if (!m_Queue.empty()) {
            MissionConfig next = std::move(m_Queue.front());
            m_Queue.pop_front();
            Activate(std::move(next));
        }
    }
}

} // namespace Tovak
