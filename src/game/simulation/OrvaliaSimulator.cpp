/*
 * Plays one era of a railway economy in ticks, sixty to a simulated minute, buying whatever it can
 * afford, and charts the run. BeginRun loads the era and resets the state; Update then moves
 * through Advance and SimulateTick until the minute range ends. Stations send out the trains of
 * zones, and a returning train pays into m_Currency, which unlocks, offers and upgrades spend.
 * Zones keep a reference to the simulator and read its rules, multipliers and card stats, so they
 * must not outlive it. The mission manager reads the run through ISimulatedRailway and pays
 * through GrantMissionReward.
 */
#include "game/simulation/OrvaliaSimulator.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineChart.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/progression/eras/SagaMapV2EraConfigsSO.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/simulation/GachaSimulatorV2.h"
#include "game/simulation/GachaSimulatorV3.h"
#include "game/simulation/SimulationLogger.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/railway/StationUnlockConfigSO.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"

namespace Tovak {

REGISTER_CLASS(OrvaliaSimulator);
REGISTER_CLASS(TrainLine);

using enum ServiceType;
using Platform::DataError;

namespace {

constexpr double k_StartingCurrency = 5;
// In ticks: 300 are five simulated minutes.
constexpr double k_BoostTicks = 300;
constexpr double k_BoostedProfit = 2;
constexpr float k_BoostedSpeed = 1.75f;
constexpr double k_MissionChestRewardFactor = 1.5;
// A SERVICE_1_CUSTOMER offer with exactly this value opens stations on several lines at once
// instead of being read as 1, 2 or the next line.
constexpr int k_GrandOpeningValue = 21;
constexpr int k_RefillUnits = 2;

// Profit boost from these levels on, speed boost from the next two; ordinary rules only.
constexpr int k_ProfitBoostPassengerLevel = 24;
constexpr int k_ProfitBoostGoodsLevel = 7;
constexpr int k_SpeedBoostPassengerLevel = 39;
constexpr int k_SpeedBoostGoodsLevel = 19;

// Positions follow ChartIndex, as do the titles below, because one index picks the field, the
// title and the chart data. A new chart needs an entry at the same place in both tables; a missing
// last entry would compile and leave a null name.
constexpr std::array<const char*, OrvaliaSimulator::k_ChartCount> k_ChartFields{
    "m_IncomeChart",    "m_ZoneLevelChart",           "m_UpgradeCostChart",      "m_UpgradeDeltaChart",
    "m_MilestoneChart", "m_TimeUntilNextActionChart", "m_SecondaryUpgradeChart", "m_MissionChart"};
constexpr std::array<const char*, OrvaliaSimulator::k_ChartCount> k_ChartTitles{
    "Income Potential", "Zone Level",        "Upgrade Cost",       "Cost - Income",
    "Milestones",       "Time Until Action", "Secondary Upgrades", "Missions"};

bool IsGoodsZone(ServiceType service) {
    return service == Service_Goods_1 || service == Service_Goods_2 || service == Service_Goods_3;
}

// Secondary resource cards of the goods zones, which random chests give as well.
std::optional<GachaCard> ResourceCardOf(ServiceType service) {
    switch (service) {
    case Service_Goods_1: return GachaCard::Resource_A;
    case Service_Goods_2: return GachaCard::Resource_B;
    case Service_Goods_3: return GachaCard::Resource_C;
    default: return std::nullopt;
    }
}

// Odd service numbers up to 5 are passenger lines, and 2, 4 and 7 are goods lines; 6 has no case
// here. NONE tells the caller that the offer raises no zone's profit.
ServiceType GetServiceTypeForUpgrade(IBUpgrade upgrade) {
    switch (upgrade) {
    case IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER: return Service_Passenger_1;
    case IBUpgrade::SERVICE_2_PROFIT_MULTIPLIER: return Service_Goods_1;
    case IBUpgrade::SERVICE_3_PROFIT_MULTIPLIER: return Service_Passenger_2;
    case IBUpgrade::SERVICE_4_PROFIT_MULTIPLIER: return Service_Goods_2;
    case IBUpgrade::SERVICE_5_PROFIT_MULTIPLIER: return Service_Passenger_3;
    case IBUpgrade::SERVICE_7_PROFIT_MULTIPLIER: return Service_Goods_3;
    default: return NONE;
    }
}

// Equal but for the rounding of single precision.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: near 3 it is about 0.000003, near 100 about
    // 0.0001. The tiny second term is for two zeros, where the scaled tolerance is 0 and the
    // strict comparison would otherwise call them different.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

// Chests come at 6, 12, 17, 22, 27 and so on. The test for more than 12 is needed because the
// remainder is also 0 for 2 and 7, which pay nothing.
bool MissionPaysChest(int missionsCompleted) {
    return missionsCompleted == 6 || missionsCompleted == 12 ||
           (missionsCompleted > 12 && (missionsCompleted - 12) % 5 == 0);
}

} // namespace

// The era's content

ZoneSOList ZoneSOList::ForEra(int era) {
    Content& content = Content::Get();
    const std::string zonesName = fmt::format("eras/{}/zones", era);
    const std::string offersName = fmt::format("eras/{}/offers/list", era);
    // Both content entries are looked up before loading, so that an unfinished era is reported
    // with the file to fill in. BeginRun catches the DataError and shows its text.
    const Platform::Value* zones = content.Find(zonesName);
    if (!zones || !zones->IsMap())
        throw DataError(Platform::SourceLocation{},
                        fmt::format("era {} has no zones yet (content/{}.yaml)", era, zonesName));
    if (!content.Find(offersName))
        throw DataError(
            Platform::SourceLocation{},
            fmt::format("era {} has no secondary offers yet (the entry list of content/eras/{}/offers.yaml)", era,
                        era));

    ZoneSOList list;
    list.Secondary = content.Load<IBSecondaryUpgradeListSO>(offersName);
    // Services already taken by a line. The insert below runs only for a zone with an income
    // property, so a field listed ahead of its line does not take the line's place. Of two lines
    // with the same service, the first one listed stays.
    std::set<ServiceType> services;
    for (const auto& [name, value] : zones->Entries()) {
        // This key sits among the zones but is not one, so it must not be loaded as a ZoneSO.
        if (name == "params")
            continue;
        Ref<ZoneSO> zone = content.Load<ZoneSO>(fmt::format("{}/{}", zonesName, name));
        // Fields and warehouses share their service with their line; only the line has a ticket price.
        if (!zone->UpgradePropertiesDict.Find(UpgradeProperty::Income) || !services.insert(zone->ServiceType).second)
            continue;
        list.Zones.push_back(zone);
    }
    if (list.Zones.empty())
        throw DataError(Platform::SourceLocation{},
                        fmt::format("era {} has no train zones in content/{}.yaml", era, zonesName));
    return list;
}

void TrainLine::Describe(Fields& fields) {
    fields("m_StationUnlockConfig", m_StationUnlockConfig);
}

void OrvaliaSimulator::LineConfig::Describe(Fields& fields) {
    fields("Name", Name);
    fields("StationCount", StationCount);
    fields("LoopDuration", LoopDuration);
}

// Trucks

void OrvaliaSimulator::SimTruck::Dispatch(double nowTick) {
    InTransit = true;
    DeliveryTick = nowTick + TravelTime;
}

// True exactly once for each dispatch, since it clears InTransit. The arrival tick itself counts:
// a truck sent at tick 100 with a travel time of 30 delivers at 130.
bool OrvaliaSimulator::SimTruck::TryCompleteDelivery(double nowTick) {
    if (!InTransit || DeliveryTick > nowTick)
        return false;
    InTransit = false;
    return true;
}

// Zones

OrvaliaSimulator::SimZone::SimZone(Ref<ZoneSO> asset, OrvaliaSimulator& owner) : m_Owner(owner), m_ZoneSO(asset) {
    InitResourceGate();
    const ZoneSO& zone = *m_ZoneSO;
    // Cards go to the progression simulator also while the playback one is in use.
    if (Ref<GachaSimulatorV2> gacha = m_Owner.m_GachaSimulator) {
        // Registration happens on construction, so a zone's card joins the pool only once the zone
        // is unlocked. BeginRun initialises the gacha simulator before the first tick can build a
        // zone.
        gacha->AddCardToEligiblePool(zone.GachaCard);
        gacha->RegisterCardAutomationLevel(zone.GachaCard, zone.AutomationLevel);
        if (const std::optional<GachaCard> resource = ResourceCardOf(zone.ServiceType)) {
            gacha->AddCardToEligiblePool(*resource);
            gacha->RegisterCardAutomationLevel(*resource, zone.AutomationLevel);
        }
    }
    SimulationLogger::LogZoneUnlock(zone.ZoneTitle, m_Owner.m_Tick);
}

const std::string& OrvaliaSimulator::SimZone::Name() const {
    return m_ZoneSO->ZoneTitle;
}

ServiceType OrvaliaSimulator::SimZone::Service() const {
    return m_ZoneSO->ServiceType;
}

int OrvaliaSimulator::SimZone::Milestones() const {
    return m_ZoneSO->MilestonesAchievedAt(UpgradeProperty::Income, Level);
}

// Passenger and goods lines alternate in this numbering, and it is the label used in the summary.
// The first passenger zone has no case of its own and gets "1" from the default.
std::string OrvaliaSimulator::SimZone::ZoneId() const {
    switch (m_ZoneSO->ServiceType) {
    case Service_Goods_1: return "2";
    case Service_Passenger_2: return "3";
    case Service_Goods_2: return "4";
    case Service_Passenger_3: return "5";
    case Service_Goods_3: return "6";
    default: return "1";
    }
}

void OrvaliaSimulator::SimZone::InitResourceGate() {
    // Only the goods zones take an interval from the simulator's settings; the others get 0.
    switch (m_ZoneSO->ServiceType) {
    case Service_Goods_1: m_ResourceCooldownInterval = m_Owner.m_Zone2ResourceCoolDown; break;
    case Service_Goods_2: m_ResourceCooldownInterval = m_Owner.m_Zone4ResourceCoolDown; break;
    case Service_Goods_3: m_ResourceCooldownInterval = m_Owner.m_Zone6ResourceCoolDown; break;
    default: m_ResourceCooldownInterval = 0; break;
    }
    if (IsResourceGated()) {
        // An absolute tick, not counted from the unlock.
        m_ResourceCooldownTick = m_ResourceCooldownInterval;
        // The first trips need no wait: a gated zone opens with one refill in stock.
        m_ResourceAvailableForTrips = k_RefillUnits;
    }
}

void OrvaliaSimulator::SimZone::Tick(double nowTick) {
    if (!IsResourceGated())
        return;
    // At most one refill is made per tick, and the due tick moves by one interval. With an
    // interval of 120, a zone unlocked at tick 500 refills at 500, 501, 502 and 503 while the due
    // tick goes from 120 to 600, and then waits until 600.
    if (nowTick >= m_ResourceCooldownTick) {
        // World-2 refills add to the stock and grow with milestones: 3 milestones add 6 units,
        // none adds 2. Under the ordinary rules the stock is set back to 2, so unused units do not
        // pile up.
        if (m_Owner.m_IsWorld2Logic)
            m_ResourceAvailableForTrips += k_RefillUnits * std::max(1, Milestones());
        else
            m_ResourceAvailableForTrips = k_RefillUnits;
        m_ResourceCooldownTick += m_ResourceCooldownInterval;
    }
    // Deliveries are booked before the stations are dispatched, so a unit that arrives in this
    // tick can be used in it.
    for (SimTruck& truck : m_Trucks) {
        if (!truck.TryCompleteDelivery(nowTick))
            continue;
        ++m_ResourceAvailableForTrips;
        m_Owner.Say("[Truck Delivery] {0} truck delivered at {1:F2} min. Available trips: {2}", Name(), nowTick / 60,
                    m_ResourceAvailableForTrips);
    }
}

void OrvaliaSimulator::SimZone::ProcessReturningTrains(double nowTick, double& currency) {
    // Runs from the back because erasing shifts only the entries behind the index, which have been
    // visited. The index is signed so that the loop can end at -1, also when no train is out.
    for (auto index = std::ssize(m_DispatchedReturnTicks) - 1; index >= 0; --index) {
        if (m_DispatchedReturnTicks[static_cast<std::size_t>(index)] > nowTick)
            continue;
        currency += GetIncome();
        m_DispatchedReturnTicks.erase(m_DispatchedReturnTicks.begin() + index);
        const double income = GetIncome();
        TotalIncome += income;
        RegisterStationServed(nowTick, income);
    }
}

void OrvaliaSimulator::SimZone::RegisterStationServed(double tick, double incomeGenerated) {
    ++TotalStationsServed;
    IncomeGenerated += incomeGenerated;
    SimulationLogger::CustomerServed(EnumName(m_ZoneSO->ServiceType), TotalStationsServed, IncomeGenerated, tick);
}

bool OrvaliaSimulator::SimZone::HasAvailableTrain() const {
    // A zone owns one train plus one for each income milestone reached. With milestones at levels
    // 10 and 25, level 12 gives two trains, so a new one may leave while fewer than two are out.
    const MilestoneTable& milestones = m_ZoneSO->GetUpgradePropertyConfig(UpgradeProperty::Income).SortedMultipliers();
    int trains = 1;
    for (const auto& [level, factor] : milestones)
        if (level <= Level)
            ++trains;
    return TrainsOut() < trains;
}

// Either everything needed for the trip is taken or nothing changes. The truck is asked for last
// because TryDispatchTruck already sends it off, and a later refusal would leave it travelling
// without a train.
bool OrvaliaSimulator::SimZone::TryDispatchTrain(double nowTick, double loopDuration) {
    if (!HasAvailableTrain())
        return false;
    if (IsResourceGated()) {
        if (m_ResourceAvailableForTrips < 1)
            return false;
        if (m_Owner.m_IsWorld2Logic && !TryDispatchTruck(nowTick))
            return false;
        // The trip uses up one unit. Under world-2 rules the truck sent above brings one back when
        // it arrives, so trucks limit how many trips can be under way between refills.
        --m_ResourceAvailableForTrips;
    }
    // Only the return tick is kept; the income is worked out when the train comes back.
    m_DispatchedReturnTicks.push_back(nowTick + loopDuration);
    return true;
}

bool OrvaliaSimulator::SimZone::TryDispatchTruck(double nowTick) {
    for (SimTruck& truck : m_Trucks) {
        if (!truck.IsAvailable())
            continue;
        truck.Dispatch(nowTick);
        m_Owner.Say("[Truck Dispatch] {0} dispatched truck at {1:F2} min.", Name(), nowTick / 60);
        return true;
    }
    return false;
}

void OrvaliaSimulator::SimZone::AddTruck() {
    m_Trucks.emplace_back(m_TruckTravelTime);
}

double OrvaliaSimulator::SimZone::GetNextUpgradeCost() const {
    return m_ZoneSO->GetCost(Level, UpgradeProperty::Income);
}

// Does not take the coins: the caller must subtract cost when this returns true. The cost is
// filled in on a refusal too, and having exactly the cost is enough.
bool OrvaliaSimulator::SimZone::TryUpgrade(double currency, double tick, double& cost, bool& milestone) {
    cost = GetNextUpgradeCost();
    milestone = false;
    if (Level >= m_ZoneSO->GetMaxLevelFor(UpgradeProperty::Income) || currency < cost)
        return false;
    ++Level;
    // Tested after the level has risen, so the milestone is reported for the level just reached.
    // Under world-2 rules each milestone of a goods zone also brings a truck to serve the extra
    // train.
    if (m_ZoneSO->GetUpgradePropertyConfig(UpgradeProperty::Income).SortedMultipliers().contains(Level)) {
        milestone = true;
        if (m_Owner.m_IsWorld2Logic && IsGoodsZone(m_ZoneSO->ServiceType))
            AddTruck();
    }
    SimulationLogger::LogUpgrade(Name(), Level, cost, GetIncome(), tick);
    return true;
}

// Worked out afresh on every call, so a level, card or boost gained while a train is out also
// counts for that train. A base of 10 with a profit multiplier of 3, a card stat of 1.5 and a
// global multiplier of 2 gives 90.
double OrvaliaSimulator::SimZone::GetIncome() const {
    const double base = m_ZoneSO->GetValue(Level, UpgradeProperty::Income);
    const double stat = m_Owner.CardStat(m_ZoneSO->GachaCard);
    if (m_Owner.UsesPlayback())
        m_Owner.Say("[Income Calculation] Zone: {0}, Level: {1}, Base Value: {2}, Profit Multiplier: {3}, Global "
                    "Multiplier: {4}, Gacha Card Level: {5}, Stat at Current Level: {6}",
                    Name(), Level, base, ProfitMultiplier, m_Owner.m_GlobalMultiplier,
                    m_Owner.m_GachaSimulatorV3->GetCardLevel(m_ZoneSO->GachaCard), stat);
    return base * ProfitMultiplier * stat * m_Owner.m_GlobalMultiplier;
}

// Stations

void OrvaliaSimulator::SimStation::RequestService(SimZone& zone, double currentTick) {
    // A plain pointer to a zone that m_ActiveZones owns, dropped again when the request ends.
    m_RequestedZone = &zone;
    m_HasRequest = true;
    // The whole loop, also when the zone's train runs a shortened one.
    m_TrainReturnTick = currentTick + Line.LoopDuration;
}

// Frees the station for a new request and pays nothing; the coins come from the zone's own list of
// returning trains.
void OrvaliaSimulator::SimStation::Tick(double nowTick) {
    if (!m_HasRequest || m_TrainReturnTick > nowTick)
        return;
    m_HasRequest = false;
    m_RequestedZone = nullptr;
    m_TrainReturnTick = -1;
}

// The simulator

void OrvaliaSimulator::Describe(Fields& fields) {
    fields("m_Era", m_Era);
    fields("m_IsWorld2Logic", m_IsWorld2Logic);
    fields("m_ShouldPlot", m_ShouldPlot);
    fields("PlayWithProfitBoost", PlayWithProfitBoost);
    fields("m_ConsoleLines", m_ConsoleLines);
    for (int chart = 0; chart < k_ChartCount; ++chart)
        fields(k_ChartFields[static_cast<std::size_t>(chart)], m_ChartViews[static_cast<std::size_t>(chart)]);
    fields("m_Status", m_Status);
    fields("m_XRange", m_XRange);
    fields("m_StartingCoins", m_StartingCoins);
    fields("m_Zone2ResourceCoolDown", m_Zone2ResourceCoolDown);
    fields("m_Zone4ResourceCoolDown", m_Zone4ResourceCoolDown);
    fields("m_Zone6ResourceCoolDown", m_Zone6ResourceCoolDown);
    fields("m_LineConfigs", m_LineConfigs);
    fields("m_StepsPerFrame", m_StepsPerFrame);
    // Required because BeginRun and SimulateTick call it without a null test, whereas the chart
    // views, the status label and m_GachaSimulator may be absent and are tested before use.
    fields.Required("m_MissionManager", m_MissionManager);
    fields("m_GachaSimulator", m_GachaSimulator);
    fields("m_UsePlaybackV3Sim", m_UsePlaybackV3Sim);
    fields("m_GachaSimulatorV3", m_GachaSimulatorV3);
    fields("m_ResourceCardAutomationLevels", m_ResourceCardAutomationLevels);
    fields("m_SpeedBoostDuration", m_SpeedBoostDuration);
    fields("m_SpeedMultiplier", m_SpeedMultiplier);
    fields.Method<int>("Restart", [this](int era) { Restart(era); });
    fields.Method("ToggleWorld2Rules", [this] { ToggleWorld2Rules(); });
}

void OrvaliaSimulator::Start() {
    // The card assets read the economy file, which the game loads at its start.
    GachaConfigLoader::Load();
    BeginRun();
}

void OrvaliaSimulator::OnDestroy() {
    SimulationLogger::Close();
}

// The log is closed first because BeginRun initialises it again. The economy file loaded in Start
// is not read a second time.
void OrvaliaSimulator::Restart(int era) {
    m_Era = era;
    SimulationLogger::Close();
    BeginRun();
}

void OrvaliaSimulator::ToggleWorld2Rules() {
    // The rules decide trucks, refills and boosts from the first tick on, so they are switched
    // only together with a fresh run.
    m_IsWorld2Logic = !m_IsWorld2Logic;
    Restart(m_Era);
}

void OrvaliaSimulator::BeginRun() {
    // Stays false until everything below has succeeded. If the era is refused, Advance sees it and
    // leaves the clock alone.
    m_Ready = false;
    m_Refusal.clear();
    m_Tick = 0;
    m_Currency = k_StartingCurrency;
    m_SecondaryUpgradeIndex = 0;
    m_ActiveLineIndex = 0;
    // The map and the stations hold plain pointers into m_ActiveZones, so all three must be
    // emptied together; a leftover entry would point to a destroyed zone.
    m_ZoneMap.clear();
    m_Stations.clear();
    m_ActiveZones.clear();
    m_GlobalMultiplier = 1;
    m_GlobalBoostTriggered = false;
    m_GlobalBoostEndTick = -1;
    m_SpeedBoostTriggered = false;
    m_SpeedBoostEndTick = -1;
    m_SummaryAdded = false;

    // Loading comes before the log, the charts and the other simulators are set up. An era without
    // content therefore ends here with cleared charts and a message in the status; exceptions
    // other than DataError pass through.
    try {
        m_Zones = ZoneSOList::ForEra(m_Era);
        m_Zones.Secondary->Initialise();
        m_MissionDataSO = Content::Get().Load<MissionDataSO>(fmt::format("eras/{}/missions", m_Era));
    } catch (const DataError& error) {
        m_Refusal = Format("Era {0} cannot be simulated: {1}", m_Era, error.what());
        Log::Warning("[OrvaliaSimulator] {}", m_Refusal);
        for (ChartData& chart : m_Charts)
            chart.Clear();
        ShowCharts();
        ShowStatus();
        return;
    }

    // Replaces the provisional amount set above, now that the era's content is known to exist.
    m_Currency = StartingCoins();
    if (PlayWithProfitBoost)
        m_GlobalMultiplier = k_BoostedProfit;
    SimulationLogger::Initialize();
    // The range is given in minutes and the clock runs in ticks: minutes 2 to 30 become ticks 120
    // to 1800.
    m_StartTick = static_cast<int>(m_XRange.x * 60.0f);
    m_EndTick = static_cast<int>(m_XRange.y * 60.0f);
    SetUpCharts();
    m_MissionDataSO->Initialise();
    // The simulator hands itself over as the railway, so missions are measured against this run
    // and their rewards land in its currency.
    m_MissionManager->Initialize(m_MissionDataSO, Ref<ISimulatedRailway>(this));
    // The card simulators follow the era: its scripted chests, or its member of the playback file.
    if (UsesPlayback()) {
        // The era must be chosen before Initialize, in both branches.
        m_GachaSimulatorV3->SetEraToSimulate(Format("Era{0}", m_Era));
        m_GachaSimulatorV3->Initialize();
    } else if (m_GachaSimulator) {
        m_GachaSimulator->SetEraNumber(m_Era);
        m_GachaSimulator->Initialize();
    }
    m_Ready = true;
    m_ChartsChanged = true;
    ShowCharts();
    ShowStatus();
}

double OrvaliaSimulator::StartingCoins() const {
    // A configured amount wins over everything else, even if it is 0.
    if (const double* coins = m_StartingCoins.Find(m_Era))
        return *coins;
    // A later era starts with the investment that the era map pays on arrival, the first with a new player's coins.
    if (Content::Get().Find("eras/map")) {
        const Ref<SagaMapV2EraConfigsSO> eras = Content::Get().Load<SagaMapV2EraConfigsSO>("eras/map");
        // Eras count from 1 and the map's list from 0, so era 2 reads entry 1. An era beyond the
        // list, or one without a positive investment, falls through to the default of 5 coins.
        if (m_Era >= 1 && m_Era <= eras->Count() && eras->At(m_Era - 1).EraInvestmentValue > 0)
            return eras->At(m_Era - 1).EraInvestmentValue;
    }
    return k_StartingCurrency;
}

void OrvaliaSimulator::SetUpCharts() {
    for (int index = 0; index < k_ChartCount; ++index) {
        ChartData& chart = m_Charts[static_cast<std::size_t>(index)];
        chart.Clear();
        chart.Title = k_ChartTitles[static_cast<std::size_t>(index)];
        chart.X = {.Title = "Time (Minutes)", .Scale = AxisScale::Linear, .Min = m_XRange.x, .Max = m_XRange.y};
    }
    // Income and costs span many powers of ten over an era.
    m_Charts[Income].Y = {
        .Title = "Coins per run", .Scale = AxisScale::Logarithmic, .Min = std::nullopt, .Max = std::nullopt};
    m_Charts[UpgradeCost].Y = {
        .Title = "Coins", .Scale = AxisScale::Logarithmic, .Min = std::nullopt, .Max = std::nullopt};
    m_Charts[ZoneLevel].Y.Title = "Level";
    m_Charts[Milestone].Y.Title = "Milestones reached";
    m_Charts[Secondary].Y.Title = "Offer";
    m_Charts[Missions].Y.Title = "Mission";
    // These series belong to no zone. The series of a zone are added when it is unlocked, as the
    // run decides which zones appear and when.
    m_Charts[Income].AddSeries("Total Income");
    m_Charts[TimeUntilAction].AddSeries("Interval");
    m_Charts[Secondary].AddSeries("Secondary");
    m_Charts[Missions].AddSeries("Missions");
}

void OrvaliaSimulator::Update() {
    const double before = m_Tick;
    Advance();
    // Copying the charts is skipped when the clock stood still, as it does after the end of the
    // run or a refusal, unless m_ChartsChanged asks for it.
    if (m_Tick != before || m_ChartsChanged)
        ShowCharts();
    ShowStatus();
}

void OrvaliaSimulator::Advance() {
    if (!m_Ready || m_Tick > m_EndTick)
        return;
    // Before the range begins, time passes one tick per frame and nothing is simulated. With a
    // start at tick 120 the economy therefore still begins untouched, 120 frames later.
    if (m_Tick < m_StartTick) {
        m_Tick += 1;
        return;
    }
    // The end tick is included: a range of 0 to 10 minutes simulates ticks 0 to 600 and leaves the
    // clock at 601, which is what marks the run as over.
    for (int step = 0; step < m_StepsPerFrame && m_Tick <= m_EndTick; ++step) {
        SimulateTick();
        m_Tick += 1;
    }
    if (m_Tick > m_EndTick && !m_SummaryAdded)
        AddSummary();
}

void OrvaliaSimulator::AddSummary() {
    m_SummaryAdded = true;
    std::string summary;
    for (const auto& zone : m_ActiveZones)
        summary +=
            Format("Z{0}: {1}, {2}\n", zone->ZoneId(),
                   LargeNumberCalculator::FormatNumber(zone->TotalIncome, "{0:0.00}{1}"), zone->TotalStationsServed);
    m_Charts[Income].SetComment(summary);
}

// The order matters. Coins go to new zones first, then to the offer, then to upgrades. Offers come
// before missions, so that a mission sees a purchase made in the same tick. Stations and trains
// are freed before dispatch and can leave again at once. Boosts come last because they read the
// levels just bought, so they count from the next tick.
void OrvaliaSimulator::SimulateTick() {
    UnlockAffordableZones();
    TryApplySecondaryUpgrade();
    m_MissionManager->Tick(m_Tick);
    if (UsesPlayback())
        m_GachaSimulatorV3->Tick(m_Tick);
    else if (m_GachaSimulator)
        m_GachaSimulator->Tick(m_Tick);
    for (SimStation& station : m_Stations)
        station.Tick(m_Tick);
    for (const auto& zone : m_ActiveZones) {
        zone->Tick(m_Tick);
        zone->ProcessReturningTrains(m_Tick, m_Currency);
    }
    DispatchStations();
    UpgradeZones();
    ApplyBoosts();
    if (m_ShouldPlot)
        Plot();
}

void OrvaliaSimulator::UnlockAffordableZones() {
    // Each zone is paid for before the next is considered, in list order. With 100 coins and two
    // zones at 60, the first is bought and the second waits. Zones are recognised by title, which
    // also names their chart series, so titles must differ within an era.
    for (const Ref<ZoneSO>& asset : m_Zones.Zones) {
        const bool isActive =
            std::ranges::any_of(m_ActiveZones, [&](const auto& zone) { return zone->Name() == asset->ZoneTitle; });
        if (isActive || asset->UnlockCost > m_Currency)
            continue;
        Say("{0} at {1:F2} min: Unlocking {2} with cost {3}", m_Currency, m_Tick / 60, asset->ZoneTitle,
            asset->UnlockCost);
        m_Currency -= asset->UnlockCost;
        SimZone& zone = *m_ActiveZones.emplace_back(std::make_unique<SimZone>(asset, *this));
        // A zone has one colour in every chart, apart from that of the charts' own series.
        const Color colour = ChartData::PaletteColour(m_ActiveZones.size());
        for (const ChartIndex chart : {Income, ZoneLevel, UpgradeCost, UpgradeDelta, Milestone})
            m_Charts[chart].AddSeries(zone.Name(), colour);
        // FindEligibleZone looks up the first passenger zone here. The pointer stays valid while
        // m_ActiveZones grows, since the vector holds owning pointers and not the zones
        // themselves.
        m_ZoneMap[asset->ServiceType] = &zone;
        // A world-2 trip needs a truck, so these two zones get one on opening; further trucks come
        // with milestones.
        if (m_IsWorld2Logic && (asset->ServiceType == Service_Goods_1 || asset->ServiceType == Service_Goods_2))
            zone.AddTruck();
        if (m_ShouldPlot) {
            SimulationLogger::LogMilestone(zone.Name(), 0, m_Tick);
            m_Charts[Milestone].AddPoint(zone.Name(), static_cast<float>(m_Tick / 60), zone.Milestones());
        }
    }
}

void OrvaliaSimulator::TryApplySecondaryUpgrade() {
    Say("Trying to apply secondary upgrade at index {0}", m_SecondaryUpgradeIndex);
    const std::vector<IBSecondaryUpgradeEntry>& entries = m_Zones.Secondary->SecondaryUpgradeEntries;
    // Offers are bought strictly in list order, at most one per tick. One that is too dear holds
    // back all those behind it, however cheap they are.
    if (m_SecondaryUpgradeIndex >= std::ssize(entries))
        return;
    const IBSecondaryUpgradeEntry& entry = entries[static_cast<std::size_t>(m_SecondaryUpgradeIndex)];
    if (m_Currency < entry.Cost)
        return;

    // The name is not only for the log: the tests below choose what the offer does from its ending
    // or a part of it, so renaming an enumerator can change the simulation.
    const std::string name = EnumName(entry.IBUpgrade);
    Say("Applying secondary upgrade {0} with value {1} at {2:F2} min (currency: {3:F2} , cost: {4:F2})", name,
        entry.UpgradeValue, m_Tick / 60, m_Currency, entry.Cost);
    m_Currency -= entry.Cost;
    SimulationLogger::LogSecondary(name, entry.UpgradeValue, m_Tick);

    if (entry.IBUpgrade == IBUpgrade::SERVICE_1_CUSTOMER) {
        const auto lineCount = std::ssize(m_LineConfigs);
        const int value = static_cast<int>(entry.UpgradeValue);
        // Tested before the small values and independent of m_ActiveLineIndex, which it leaves
        // alone. With all these lines configured it adds 1 + 3 + 1 + 2 = 7 stations.
        if (entry.UpgradeValue == k_GrandOpeningValue) {
            AddStationToLine(1, 1);
            AddStationToLine(3, 3);
            AddStationToLine(4, 1);
            AddStationToLine(5, 2);
        } else if (m_IsWorld2Logic && value == 2) {
            AddStationToLine(0, 2);
            ++m_ActiveLineIndex;
        } else if (value == 2) {
            AddStationToLine(0, 1);
            ++m_ActiveLineIndex;
        } else if (value == 1) {
            AddStationToLine(0, 1);
        } else if (m_ActiveLineIndex < lineCount) {
            AddStationToLine(m_ActiveLineIndex,
                             m_LineConfigs[static_cast<std::size_t>(m_ActiveLineIndex)].StationCount);
            ++m_ActiveLineIndex;
        }
    }

    const float minute = static_cast<float>(m_Tick / 60);
    if (m_ShouldPlot && name.ends_with("_MANAGER"))
        m_Charts[Income].AddMark(
            {.Along = ChartMark::Direction::Vertical, .Value = minute, .Label = name, .Colour = Color{0, 0, 0, 1}});
    if (name.find("PROFIT_MULTIPLIER") != std::string::npos) {
        // The offer's value replaces the multiplier and is not multiplied into it: 3 followed by 5
        // gives 5, not 15.
        const ServiceType service = GetServiceTypeForUpgrade(entry.IBUpgrade);
        for (const auto& zone : m_ActiveZones)
            if (service != NONE && zone->Service() == service)
                zone->ProfitMultiplier = entry.UpgradeValue;
    }
    m_Charts[Secondary].AddPoint("Secondary", minute, m_SecondaryUpgradeIndex);
    // Entries before this index are the ones bought; IsUpgradePurchased relies on that.
    ++m_SecondaryUpgradeIndex;
}

void OrvaliaSimulator::AddStationToLine(int lineIndex, int count) {
    Say("Adding station to line {0} (line {1})", lineIndex, count);
    // Line indexes come from fixed numbers in the offer rules, and an era may configure fewer
    // lines; a line that is not there gets no stations.
    if (lineIndex >= std::ssize(m_LineConfigs))
        return;
    for (int station = 0; station < count; ++station)
        m_Stations.emplace_back(m_LineConfigs[static_cast<std::size_t>(lineIndex)]);
}

// Picks a zone at random, weighted by milestones plus one, and falls back on the first passenger
// zone. That zone is left out of the draw.
OrvaliaSimulator::SimZone* OrvaliaSimulator::FindEligibleZone() {
    std::vector<std::pair<SimZone*, float>> weighted;
    float sum = 0;
    for (const auto& zone : m_ActiveZones) {
        if (zone->Service() == Service_Passenger_1)
            continue;
        const auto weight = static_cast<float>(zone->Milestones() + 1);
        weighted.emplace_back(zone.get(), weight);
        sum += weight;
    }
    const float draw = Random::Value();
    float running = 0;
    for (const auto& [zone, weight] : weighted) {
        // Each zone owns a slice of the range from 0 to 1. Two zones with 2 and 0 milestones weigh
        // 3 and 1, so a draw of 0.5 falls to the first and 0.8 to the second. If the drawn zone
        // has no train free, no other slice matches and the fallback is used. An empty list never
        // gets here, so the sum is not 0.
        if (running / sum <= draw && draw < (running + weight) / sum && zone->HasAvailableTrain())
            return zone;
        running += weight;
    }
    // Without the first passenger zone there is nobody to serve, and the station idles.
    const auto first = m_ZoneMap.find(Service_Passenger_1);
    return first == m_ZoneMap.end() ? nullptr : first->second;
}

void OrvaliaSimulator::DispatchStations() {
    for (SimStation& station : m_Stations) {
        if (station.HasPendingRequest())
            continue;
        SimZone* zone = FindEligibleZone();
        if (!zone)
            continue;
        double duration = station.Line.LoopDuration;
        // Only trains that leave during the boost are faster. A loop of 10 ticks at factor 1.75
        // takes about 5.7, so a train sent at tick 100 pays at 106, while its station stays busy
        // until 110.
        if (m_Tick < m_SpeedBoostEndTick)
            duration /= m_SpeedMultiplier;
        // A refusal, for want of a train, a resource unit or a truck, leaves the station without a
        // request, and it draws again in the next tick.
        if (zone->TryDispatchTrain(m_Tick, duration))
            station.RequestService(*zone, m_Tick);
    }
}

void OrvaliaSimulator::UpgradeZones() {
    // Each zone gains at most one level per tick. Zones unlocked earlier are served first and may
    // leave too little for the later ones.
    for (const auto& zone : m_ActiveZones) {
        double cost = 0;
        bool milestone = false;
        if (!zone->TryUpgrade(m_Currency, m_Tick, cost, milestone))
            continue;
        m_Currency -= cost;
        if (milestone) {
            SimulationLogger::LogMilestone(zone->Name(), zone->Milestones(), m_Tick);
            m_Charts[Milestone].AddPoint(zone->Name(), static_cast<float>(m_Tick / 60), zone->Milestones());
        }
    }
}

void OrvaliaSimulator::ApplyBoosts() {
    // Under world-2 rules levels start no boost. The doubled profit holds for the whole run or not
    // at all, depending on PlayWithProfitBoost.
    if (m_IsWorld2Logic) {
        if (PlayWithProfitBoost)
            m_GlobalMultiplier = k_BoostedProfit;
        return;
    }
    const int passengers = GetZoneLevel(Service_Passenger_1);
    const int goods = GetZoneLevel(Service_Goods_1);
    // The level must exceed the constant, so passenger level 25 or goods level 8 starts the boost,
    // once per run. Started at tick 1000 it is removed at 1300, after that tick's trains have been
    // paid, so ticks 1001 to 1300 pay double.
    if (!m_GlobalBoostTriggered && (passengers > k_ProfitBoostPassengerLevel || goods > k_ProfitBoostGoodsLevel)) {
        m_GlobalBoostTriggered = true;
        m_GlobalMultiplier = k_BoostedProfit;
        m_GlobalBoostEndTick = m_Tick + k_BoostTicks;
        Say("[Profit Boost] Activated at {0:F2} min (doubles profit for 5 mins)", m_Tick / 60);
    }
    if (m_GlobalBoostTriggered && m_Tick >= m_GlobalBoostEndTick)
        m_GlobalMultiplier = 1;

    // Works like the profit boost but with its own flag and end, from passenger level 40 or goods
    // level 20, so the two can overlap.
    if (!m_SpeedBoostTriggered && (passengers > k_SpeedBoostPassengerLevel || goods > k_SpeedBoostGoodsLevel)) {
        m_SpeedBoostTriggered = true;
        m_SpeedMultiplier = k_BoostedSpeed;
        m_SpeedBoostEndTick = m_Tick + k_BoostTicks;
        Say("[Speed Boost] Activated at {0:F2} min (doubles speed for 5 mins)", m_Tick / 60);
    }
    if (m_SpeedBoostTriggered && m_SpeedBoostEndTick <= m_Tick)
        m_SpeedMultiplier = 1;
}

// Sets the end anew and does not add to a running boost: with a duration of 300, calls at ticks
// 100 and 200 end it at 500. The factor in m_SpeedMultiplier is left as it is.
void OrvaliaSimulator::ActivateSpeedBoost(double currentTick) {
    m_SpeedBoostEndTick = currentTick + m_SpeedBoostDuration;
    Say("[Boost] Speed boost activated at minute {0:F2}, will end at {1:F2}", currentTick / 60,
        m_SpeedBoostEndTick / 60);
}

void OrvaliaSimulator::Plot() {
    const float minute = static_cast<float>(m_Tick / 60);
    if (minute < m_XRange.x || minute > m_XRange.y)
        return;
    for (const auto& zone : m_ActiveZones) {
        m_Charts[Income].AddPoint(zone->Name(), minute, zone->GetIncome());
        m_Charts[ZoneLevel].AddPoint(zone->Name(), minute, zone->Level);
    }
}

// Answers

const OrvaliaSimulator::SimZone* OrvaliaSimulator::FirstZoneOf(ServiceType service) const {
    // Zones not yet unlocked are not in this list, so the caller gets null for them and the
    // answers below turn it into 0.
    for (const auto& zone : m_ActiveZones)
        if (zone->Service() == service)
            return zone.get();
    return nullptr;
}

int OrvaliaSimulator::GetZoneLevel(ServiceType service) const {
    const SimZone* zone = FirstZoneOf(service);
    return zone ? zone->Level : 0;
}

int OrvaliaSimulator::GetCustomersServed(ServiceType service) const {
    if (service == NONE) {
        int total = 0;
        for (const auto& zone : m_ActiveZones)
            total += zone->TotalStationsServed;
        return total;
    }
    const SimZone* zone = FirstZoneOf(service);
    return zone ? zone->TotalStationsServed : 0;
}

bool OrvaliaSimulator::IsUpgradePurchased(IBUpgrade upgrade, float value) const {
    const std::vector<IBSecondaryUpgradeEntry>& entries = m_Zones.Secondary->SecondaryUpgradeEntries;
    // The offers bought are the first ones in the list, up to the current index. The minimum keeps
    // the range inside the list.
    const auto applied = std::min<std::ptrdiff_t>(m_SecondaryUpgradeIndex, std::ssize(entries));
    return std::any_of(entries.begin(), entries.begin() + applied, [&](const IBSecondaryUpgradeEntry& entry) {
        return entry.IBUpgrade == upgrade && Approximately(entry.UpgradeValue, value);
    });
}

double OrvaliaSimulator::GetTotalIncome(ServiceType service) const {
    if (service == NONE) {
        double total = 0;
        for (const auto& zone : m_ActiveZones)
            total += zone->TotalIncome;
        return total;
    }
    const SimZone* zone = FirstZoneOf(service);
    if (!zone)
        return 0;
    Say("Zone {0} has income {1}", zone->Name(), zone->TotalIncome);
    return zone->TotalIncome;
}

int OrvaliaSimulator::GetGachaCardLevel(GachaCard card) const {
    if (UsesPlayback())
        return m_GachaSimulatorV3->GetCardLevel(card);
    return m_GachaSimulator ? m_GachaSimulator->GetCardLevel(card) : 0;
}

double OrvaliaSimulator::CardStat(GachaCard card) const {
    if (UsesPlayback())
        return m_GachaSimulatorV3->GetStatAtCurrentLevel(card);
    // Without a card simulator the factor is 1, so that GetIncome is left unchanged by cards.
    return m_GachaSimulator ? m_GachaSimulator->GetStatAtCurrentLevel(card) : 1.0;
}

int OrvaliaSimulator::GetAutomationLevel(GachaCard card) const {
    // The configured levels come first, since a resource card need not be the card of a zone.
    // Otherwise the card's zone decides, and a card whose zone is still locked has level 0.
    if (const int* level = m_ResourceCardAutomationLevels.Find(card))
        return *level;
    for (const auto& zone : m_ActiveZones)
        if (zone->Asset().GachaCard == card)
            return zone->Asset().AutomationLevel;
    return 0;
}

// Runs inside the mission manager's tick, so the coins can be spent on upgrades in the same tick.
// With next upgrades at 40 and 200 coins, the sixth mission pays 300 and the seventh nothing; with
// no zone open the reward is 0.
void OrvaliaSimulator::GrantMissionReward(int missionsCompleted) {
    double highest = 0;
    for (const auto& zone : m_ActiveZones)
        highest = std::max(highest, zone->GetNextUpgradeCost());
    if (MissionPaysChest(missionsCompleted))
        m_Currency += k_MissionChestRewardFactor * highest;
}

// Showing

void OrvaliaSimulator::ShowCharts() {
    m_ChartsChanged = false;
    for (std::size_t index = 0; index < m_ChartViews.size(); ++index)
        if (m_ChartViews[index])
            m_ChartViews[index]->Data() = m_Charts[index];
}

void OrvaliaSimulator::ShowStatus() {
    if (!m_Status)
        return;
    const std::string_view rules = m_IsWorld2Logic ? " (world-2 rules)" : "";
    // A refusal comes first, because the clock stands at 0 then and the progress text would
    // suggest a run under way.
    if (!m_Refusal.empty())
        m_Status->SetText(m_Refusal);
    else if (IsFinished())
        m_Status->SetText(Format("Era {0}{1} simulated: minutes {2} to {3}. Coins left: {4}", m_Era, rules, m_XRange.x,
                                 m_XRange.y, LargeNumberCalculator::FormatNumber(m_Currency)));
    else
        m_Status->SetText(Format("Simulating era {0}{1}: minute {2:F1} of {3}", m_Era, rules, m_Tick / 60, m_XRange.y));
}

} // namespace Tovak
