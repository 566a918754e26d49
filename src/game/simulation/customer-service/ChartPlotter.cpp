/*
 * Feeds one line chart with the single quantity that selectedChartType picks. Start clears the
 * chart and sets up its series and axes, Init then replaces the x axis with the real length of the
 * run, and PlotData adds the points of each moment. Init has to come after Start, because Start
 * puts the x axis back to 60 minutes. Without a chart, Start and Init warn and PlotData does
 * nothing.
 */
#include "game/simulation/customer-service/ChartPlotter.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/LineChart.h"
#include "platform/Log.h"

namespace Tovak::IdlePlotter {

REGISTER_CLASS(ChartPlotter);

namespace {

// Keeps two decimals: 1.239 becomes 123.9, then 124, and ends as 1.24.
double Rounded(double value) {
    return RoundToEven(value * 100) / 100;
}

// Shared by ConfigureChart and PlotData, since points find their series by this exact name.
std::string CustomerSeries(int customer) {
    return Format("Customer {0} Income", customer);
}

} // namespace

void ChartPlotter::Describe(Fields& fields) {
    fields("selectedChartType", selectedChartType);
    fields("lineChart", lineChart);
    fields("xAxisInterval", xAxisInterval);
    fields("xAxisSplitNumber", xAxisSplitNumber);
    fields("yAxisMin", yAxisMin);
    fields("yAxisMax", yAxisMax);
}

void ChartPlotter::Start() {
    if (!lineChart) {
        Platform::Log::Warning("[ChartPlotter] LineChart reference is missing.");
        return;
    }
    ConfigureChart();
}

void ChartPlotter::ConfigureChart() {
    ChartData& data = lineChart->Data();
    data.Clear();
    switch (selectedChartType) {
    case ChartType::CurrentIncomeOverTime: data.AddSeries("Current Income"); break;
    case ChartType::TotalIncomeOverTime: data.AddSeries("Total Income"); break;
    case ChartType::TimeDeltaOverTime: data.AddSeries("Upgrade Frequency"); break;
    case ChartType::CustomerIncomeOverTime:
        // Only PlotData fills customerIncomes, so on a first start this adds nothing and the
        // series appear with their points.
        for (const auto& [customer, values] : customerIncomes)
            data.AddSeries(CustomerSeries(customer));
        break;
    case ChartType::GeneratorsOverTime:
    case ChartType::TotalIncomePerGenerator: break; // their series come with their first points
    }
    // A provisional length that holds until Init gives the real one.
    ConfigureXAxis(60);
    ConfigureYAxis();
}

void ChartPlotter::Init(double maxTime) {
    if (!lineChart) {
        Platform::Log::Warning("[ChartPlotter] LineChart reference is missing during Init.");
        return;
    }
    ConfigureXAxis(maxTime);
}

// The chart chooses its ticks by their own rule; the interval and split number are kept as the designer's wish.
void ChartPlotter::ConfigureXAxis(double maximum) {
    lineChart->Data().X = {.Title = "Time (Minutes)", .Scale = AxisScale::Linear, .Min = 0, .Max = maximum};
}

void ChartPlotter::ConfigureYAxis() {
    using enum ChartType;
    // A logarithmic axis has no place for zero, so it starts at 1, and its upper end is left open.
    const auto logarithmic = [](std::string title) {
        return ChartAxis{.Title = std::move(title), .Scale = AxisScale::Logarithmic, .Min = 1, .Max = std::nullopt};
    };
    // The configured yAxisMin applies to the linear charts only, and yAxisMax only to the
    // generator levels; the others pass no maximum.
    const auto linear = [this](std::string title, std::optional<double> maximum) {
        return ChartAxis{.Title = std::move(title), .Scale = AxisScale::Linear, .Min = yAxisMin, .Max = maximum};
    };
    ChartAxis& y = lineChart->Data().Y;
    switch (selectedChartType) {
    case CurrentIncomeOverTime: y = logarithmic("Current Income (Log Scale)"); break;
    case GeneratorsOverTime: y = linear("Generator Level", yAxisMax); break;
    case TotalIncomeOverTime: y = logarithmic("Total Income (Log Scale)"); break;
    case TotalIncomePerGenerator: y = logarithmic("Total Income Per Generator (Log Scale)"); break;
    case CustomerIncomeOverTime: y = linear("Income Per Customer", std::nullopt); break;
    case TimeDeltaOverTime: y = linear("Time Between Upgrades (Minutes)", std::nullopt); break;
    }
}

// Also appends to m_Times and m_Values in step, so equal indexes belong to one point. A moment
// with three series adds three entries with the same time.
void ChartPlotter::Add(const std::string& series, float time, double value) {
    lineChart->Data().AddPoint(series, time, value);
    m_Times.push_back(time);
    m_Values.push_back(value);
}

void ChartPlotter::PlotData(float time, double totalIncome, double currentIncome,
                            const std::vector<int>& generatorLevels, const std::vector<double>& generatorIncomes,
                            double timeDelta, const OrderedMap<int, double>& customerIncomesAtTime) {
    if (!lineChart)
        return;
    using enum ChartType;
    switch (selectedChartType) {
    case CurrentIncomeOverTime: Add("Current Income", time, Rounded(currentIncome)); break;
    case GeneratorsOverTime:
        // Names count from 1 while the list counts from 0, so index 0 is drawn as "Generator 1
        // Level".
        for (std::size_t k = 0; k < generatorLevels.size(); ++k)
            Add(Format("Generator {0} Level", k + 1), time, generatorLevels[k]);
        break;
    case TotalIncomeOverTime: Add("Total Income", time, Rounded(totalIncome)); break;
    case TotalIncomePerGenerator:
        for (std::size_t k = 0; k < generatorIncomes.size(); ++k)
            Add(Format("Generator {0} Total Income", k + 1), time, Rounded(generatorIncomes[k]));
        break;
    case CustomerIncomeOverTime:
        // Each customer's rounded values are also kept as a history, whose keys name the series
        // when the chart is configured again.
        for (const auto& [customer, income] : customerIncomesAtTime) {
            customerIncomes[customer].push_back(Rounded(income));
            Add(CustomerSeries(customer), time, Rounded(income));
        }
        break;
    // The simulation passes its latest gap at each moment, so the line stays level until the next
    // generator purchase.
    case TimeDeltaOverTime: Add("Upgrade Frequency", time, Rounded(timeDelta)); break;
    }
}

} // namespace Tovak::IdlePlotter
