#pragma once

#include "engine/data/Format.h"
#include "engine/ui/ChartData.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/simulation/MissionManagerSimulator.h"
#include "game/town/ServiceType.h"
#include "game/town/upgrades/IBUpgrade.h"

#include <array>
#include <memory>

namespace Tovak {

class GachaSimulatorV2;
class GachaSimulatorV3;
class IBSecondaryUpgradeListSO;
class MissionDataSO;
class StationUnlockConfigSO;
class ZoneSO;

// Levels by card, as the scene sets them.
using GachaCardIntDictionary = SerializedDictionary<GachaCard, int>;

// One era's economy as the simulator reads it: the train zones in the order they open, and the secondary offers.
struct ZoneSOList {
    Ref<IBSecondaryUpgradeListSO> Secondary;
    std::vector<Ref<ZoneSO>> Zones;

    // The train zones of eras/N/zones (those with an Income curve, one for each service) and eras/N/offers/list.
    // Throws a DataError that names what is missing when the era has no such content.
    static ZoneSOList ForEra(int era);
};

// A railway line of a town, with the configuration its stations open by. It has no behaviour.
class TrainLine : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<StationUnlockConfigSO> m_StationUnlockConfig;
};

// Replays one era's railway economy second by second on the game's own zone, offer, mission and card content. It buys
// zones, secondary offers (one a tick, strictly in the order of the list) and zone levels greedily as soon as they are
// affordable, drives the mission simulator and one of the two gacha simulators, and shows the outcome as eight line
// charts and the simulation log. A tick is one simulated second; up to m_StepsPerFrame ticks pass each frame. Developer
// scenes only: nothing in the game refers to it.
class OrvaliaSimulator : public Component, public ISimulatedRailway {
public:
    // One railway line as configured in the scene.
    struct LineConfig {
        std::string Name;
        int StationCount = 1;
        double LoopDuration = 30;

        void Describe(Fields& fields);
    };

    // One truck of a goods zone under world-2 rules.
    class SimTruck {
    public:
        explicit SimTruck(double travelTime) : TravelTime(travelTime) {}

        bool IsAvailable() const { return !InTransit; }
        void Dispatch(double nowTick);
        bool TryCompleteDelivery(double nowTick);

        double TravelTime;
        double DeliveryTick = 0;
        bool InTransit = false;
    };

    // One unlocked zone: its Income level, its trains out on runs, the trucks and resource units of a goods zone, and
    // what it has earned.
    class SimZone {
    public:
        SimZone(Ref<ZoneSO> asset, OrvaliaSimulator& owner);

        const std::string& Name() const;
        int Milestones() const;
        std::string ZoneId() const;
        const ZoneSO& Asset() const { return *m_ZoneSO; }
        ServiceType Service() const;

        void Tick(double nowTick);
        void ProcessReturningTrains(double nowTick, double& currency);
        bool HasAvailableTrain() const;
        bool TryDispatchTrain(double nowTick, double loopDuration);
        bool TryDispatchTruck(double nowTick);
        void AddTruck();
        bool TryUpgrade(double currency, double tick, double& cost, bool& milestone);
        double GetNextUpgradeCost() const;
        double GetIncome() const;
        void RegisterStationServed(double tick, double incomeGenerated);
        void InitResourceGate();

        int Level = 1;
        double ProfitMultiplier = 1;
        double TotalIncome = 0;
        int TotalStationsServed = 0;
        double IncomeGenerated = 0;

        int ResourcesAvailable() const { return m_ResourceAvailableForTrips; }
        int TrainsOut() const { return static_cast<int>(m_DispatchedReturnTicks.size()); }
        const std::vector<SimTruck>& Trucks() const { return m_Trucks; }

    private:
        bool IsResourceGated() const { return m_ResourceCooldownInterval > 0; }

        OrvaliaSimulator& m_Owner;
        Ref<ZoneSO> m_ZoneSO;
        std::vector<SimTruck> m_Trucks;
        int m_ResourceAvailableForTrips = 0;
        double m_TruckTravelTime = 45;
        std::vector<double> m_DispatchedReturnTicks;
        double m_ResourceCooldownTick = 0;
        double m_ResourceCooldownInterval = 0;
    };

    // A customer station on a line: it holds at most one request, and stays busy for the line's whole loop.
    class SimStation {
    public:
        explicit SimStation(LineConfig line) : Line(std::move(line)) {}

        void RequestService(SimZone& zone, double currentTick);
        void Tick(double nowTick);
        bool HasPendingRequest() const { return m_HasRequest; }
        double ReturnTick() const { return m_TrainReturnTick; }

        LineConfig Line;

    private:
        SimZone* m_RequestedZone = nullptr;
        bool m_HasRequest = false;
        double m_TrainReturnTick = -1;
    };

    enum ChartIndex { Income, ZoneLevel, UpgradeCost, UpgradeDelta, Milestone, TimeUntilAction, Secondary, Missions };
    static constexpr int k_ChartCount = 8;

    void Describe(Fields& fields) override;

