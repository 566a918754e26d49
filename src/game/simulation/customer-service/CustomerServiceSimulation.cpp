/*
 * Simulates customers, stations, employees and a reception by jumping from event to event. Run
 * resets the state, sends in the first customers and then repeats one pass: run the timers down,
 * serve one customer at the reception, route those who wait, move the clock, buy and plot.
 * Customers live in m_Customers and the queues only point at them, so that container must not move
 * its elements as it grows. Income is booked twice: currentIncome is spent on upgrades, while
 * totalIncomeGenerated only rises during a run.
 */
#include "game/simulation/customer-service/CustomerServiceSimulation.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "game/simulation/customer-service/ChartPlotter.h"
#include "game/simulation/customer-service/PricingSO.h"
#include "platform/Log.h"

namespace Tovak::IdlePlotter {

REGISTER_CLASS(CustomerServiceSimulation);

void CustomerServiceSimulation::Describe(Fields& fields) {
    fields("StartingEmployeeCount", StartingEmployeeCount);
    fields("StartingCustomerCount", StartingCustomerCount);
    fields("m_ReceptionWaitTime", m_ReceptionWaitTime);
    fields.Required("m_IdleCustomerSettings", m_IdleCustomerSettings);
    fields("m_Generators", m_Generators);
    fields.Required("m_SecondaryUpgradeListSO", m_SecondaryUpgradeListSO);
    fields("m_ChartPlotter", m_ChartPlotter);
    fields("SimulationDurationInMinutes", SimulationDurationInMinutes);
}

// An index outside the list throws instead of reading past its end.
const CustomerServiceGenerators& CustomerServiceSimulation::Config(std::size_t generator) const {
    return *m_Generators.at(generator);
}

bool CustomerServiceSimulation::IsProduct(std::size_t generator) const {
    return Config(generator).IsProductService();
}

void CustomerServiceSimulation::Run() {
    SetUp();
    if (m_ChartPlotter)
        m_ChartPlotter->Init(SimulationDurationInMinutes);
    for (int i = 0; i < StartingCustomerCount; ++i)
        AddCustomer();

    totalIncomeGenerated = 0;
    currentIncome = 0;
    totalTime = 0;
    // The clock runs in seconds, so a duration of 2 minutes ends at 120.
    const double end = SimulationDurationInMinutes * 60;
    while (end > 0 && totalTime < end) {
        AdvanceTimers();
        Reception();
        // The count is taken beforehand because Route puts a customer it cannot place back at the
        // end of this queue. Looping until the queue is empty would never end while everything is
        // busy; this way each one gets one try a pass.
        const std::size_t waiting = customerQueue.size();
        for (std::size_t i = 0; i < waiting; ++i) {
            Customer* customer = customerQueue.front();
            customerQueue.pop_front();
            Route(*customer);
        }
        // Measured after routing, so that services begun in this pass count too. The timers
        // themselves are run down by AdvanceTimers in the next pass.
        const double step = GetMinimumTime();
        // No timer is running and there is no product generator, so the clock could not move and
        // the loop would never reach its end.
        if (step <= 0) {
            Platform::Log::Error("[CustomerServiceSimulation] Infinite loop detected: Minimum time for the next event "
                                 "is zero or negative. Exiting simulation.");
            break;
        }
        totalTime += step;
        // Purchases carry the time after the step. Generators come before the secondaries and so
        // have the first claim on the income.
        BuyGenerators(static_cast<float>(totalTime / 60));
        BuySecondaries();
        Plot();
        ++m_Passes;
    }
    Platform::Log::Info("[CustomerServiceSimulation] Simulation ended.");
}

void CustomerServiceSimulation::SetUp() {
    // The queues hold pointers into m_Customers, so they must be emptied together with it.
    m_Customers.clear();
    customerQueue.clear();
    receptionQueue.clear();
    productQueue.clear();
    customerIncomes.Clear();
    upgradeTimes.clear();
    timeDeltas.clear();
    hasReceptionist = false;
    m_Passes = 0;
    currentEmployeeCount = StartingEmployeeCount;
    // A copy, so that buying consumes it and leaves the asset as it was.
    runtimeSecondaryUpgradeListSO = m_SecondaryUpgradeListSO->SecondaryUpgrades;

    m_State.assign(m_Generators.size(), {});
    for (std::size_t i = 0; i < m_Generators.size(); ++i) {
        const CustomerServiceGenerators& config = Config(i);
        Generator& generator = m_State[i];
        generator.IsUnlocked = config.IsUnlocked;
        generator.ServiceTime = config.GenerationTime;
        if (!config.IsUnlocked)
            continue;
        generator.Level = 1;
        generator.FreeStations = generator.TotalStations = config.StartingStationCount;
        if (config.IsProductService()) {
            // The first refill fills the shelf up to the station count and the rest waits. With 4
            // stations and a refill of 10, 4 lie on the shelf and 6 wait; with a refill of 3, all
            // 3 are on the shelf.
            generator.OnShelf = std::min(config.StartingStationCount, config.RefillAmt);
            generator.AwaitingPlacement = std::max(0, config.RefillAmt - config.StartingStationCount);
            // A product generator has a single timer, for production, however many stations it
            // has.
            generator.Timers = {0};
        } else {
            // One timer for each station, where zero or less means that the station is free. The
            // lower bound keeps a negative count from turning into a huge size.
            generator.Timers.assign(static_cast<std::size_t>(std::max(0, config.StartingStationCount)), 0);
        }
    }
    // Sized here once, because Plot writes to both lists by generator index.
    generatorLevels.assign(m_State.size(), 0);
    generatorTotalIncomes.assign(m_State.size(), 0);
}

Customer& CustomerServiceSimulation::NewCustomer() {
    // The size is read before the customer is added, so identities start at 1. Customers who have
    // left stay stored until the next SetUp, which keeps identities unique within a run.
    return m_Customers.emplace_back(Customer{.Identity = static_cast<int>(m_Customers.size()) + 1});
}

void CustomerServiceSimulation::AddCustomer() {
    Route(NewCustomer());
}

void CustomerServiceSimulation::Route(Customer& customer) {
    totalStationWeightSum = 0;
    for (std::size_t i = 0; i < m_State.size(); ++i) {
        Generator& generator = m_State[i];
        // Worked out anew for each customer, since the one before may have taken a station.
        // Products are weighed by milestones and the other kinds by free stations, so a fully
        // occupied generator has weight 0.
        generator.Weight = !generator.IsUnlocked ? 0 : IsProduct(i) ? generator.MilestonesHit : generator.FreeStations;
        totalStationWeightSum += static_cast<float>(generator.Weight);
    }
    // Nothing can take the customer now, so it waits for a later pass of Run.
    if (!(totalStationWeightSum > 0)) {
        customerQueue.push_back(&customer);
        return;
    }

    const float draw = Random::Range(0.0f, totalStationWeightSum);
    std::optional<std::size_t> chosen;
    float runningTotal = 0;
    for (std::size_t i = 0; i < m_State.size() && !chosen; ++i) {
        if (!m_State[i].IsUnlocked)
            continue;
        runningTotal += static_cast<float>(m_State[i].Weight);
        if (draw <= runningTotal)
            chosen = i;
    }
    if (!chosen) {
        customerQueue.push_back(&customer);
        return;
    }

    const std::size_t index = *chosen;
    Generator& generator = m_State[index];
    const CustomerServiceGenerators& config = Config(index);
    switch (config.GeneratorType) {
    case GeneratorType::ProductService: {
        const Vec2 range = m_IdleCustomerSettings->ProductPurchaseAmtMinMax;
        customer.CustomerType = CustomerType::ProductCustomer;
        customer.ProductGeneratorIndex = static_cast<int>(index);
        customer.ProductRequestAmt = ToInt(Random::Range(range.x, range.y + 1));
        // A customer who wants more than the shelf holds takes nothing and waits with its amount
        // kept. Otherwise the goods leave the shelf now, and the payment follows in Reception.
        if (generator.OnShelf < customer.ProductRequestAmt) {
            productQueue.push_back(&customer);
        } else {
            generator.OnShelf -= customer.ProductRequestAmt;
            receptionQueue.push_back(&customer);
        }
        if (generator.OnShelf == 0 && generator.AwaitingPlacement == 0 && !generator.Timers.empty())
            generator.Timers.front() = config.GenerationTime;
        break;
    }
    case GeneratorType::EmployeeServiced: {
        // Without a free employee the customer goes back to the general queue and may be drawn to
        // another generator next time.
        if (currentEmployeeCount < 1) {
            customerQueue.push_back(&customer);
            break;
        }
        const auto free = std::ranges::find_if(generator.Timers, [](double timer) { return timer <= 0; });
        if (free == generator.Timers.end())
            break; // no station after all: the customer leaves
        // The station and the employee are both held until the timer ends, and that time includes
        // the reception wait: a service of 10 with a wait of 2 holds them for 12.
        --generator.FreeStations;
        --currentEmployeeCount;
        *free = config.GenerationTime + m_ReceptionWaitTime;
        break;
    }
    case GeneratorType::SelfServiced: {
        const auto free = std::ranges::find_if(generator.Timers, [](double timer) { return timer <= 0; });
        if (free == generator.Timers.end())
            break;
        // Self-service takes a station but no employee, and its timer has no reception wait.
        --generator.FreeStations;
        *free = config.GenerationTime;
        break;
    }
    }
}

// Finds the time to the next event as the smallest running timer. Timers of 0, 4 and 2.5 give 2.5,
// because a timer at zero is idle.
double CustomerServiceSimulation::GetMinimumTime() const {
    std::optional<double> least;
    for (const Generator& generator : m_State)
        for (const double timer : generator.Timers)
            if (timer > 0 && (!least || timer < *least))
                least = timer;
    if (least)
        return *least;
    // With products in the list the clock moves on in small steps even when no timer runs, so
    // restocking can continue. The zero returned otherwise is what makes Run stop.
    const bool hasProducts = std::ranges::any_of(
        m_Generators, [](const Ref<CustomerServiceGenerators>& config) { return config->IsProductService(); });
    return hasProducts ? 0.1 : 0;
}

// Restocks and produces for product generators, and finishes services for the others. Each
// finished service pays, frees its station and brings in a new customer.
void CustomerServiceSimulation::AdvanceTimers() {
    double passIncome = 0;
    for (std::size_t i = 0; i < m_State.size(); ++i) {
        const CustomerServiceGenerators& config = Config(i);
        if (config.IsProductService()) {
            Generator& generator = m_State[i];
            // TotalStations is the shelf's capacity here. With 5 places, 2 goods on the shelf and
            // 10 waiting, 3 move: the shelf holds 5 and 7 still wait.
            if (generator.AwaitingPlacement > 0 && generator.OnShelf < generator.TotalStations) {
                const int moved = std::min(generator.TotalStations - generator.OnShelf, generator.AwaitingPlacement);
                generator.OnShelf += moved;
                generator.AwaitingPlacement -= moved;
            }
            // Production stands still until all goods of the last refill have reached the shelf.
            if (generator.AwaitingPlacement != 0)
                continue;
            if (generator.Timers.empty()) {
                generator.Timers.push_back(config.GenerationTime);
                continue;
            }
            // An idle timer at 0 drops below zero here and so brings a refill at once.
            generator.Timers.front() -= GetMinimumTime();
            if (generator.Timers.front() <= 0) {
                // The refill goes to the waiting goods; the move to the shelf above picks it up in
                // a later pass.
                generator.AwaitingPlacement = config.RefillAmt;
                generator.Timers.front() = config.GenerationTime;
                ServeProductQueue(i);
            }
            continue;
        }

        // Route starts timers but never adds or removes any, so this count stays valid while
        // AddCustomer runs inside the loop.
        const std::size_t count = m_State[i].Timers.size();
        for (std::size_t j = count; j-- > 0;) {
            if (!(m_State[i].Timers[j] > 0))
                continue;
            // Found afresh for every timer: one that has just run out no longer counts.
            const double step = GetMinimumTime();
            m_State[i].Timers[j] -= step;
            if (m_State[i].Timers[j] > 0)
                continue;
            Generator& generator = m_State[i];
            const double income = config.m_PricingSO->GetIncomeForLevel(generator.Level) * generator.Multiplier;
            generator.TotalIncome += income;
            ++currentEmployeeCount;
            // Collected here and added to both totals after the loop over all generators.
            passIncome += income;
            ++generator.FreeStations;
            // Comes after the station is freed, so that the new customer can take it straight
            // away.
            AddCustomer();
        }
    }
    totalIncomeGenerated += passIncome;
    currentIncome += passIncome;
}

// Serves strictly in order of arrival, and a head that asks too much holds up those behind it.
// With 3 on the shelf and requests of 2, 4 and 1, the first is served, the second stops the loop,
// and the third waits although 1 is left.
void CustomerServiceSimulation::ServeProductQueue(std::size_t index) {
    Generator& generator = m_State[index];
    const std::size_t waiting = productQueue.size();
    for (std::size_t i = 0; i < waiting; ++i) {
        Customer& head = *productQueue.front();
        if (generator.OnShelf < head.ProductRequestAmt)
            return;
        generator.OnShelf -= head.ProductRequestAmt;
        // Only the pointer leaves the queue; the customer stays in m_Customers, so head remains
        // valid.
        productQueue.pop_front();
        receptionQueue.push_back(&head);
    }
}

// Serves at most one customer a pass, and needs a receptionist or a free employee. The employee is
// only required to be there and is not taken off the count.
void CustomerServiceSimulation::Reception() {
    if (receptionQueue.empty() || !(hasReceptionist || currentEmployeeCount >= 1))
        return;
    Customer& head = *receptionQueue.front();
    totalTime += m_ReceptionWaitTime;
    // Route sets this index before a customer can get into either product queue.
    const auto index = static_cast<std::size_t>(head.ProductGeneratorIndex);
    Generator& generator = m_State.at(index);
    // Pays for the whole purchase: an income of 5, an amount of 3 and a multiplier of 2 bring 30.
    const double income =
        Config(index).m_PricingSO->GetIncomeForLevel(generator.Level) * head.ProductRequestAmt * generator.Multiplier;
    totalIncomeGenerated += income;
    currentIncome += income;
    generator.TotalIncome += income;
    // The only place that credits a single customer, so the chart of customer incomes shows
    // product customers alone.
    customerIncomes[head.Identity] += income;
    receptionQueue.pop_front();
    AddCustomer();
}

// Sweeps over the generators, buying at most one step of each, until a sweep buys nothing. With 40
// to spend, a first generator costing 10 then 20 and a second costing 15 then 25, each is bought
// once; the 15 left pay for neither next step.
void CustomerServiceSimulation::BuyGenerators(float minute) {
    for (bool bought = true; bought;) {
        bought = false;
        for (std::size_t i = 0; i < m_State.size(); ++i) {
            Generator& generator = m_State[i];
            const CustomerServiceGenerators& config = Config(i);
            const PricingSO& pricing = *config.m_PricingSO;
            const int level = generator.Level;
            if (!generator.IsUnlocked) {
                if (currentIncome < pricing.GetUnlockCost())
                    continue;
                currentIncome -= pricing.GetUnlockCost();
                generator.IsUnlocked = true;
                generator.Level = 1;
                generator.FreeStations = generator.TotalStations = config.StartingStationCount;
                generator.OnShelf = config.StartingStationCount;
                generator.AwaitingPlacement = 0;
                if (config.IsProductService()) {
                    generator.Timers = {0};
                    // Route weighs a product generator by this count, so unlocking raises its
                    // share of the customers.
                    ++generator.MilestonesHit;
                } else {
                    generator.Timers.assign(static_cast<std::size_t>(std::max(0, config.StartingStationCount)), 0);
                }
            } else {
                // The price is that of the level being reached, and MaxLevel itself can still be
                // bought. This limit also ends the sweeps when income is plentiful.
                if (level >= config.MaxLevel || currentIncome < pricing.GetCostForLevel(level + 1))
                    continue;
                currentIncome -= pricing.GetCostForLevel(level + 1);
                generator.Level = level + 1;
                // Levels without an entry add no stations. An entry of 2 at level 10 adds two
                // stations on the step from 9 to 10.
                if (const int* added = config.StationUnlockLevels.Find(generator.Level)) {
                    generator.FreeStations += *added;
                    generator.TotalStations += *added;
                    if (!config.IsProductService()) {
                        ++generator.MilestonesHit;
                        // Free stations and idle timers must grow together, because Route weighs
                        // by the former but seats customers by the latter.
                        generator.Timers.insert(generator.Timers.end(), static_cast<std::size_t>(std::max(0, *added)),
                                                0);
                    }
                }
            }
            RecordPurchase(minute);
            bought = true;
        }
    }
}

// Notes the gap in minutes since the last generator purchase: buying at 2 and then at 3.5 records
// 1.5. The first purchase records 0, as do further ones in the same call. The gap must be taken
// before the new time is added.
void CustomerServiceSimulation::RecordPurchase(float minute) {
    timeDeltas.push_back(upgradeTimes.empty() ? 0.0 : static_cast<double>(minute - upgradeTimes.back()));
    upgradeTimes.push_back(minute);
}

void CustomerServiceSimulation::BuySecondaries() {
    // Runs backwards so that erasing an entry leaves the indexes still to come unchanged. Later
    // entries therefore get the money first: with costs 5 and 8 and an income of 10, the 8 is
    // bought and the 5 stays for another pass.
    for (std::size_t i = runtimeSecondaryUpgradeListSO.size(); i-- > 0;) {
        // A copy, because the entry is erased before its effect is applied.
        const SecondaryUpgradeList entry = runtimeSecondaryUpgradeListSO[i];
        if (entry.Cost > currentIncome)
            continue;
        currentIncome -= entry.Cost;
        runtimeSecondaryUpgradeListSO.erase(runtimeSecondaryUpgradeListSO.begin() + static_cast<std::ptrdiff_t>(i));
        const bool hasGenerator =
            entry.GeneratorIndex >= 0 && static_cast<std::size_t>(entry.GeneratorIndex) < m_State.size();
        switch (entry.UpgradeType) {
        case UpgradeType::AddCustomer: AddCustomer(); break;
        case UpgradeType::AddEmployee: ++currentEmployeeCount; break;
        case UpgradeType::AddReceptionist: hasReceptionist = true; break;
        case UpgradeType::GeneratorMultiplier:
            // The value replaces the multiplier and does not build on it: 2 followed by 3 gives 3.
            if (hasGenerator)
                m_State[static_cast<std::size_t>(entry.GeneratorIndex)].Multiplier = entry.Value;
            break;
        case UpgradeType::GeneratorServiceTimeDecrease:
            // Kept as the generator's service time; services and production read the asset's time.
            if (hasGenerator)
                m_State[static_cast<std::size_t>(entry.GeneratorIndex)].ServiceTime = entry.Value;
            break;
        }
    }
}

// Copies levels and incomes into the flat lists that the plotter takes, and passes 0 as the gap
// until a generator has been bought.
void CustomerServiceSimulation::Plot() {
    for (std::size_t i = 0; i < m_State.size(); ++i) {
        generatorLevels[i] = m_State[i].Level;
        generatorTotalIncomes[i] = m_State[i].TotalIncome;
    }
    if (m_ChartPlotter)
        m_ChartPlotter->PlotData(static_cast<float>(totalTime / 60), totalIncomeGenerated, currentIncome,
                                 generatorLevels, generatorTotalIncomes, timeDeltas.empty() ? 0 : timeDeltas.back(),
                                 customerIncomes);
}

} // namespace Tovak::IdlePlotter
