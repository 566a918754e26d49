/*
 * Plays an idle economy tick by tick and charts it. Start prepares the charts, indexes the
 * generators by service and unlocks the first; each Update then runs a batch of ticks until a
 * limit is passed, and after that rebuilds the totals. A tick runs scheduled customer jobs, then
 * generator ticks and unlocks, a secondary upgrade, a new customer and one generator upgrade,
 * before it plots and ticks the producer. The shared clock is m_Tick, with 60 ticks to a chart
 * minute, and points, due times and action gaps are all taken from it.
 */
#include "game/simulation/economy/BrainV2.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/simulation/economy/Secondary.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <fstream>

namespace Tovak::Simulation {

REGISTER_CLASS(BrainV2);

namespace {

using Bindings::Currency;

constexpr std::string_view k_CsvHeader =
    "Time (in minutes), Gen1 Level, Gen2 Level, Gen3 Level, Gen4 Level, GEn5 Level, Gen1 Income, Gen2 Income, "
    "Gen3 Income, Gen4 Income, Gen5 Income, Gen1 Cost, Gen2 Cost, Gen3 Cost, Gen4 Cost, Gen5 Cost";

std::string Money(double amount) {
    return LargeNumberCalculator::FormatNumber(amount, "{0:0.00}{1}");
}

// The generator whose income stands for a manager upgrade on the income chart.
std::optional<std::size_t> ManagedGenerator(IBUpgrade upgrade) {
    // The result is a zero-based index into m_Generators. Managers 3 to 5 share index 2, and other
    // upgrades have no generator.
    switch (upgrade) {
    case IBUpgrade::SERVICE_1_MANAGER: return 0;
    case IBUpgrade::SERVICE_2_MANAGER: return 1;
    case IBUpgrade::SERVICE_3_MANAGER:
    case IBUpgrade::SERVICE_4_MANAGER:
    case IBUpgrade::SERVICE_5_MANAGER: return 2;
    default: return std::nullopt;
    }
}

} // namespace

void BrainV2::Describe(Fields& fields) {
    fields("m_StartSimulationWithCurrency", m_StartSimulationWithCurrency);
    fields("m_ContentRectTM", m_ContentRectTM);
    fields.Required("m_IncomeChart", m_IncomeChart);
    fields.Required("m_GeneratorCountChart", m_GeneratorCountChart);
    fields.Required("m_GeneratorCostChart", m_GeneratorCostChart);
    fields.Required("m_GeneratorCostDeltaChart", m_GeneratorCostDeltaChart);
    fields.Required("m_SecondaryUpgradeChart", m_SecondaryUpgradeChart);
    fields.Required("m_TimeUntilNextActionChart", m_TimeUntilNextActionChart);
    fields.Required("m_GenMilestones", m_GenMilestones);
    fields.Required("m_ProducerChart", m_ProducerChart);
    fields.Required("m_ResourceConsumptionChart", m_ResourceConsumptionChart);
    fields.Required("m_UnfoldingChart", m_UnfoldingChart);
    fields("m_Generators", m_Generators);
    fields.Required("m_Secondary", m_Secondary);
    fields.Required("m_Producer", m_Producer);
    fields("TotalTicks", TotalTicks);
    fields("SimulationSteps", SimulationSteps);
    fields("m_XMinMax", m_XMinMax);
    fields("MAX_CUSTOMER", MAX_CUSTOMER);
    // Reading the fields also sets the CSV text back to its header line, which SaveToFile then
    // writes out.
    if (fields.IsReading())
        m_StringBuilder = std::string(k_CsvHeader);
}

// A chart must be listed here to get the shared time axis that Start sets up.
std::vector<Ref<LineChart>> BrainV2::AllCharts() const {
    return {m_IncomeChart,
            m_GeneratorCountChart,
            m_GeneratorCostChart,
            m_GeneratorCostDeltaChart,
            m_SecondaryUpgradeChart,
            m_TimeUntilNextActionChart,
            m_GenMilestones,
            m_ProducerChart,
            m_ResourceConsumptionChart,
            m_UnfoldingChart};
}

void BrainV2::Start() {
    if (m_ContentRectTM)
        m_ContentRectTM->SetAnchoredPosition({0, 270});
    // The scene's store is a throw-away one, so this wipes nothing of the player's.
    Platform::Preferences& preferences = World::Current().Host().GetPreferences();
    preferences.DeleteAll();
    preferences.Save();

    // m_XMinMax.y is both the right edge of the charts and the minute after which the simulation
    // stops.
    for (const Ref<LineChart>& chart : AllCharts())
        chart->Data().X = {
            .Title = "Time (Minutes)", .Scale = AxisScale::Linear, .Min = m_XMinMax.x, .Max = m_XMinMax.y};
    m_IncomeChart->Data().Title = "Income per Second";
    m_GeneratorCountChart->Data().Title = "Generator Count";
    m_SecondaryUpgradeChart->Data().Title = "Secondary Upgrade";
    m_TimeUntilNextActionChart->Data().Title = "Time Until Next Action";
    m_GeneratorCostChart->Data().Title = "Generator Cost";
    m_GeneratorCostDeltaChart->Data().Title = "Generator Cost Delta";
    m_GenMilestones->Data().Title = "Milestones";
    // Clearing comes before the AddSeries calls below, so that they start from empty charts. The
    // milestone chart keeps its contents.
    for (const Ref<LineChart>& chart : AllCharts())
        if (chart != m_GenMilestones)
            chart->Data().Clear();

    for (const Ref<IGenerator>& generator : m_Generators) {
        generator->Initialise(this);
        for (const Ref<LineChart>& chart :
             {m_IncomeChart, m_GeneratorCountChart, m_GeneratorCostDeltaChart, m_GeneratorCostChart})
            chart->Data().AddSeries(generator->Name());
        // Customers find their generator by service type alone, so a second generator of the same
        // type could not be reached. Setup stops instead.
        if (!m_ServiceToGeneratorDict.TryAdd(generator->GetServiceType(), generator))
            throw std::logic_error(Format("two generators serve {0}", generator->GetServiceType()));
        m_GenMilestones->Data().AddSeries(generator->Name());
    }
    m_Producer->Initialize();
    for (const Producer::ResourceConfig& config : m_Producer->ResourceConfigs()) {
        m_ProducerChart->Data().AddSeries(std::string(EnumName(config.Resource)));
        m_ResourceConsumptionChart->Data().AddSeries(std::string(EnumName(config.Resource)));
    }
    m_SecondaryUpgradeChart->Data().AddSeries("Secondary");
    m_TimeUntilNextActionChart->Data().AddSeries("ActionTimes");
    m_UnfoldingChart->Data().AddSeries("Unfolding");

    TovakSDK::Currency->SetCurrencyCount(Currency::SimulationCoin, m_StartSimulationWithCurrency);
    // The list needs at least one generator, as at() throws on an empty one. Unlocking the first
    // here gives UpgradeBestGenerator a candidate from the first tick.
    const Ref<IGenerator>& first = m_Generators.at(0);
    first->Unlock(0);
    m_UnlockedGenerators.push_back(first);
}

// Either limit ends the run, and both tests are strict: the tick that equals a limit is still
// simulated.
bool BrainV2::IsOver() const {
    return m_Tick > TotalTicks || m_Tick / 60 > m_XMinMax.y;
}

void BrainV2::Update() {
    // Once the run is over the clock stands still, and further updates only rebuild the same
    // summary.
    if (IsOver()) {
        RebuildStats();
        return;
    }
    // Inside a batch only the minute limit is tested. With TotalTicks at 100 and 10 steps, a batch
    // begun at tick 100 goes on through 109 if the minutes allow it.
    for (int step = 0; step < SimulationSteps && !(m_Tick / 60 > m_XMinMax.y); ++step)
        Simulate();
}

void BrainV2::Simulate() {
    const double t = m_Tick;

    // The loop walks a copy because it erases finished jobs from m_ActiveCrons on the way, which
    // would invalidate iterators into that vector. IsDone is tested before the job ticks, so a job
    // that finishes during its own TickUpdate is erased on the next pass.
    const std::vector<std::shared_ptr<Cron>> crons = m_ActiveCrons;
    for (const std::shared_ptr<Cron>& cron : crons)
        if (cron->IsDone)
            std::erase(m_ActiveCrons, cron);
        else
            cron->TickUpdate(t);

    // A generator unlocked in this loop gets its first TickUpdate on the next tick, but it already
    // counts for AddCustomers and UpgradeBestGenerator below.
    for (const Ref<IGenerator>& generator : m_Generators) {
        if (std::ranges::find(m_UnlockedGenerators, generator) != m_UnlockedGenerators.end()) {
            generator->TickUpdate(t);
        } else if (generator->Unlock(t)) {
            m_UnlockedGenerators.push_back(generator);
            PlotAction();
            PlotMilestones(*generator);
        }
    }

    if (m_Secondary->TryNextUpgrade(t)) {
        PlotSecondary();
        PlotAction();
    }
    // Customers come before the generator upgrade, so a milestone reached by that upgrade makes
    // room for another customer from the next tick on.
    AddCustomers();
    UpgradeBestGenerator();
    PlotTick();
    m_Producer->TickUpdate(t);
    // The clock moves after the steps that read it. Raising it earlier would shift the plotted
    // points and the customers' due times by one tick.
    m_Tick += 1;
    RebuildDebugText();
}

// Gives null when no generator serves the type.
Ref<IGenerator> BrainV2::GetGeneratorForService(ServiceType serviceType) const {
    const Ref<IGenerator>* found = m_ServiceToGeneratorDict.Find(serviceType);
    return found ? *found : nullptr;
}

int BrainV2::GetCurrentCustomerCountForService(ServiceType serviceType) const {
    const auto* customers = m_ServiceToCustomerDict.Find(serviceType);
    return customers ? static_cast<int>(customers->size()) : 0;
}

// A service holds one customer more than its generator has milestones: with 2 milestones a third
// customer still fits and a fourth does not.
bool BrainV2::CanAddCustomer(ServiceType serviceType, const IGenerator& generator) const {
    return GetCurrentCustomerCountForService(serviceType) < generator.MilestonesAchieved() + 1;
}

void BrainV2::AddCustomers() {
    // The cap is looked up under the passenger service but limits the customers of all services
    // together.
    const float cap = TovakSDK::Secondary->GetUpgradeValueForServiceCategory(ServiceType::Service_Passenger_1,
                                                                             UpgradeCategegory::CUSTOMERS);
    // An infinite or not-a-number value becomes the smallest int. The active count is never below
    // that, so no customer is added.
    MAX_CUSTOMER = std::isfinite(cap) ? ToInt(cap) : std::numeric_limits<int>::min();
    if (static_cast<int>(m_ActiveCustomers.size()) >= MAX_CUSTOMER)
        return;

    std::vector<std::pair<Ref<IGenerator>, float>> weights;
    float sum = 0;
    for (const Ref<IGenerator>& generator : m_UnlockedGenerators) {
        // Passengers stay out of the draw because they are the fallback after it.
        if (generator->GetServiceType() == ServiceType::Service_Passenger_1)
            continue;
        const auto weight = static_cast<float>(generator->MilestonesAchieved() + 1);
        weights.emplace_back(generator, weight);
        sum += weight;
    }
    // Each generator owns a part of the range from 0 to 1 in proportion to its weight. Weights 1
    // and 3 give 0 to 0.25 and 0.25 to 1, so a draw of 0.6 picks the second. If the picked service
    // is full, no other part matches and the passengers are tried. With no weights the loop does
    // not run, so the zero sum never divides.
    const float draw = Random::Value();
    float low = 0;
    for (const auto& [generator, weight] : weights) {
        const float high = low + weight;
        if (low / sum <= draw && draw < high / sum && CanAddCustomer(generator->GetServiceType(), *generator)) {
            AddCustomer(generator->GetServiceType());
            return;
        }
        low = high;
    }
    const Ref<IGenerator> passengers = GetGeneratorForService(ServiceType::Service_Passenger_1);
    if (!passengers)
        throw std::logic_error("the economy simulator needs a generator of Service_Passenger_1");
    if (CanAddCustomer(ServiceType::Service_Passenger_1, *passengers))
        AddCustomer(ServiceType::Service_Passenger_1);
}

// The customer enters both lists at once, so it takes up a place under the cap and in its service
// while it is still on its way. Its service is scheduled TICK_CUSTOMER_MOVE_TIME ticks ahead.
void BrainV2::AddCustomer(ServiceType serviceType) {
    const double t = m_Tick;
    ++m_TotalCustomersAdded;
    auto customer = std::make_shared<Customer>(
        Customer{.ServiceInfo = {serviceType, t + TICK_CUSTOMER_MOVE_TIME}, .CompletedServices = {}, .SpawnTick = t});
    m_ServiceToCustomerDict[serviceType].push_back(customer);
    m_ActiveCustomers.push_back(customer);

    // The hook holds the customer weakly, so it does not keep it alive, and does nothing if the
    // customer is already gone.
    const std::weak_ptr<Customer> served = customer;
    const auto hook = [this, served, serviceType] {
        const std::shared_ptr<Customer> done = served.lock();
        if (!done)
            return;
        done->CompletedServices.Add(serviceType);
        // Leaving the service lists and the active list frees the places that CanAddCustomer and
        // the overall cap count.
        for (const ServiceType completed : done->CompletedServices)
            if (auto* customers = m_ServiceToCustomerDict.Find(completed))
                std::erase(*customers, done);
        std::erase(m_ActiveCustomers, done);
    };
    // Simulate has already walked the jobs when customers are added, so this one is first looked
    // at on the next tick. The callback uses the generator it finds unchecked, so serviceType must
    // be one that Start indexed.
    m_ActiveCrons.push_back(std::make_shared<Cron>(customer->ServiceInfo.TickWhenAvailable, [this, customer, hook] {
        GetGeneratorForService(customer->ServiceInfo.ServiceType)->Service(customer, hook);
    }));
}

// Buys at most one level per call, for the affordable unlocked generator with the most income per
// coin: income 6 at cost 3 beats income 10 at cost 8, 2 against 1.25.
void BrainV2::UpgradeBestGenerator() {
    const double balance = TovakSDK::Currency->GetCurrencyCount(Currency::SimulationCoin);
    // Starting from 0 and comparing with >= lets a generator without income be chosen when nothing
    // better is affordable.
    float best = 0;
    Ref<IGenerator> chosen;
    for (const Ref<IGenerator>& generator : m_UnlockedGenerators) {
        const double cost = generator->Cost();
        if (cost > balance)
            continue;
        const double ratio = generator->Income() / cost;
        // Zero income over zero cost is not a number and cannot be ranked.
        if (std::isnan(ratio))
            continue;
        // Among equal ratios the later generator wins.
        if (ratio >= best) {
            best = static_cast<float>(ratio);
            chosen = generator;
        }
    }
    // A refused upgrade is no action: nothing is plotted and m_LastActionTick keeps its value.
    if (!chosen || !chosen->Upgrade())
        return;
    if (chosen->WasLastUpgradeMilestone())
        PlotMilestones(*chosen);
    PlotAction();
}

// Puts the value at the current minute, so tick 120 lands at 2. Points outside the window are
// dropped, which callers need not check.
void BrainV2::AddPoint(const Ref<LineChart>& chart, const std::string& series, double value) {
    const double minute = m_Tick / 60;
    if (IsInWindow(minute))
        chart->Data().AddPoint(series, minute, value);
}

void BrainV2::PlotTick() {
    // Locked generators are plotted too, so their series run alongside the others from the start.
    for (const Ref<IGenerator>& generator : m_Generators) {
        const std::string name = generator->Name();
        AddPoint(m_IncomeChart, name, generator->Income());
        AddPoint(m_GeneratorCountChart, name, generator->CurrentLevel());
        AddPoint(m_GeneratorCostDeltaChart, name, generator->Cost() - generator->Income());
        // The income chart's "Total" takes single values; this chart has none.
        AddPoint(m_GeneratorCostChart, name, generator->Cost());
    }
    for (const auto& [resource, quantity] : m_Producer->ResourceQuantityDict())
        AddPoint(m_ProducerChart, std::string(EnumName(resource)), quantity);
}

void BrainV2::PlotAction() {
    // The value is the number of ticks since the last unlock, secondary upgrade or generator
    // upgrade. It must be taken before m_LastActionTick moves; a second action in the same tick
    // plots 0.
    AddPoint(m_TimeUntilNextActionChart, "ActionTimes", m_Tick - m_LastActionTick);
    m_LastActionTick = m_Tick;
}

void BrainV2::PlotMilestones(const IGenerator& generator) {
    // The plotted number equals the customer limit that CanAddCustomer applies to this generator.
    AddPoint(m_GenMilestones, generator.Name(), generator.MilestonesAchieved() + 1);
}

void BrainV2::PlotSecondary() {
    AddPoint(m_SecondaryUpgradeChart, "Secondary", index);
    // A manager upgrade also leaves a point on the income chart, in its first series and at the
    // managed generator's income. It is skipped when the chart has no series or the index lies
    // past the list.
    if (const std::optional<std::size_t> managed = ManagedGenerator(m_Secondary->LastUpgrade().IBUpgrade))
        if (!m_IncomeChart->Data().Series().empty() && *managed < m_Generators.size())
            AddPoint(m_IncomeChart, m_IncomeChart->Data().Series().front().Name, m_Generators[*managed]->Income());
    // The count rises even when the point fell outside the window, so later points keep their
    // running number.
    ++index;
}

// The caller keeps track of when the resource was last consumed; the plotted value is the gap
// since then in ticks.
void BrainV2::ResourceConsumed(Resource resource, double lastConsumptionTick) {
    AddPoint(m_ResourceConsumptionChart, std::string(EnumName(resource)), m_Tick - lastConsumptionTick);
}

void BrainV2::RebuildStats() {
    // Assigning instead of appending starts the text afresh, so the repeated calls after the run
    // do not pile up. The chart comment is built alongside and adds the customers served in
    // brackets.
    m_Stats = "TOTAL INCOME GENERATED\n";
    std::string comment;
    for (const Ref<IGenerator>& generator : m_Generators) {
        m_Stats += generator->Name() + " : " + Money(generator->TotalIncomeGenerated()) + "\n";
        comment += Format("{0} : {1} ({2})\n", generator->Name(), Money(generator->TotalIncomeGenerated()),
                          generator->TotalCustomerServed());
    }
    m_Stats += Format("\nTotal Customers Spawned : {0}\n", m_TotalCustomersAdded);
    m_Stats += "\nTOTAL CUSTOMERS SERVED\n";
    for (const Ref<IGenerator>& generator : m_Generators)
        m_Stats += Format("{0}, TOTAL:{1}", generator->Name(), generator->TotalCustomerServed());
    m_IncomeChart->Data().SetComment(comment);
}

void BrainV2::RebuildDebugText() {
    m_DebugText =
        Format("Max Customers :{0}\nCurrent Customers :{1}\nTotal Customers Added :{2}\nTotal Generators :{3}\n"
               "Unlocked Generators :{4}\nSERVICE TO CUSTOMERS COUNT\n",
               MAX_CUSTOMER, m_ActiveCustomers.size(), m_TotalCustomersAdded, m_Generators.size(),
               m_UnlockedGenerators.size());
    for (const auto& [service, customers] : m_ServiceToCustomerDict)
        m_DebugText += Format("Service Type :{0} Count :{1}\n", service, customers.size());
    // Every 300 ticks, or 5 minutes, one line joins a history that is kept while the rest of the
    // text is rebuilt. A generator needs level 1 and strictly more income to displace the current
    // leader, so a tie stays with the earlier one.
    if (std::fmod(m_Tick, 300) == 0 && !m_Generators.empty()) {
        Ref<IGenerator> dominant = m_Generators.front();
        for (const Ref<IGenerator>& generator : m_Generators)
            if (generator->CurrentLevel() >= 1 && generator->Income() > dominant->Income())
                dominant = generator;
        m_MostDominantGeneratorText += Format("{0}mins => {1}\n", m_Tick / 60, dominant->Name());
    }
    m_DebugText += "\n\nMost Dominant Generator : \n" + m_MostDominantGeneratorText + "\n";
}

void BrainV2::SaveToFile() const {
    const std::filesystem::path path = World::Current().Host().DataPath() / "export.csv";
    // An earlier export is replaced, not extended.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << m_StringBuilder;
    // Closing flushes the buffered text before the state is tested, so a write that fails only at
    // the end is reported too.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    Platform::Log::Info("CSV file written to \"{}\"", path.string());
}

void BrainV2::Cache() {
    // Replaces the list with the generators below this object, inactive ones included. The service
    // index is built from the list in Start and does not follow a later change.
    m_Generators = Object().GetComponentsInChildren<IGenerator>(Inactive::Include);
}

} // namespace Tovak::Simulation