    // Starts a run of the era from its first tick: charts, log and the simulators it drives begin afresh. An era
    // without content is refused with a message, and nothing runs.
    void Restart(int era);
    void ToggleWorld2Rules();

    // What the mission simulator asks.
    int GetZoneLevel(ServiceType service) const override;
    int GetCustomersServed(ServiceType service) const override;
    bool IsUpgradePurchased(IBUpgrade upgrade, float value) const override;
    double GetTotalIncome(ServiceType service) const override;
    int GetGachaCardLevel(GachaCard card) const override;
    int GetAutomationLevel(GachaCard card) const override;
    void GrantMissionReward(int missionsCompleted) override;
    ChartData* MissionChart() override { return &m_Charts[Missions]; }

    // For a scene control; nothing in the simulator calls it.
    void ActivateSpeedBoost(double currentTick);

    // Simulates one frame's worth of ticks.
    void Advance();

    const ChartData& Chart(ChartIndex chart) const { return m_Charts[chart]; }
    bool IsFinished() const { return m_Ready && m_Tick > m_EndTick; }
    bool IsReady() const { return m_Ready; }
    const std::string& Refusal() const { return m_Refusal; }
    int Era() const { return m_Era; }
    double CurrentTick() const { return m_Tick; }
    double Currency() const { return m_Currency; }
    double GlobalMultiplier() const { return m_GlobalMultiplier; }
    float SpeedMultiplier() const { return m_SpeedMultiplier; }
    int StartTick() const { return m_StartTick; }
    int EndTick() const { return m_EndTick; }
    int SecondaryUpgradeIndex() const { return m_SecondaryUpgradeIndex; }
    const std::vector<std::unique_ptr<SimZone>>& ActiveZones() const { return m_ActiveZones; }
    const std::vector<SimStation>& Stations() const { return m_Stations; }
    bool IsWorld2Logic() const { return m_IsWorld2Logic; }
    Vec2 XRange() const { return m_XRange; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class SimZone;

    void BeginRun();
    double StartingCoins() const;
    void SetUpCharts();
    void SimulateTick();
    void UnlockAffordableZones();
    void TryApplySecondaryUpgrade();
    void AddStationToLine(int lineIndex, int count);
    void DispatchStations();
    void UpgradeZones();
    void ApplyBoosts();
    void Plot();
    void AddSummary();
    SimZone* FindEligibleZone();
    const SimZone* FirstZoneOf(ServiceType service) const;
    bool UsesPlayback() const { return m_UsePlaybackV3Sim && m_GachaSimulatorV3; }
    double CardStat(GachaCard card) const;
    void ShowCharts();
    void ShowStatus();
    // The developer lines of the console, when they are switched on.
    template <class... Args>
    void Say(std::string_view pattern, const Args&... arguments) const {
        if (m_ConsoleLines)
            Log::Info("{}", Format(pattern, arguments...));
    }

    // Settings
    int m_Era = 1;
    bool m_IsWorld2Logic = false;
    bool m_ShouldPlot = true;
    bool PlayWithProfitBoost = false;
    bool m_ConsoleLines = true;
    std::array<Ref<LineChart>, k_ChartCount> m_ChartViews;
    Ref<Label> m_Status;
    Vec2 m_XRange{0, 60};
    SerializedDictionary<int, double> m_StartingCoins; // by era; else the era's investment, or 5
    float m_Zone2ResourceCoolDown = 120;
    float m_Zone4ResourceCoolDown = 240;
    float m_Zone6ResourceCoolDown = 240;
    std::vector<LineConfig> m_LineConfigs;
    int m_StepsPerFrame = 100;
    Ref<MissionManagerSimulator> m_MissionManager;
    Ref<GachaSimulatorV2> m_GachaSimulator;
    bool m_UsePlaybackV3Sim = false;
    Ref<GachaSimulatorV3> m_GachaSimulatorV3;
    GachaCardIntDictionary m_ResourceCardAutomationLevels;
    float m_SpeedBoostDuration = 300;
    float m_SpeedMultiplier = 1.75f;

    // The run
    ZoneSOList m_Zones;
    Ref<MissionDataSO> m_MissionDataSO;
    bool m_Ready = false;
    std::string m_Refusal;
    double m_Tick = 0;
    double m_Currency = 5;
    int m_StartTick = 0;
    int m_EndTick = 0;
    int m_SecondaryUpgradeIndex = 0;
    int m_ActiveLineIndex = 0;
    std::vector<std::unique_ptr<SimZone>> m_ActiveZones;
    std::vector<SimStation> m_Stations;
    std::map<ServiceType, SimZone*> m_ZoneMap;
    double m_GlobalMultiplier = 1;
    bool m_GlobalBoostTriggered = false;
    double m_GlobalBoostEndTick = -1;
    bool m_SpeedBoostTriggered = false;
    double m_SpeedBoostEndTick = -1;
    bool m_SummaryAdded = false;
    bool m_ChartsChanged = false;
    std::array<ChartData, k_ChartCount> m_Charts;
};

} // namespace Tovak
