#pragma once

#include "engine/data/OrderedMap.h"
#include "game/Game.h"

namespace Tovak::IdlePlotter {

// Draws one chosen quantity of the customer-service simulation over time into a line chart. It prepares its chart
// when it starts, so it stands before the simulation in its scene.
class ChartPlotter : public Component {
public:
    NESTED_NAMED_ENUM(ChartType, CurrentIncomeOverTime, GeneratorsOverTime, TotalIncomeOverTime,
                      TotalIncomePerGenerator, CustomerIncomeOverTime, TimeDeltaOverTime);

    void Describe(Fields& fields) override;

    // Ends the x axis at `maxTime` minutes.
    void Init(double maxTime);

    // The points of one moment, `time` in minutes. Customers are keyed by their identity number.
    void PlotData(float time, double totalIncome, double currentIncome, const std::vector<int>& generatorLevels,
                  const std::vector<double>& generatorIncomes, double timeDelta,
                  const OrderedMap<int, double>& customerIncomesAtTime);

    Ref<Engine::LineChart> Chart() const { return lineChart; }

protected:
    void Start() override;

private:
    void ConfigureChart();
    void ConfigureXAxis(double maximum);
    void ConfigureYAxis();
    void Add(const std::string& series, float time, double value);

    ChartType selectedChartType = ChartType::CurrentIncomeOverTime;
    Ref<Engine::LineChart> lineChart;
    float xAxisInterval = 10;
    int xAxisSplitNumber = 10;
    float yAxisMin = 0;
    float yAxisMax = 1000;
    OrderedMap<int, std::vector<double>> customerIncomes;
    std::vector<float> m_Times;
    std::vector<double> m_Values;
};

} // namespace Tovak::IdlePlotter
