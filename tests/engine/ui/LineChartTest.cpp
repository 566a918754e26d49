/*
 * Checks a line chart from its numbers to its labels. The first tests call the chart's data alone,
 * for ticks, short numbers, visible ranges and fractions, and need no world. The fixture's tests
 * spawn a chart on a canvas, change the data it holds through a reference, and step so that the
 * chart rebuilds its labels before they are read by name. The last one feeds a line straight to a
 * draw list and measures its four vertices.
 */
#include "engine/ui/LineChart.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Label.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

std::vector<std::string> Labels(const std::vector<ChartTick>& ticks) {
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    for (const ChartTick& tick : ticks)
        labels.push_back(tick.Label);
    return labels;
}

TEST(ChartData, TicksFallOnReadableSteps) {
    using enum AxisScale;
    // The count is an upper limit, not a target. For 0 to 1234 with seven places, steps of 200
    // give exactly seven ticks, and the end of the range gets none of its own. Of thirteen powers
    // every second would still be seven, too many for six places, so every third is taken and five
    // remain.
    const std::tuple<AxisScale, ChartRange, int, std::vector<std::string>> cases[] = {
        {Linear, {0, 10}, 6, {"0", "2", "4", "6", "8", "10"}},
        {Linear, {0, 1234}, 7, {"0", "200", "400", "600", "800", "1K", "1.2K"}},
        {Linear, {1000, 1600}, 4, {"1K", "1.2K", "1.4K", "1.6K"}},
        {Linear, {-1, 1}, 5, {"-1", "-0.5", "0", "0.5", "1"}},
        {Linear, {0, 0.3}, 4, {"0", "0.1", "0.2", "0.3"}},
        {Linear, {2e6, 5e6}, 4, {"2M", "3M", "4M", "5M"}},
        {Logarithmic, {1, 1e7}, 8, {"1", "10", "100", "1K", "10K", "100K", "1M", "10M"}},
        // Thirteen powers of ten are too many for six places: every third is shown.
        {Logarithmic, {1, 1e12}, 6, {"1", "1K", "1M", "1B", "1T"}},
        // Inside one decade plain steps are shown, and none at zero or below.
        {Logarithmic, {2, 8}, 4, {"2", "4", "6", "8"}},
    };
    for (const auto& [scale, range, most, expected] : cases) {
        const std::vector<ChartTick> ticks = ChartData::TickValues({.Scale = scale}, range, most);
        EXPECT_EQ(Labels(ticks), expected) << range.Low << " to " << range.High;
        EXPECT_LE(static_cast<int>(ticks.size()), most);
    }
    EXPECT_DOUBLE_EQ(ChartData::TickValues({}, {0, 1234}, 7)[3].Value, 600);
    // With one place fewer, steps of 200 no longer fit. The next step is 500, although 250 would
    // fit as well with five ticks.
    EXPECT_EQ(Labels(ChartData::TickValues({}, {0, 1234}, 6)), (std::vector<std::string>{"0", "500", "1K"}));
}

TEST(ChartData, ShortNumbersKeepTheDecimalsThatTheStepNeeds) {
    // The step, scaled by the same suffix as the value, sets the decimals: 12345 in steps of 1
    // needs thousandths of a K. Zeros at the end are dropped, so 1000 in steps of 100 is "1K", and
    // a value far below the step reads "0".
    const std::tuple<double, double, std::string> cases[] = {
        {0.25, 0.05, "0.25"}, {980, 20, "980"},    {1500, 100, "1.5K"},   {1000, 100, "1K"},
        {1e7, 1e7, "10M"},    {-2000, 500, "-2K"}, {3.2e9, 1e8, "3.2B"},  {4e12, 1e12, "4T"},
        {0, 1, "0"},          {1e-12, 1, "0"},     {12345, 1, "12.345K"},
    };
    for (const auto& [value, step, expected] : cases)
        EXPECT_EQ(ChartData::ShortNumber(value, step), expected) << value;
}

TEST(ChartData, TheWindowScrollsInsideTheAxisAndTheYRangeFollowsIt) {
    ChartData data;
    // The jump from 10 to 1000 at minute 30 lets the Y range tell which points are in view.
    for (int minute = 0; minute <= 60; ++minute)
        data.AddPoint("Income", minute, minute < 30 ? 10 : 1000);
    data.AddPoint("Costs", 0, 5);
    EXPECT_EQ(data.Series().size(), 2u);
    EXPECT_NE(data.Series()[0].Colour, data.Series()[1].Colour);
    EXPECT_EQ(data.VisibleX(), (ChartRange{0, 60}));
    EXPECT_EQ(data.VisibleY(), (ChartRange{0, 1200})) << "with room above the highest point, to a whole tick";

    data.SetXWindow(0, 15);
    EXPECT_EQ(data.VisibleY(), (ChartRange{0, 12})) << "only points in view count";
    // Moving by 50 would give 50 to 65. The window stops at the end of the data and keeps its
    // width of 15, so it becomes 45 to 60.
    data.ScrollX(50);
    EXPECT_EQ(data.VisibleX(), (ChartRange{45, 60}));
    data.ScrollX(-100);
    EXPECT_EQ(data.VisibleX(), (ChartRange{0, 15}));

    data.Y = {.Scale = AxisScale::Logarithmic, .Min = 1};
    // A zero on a logarithmic axis must neither stretch the range nor break it: the top is still
    // one power above the highest point, 1000.
    data.AddPoint("Costs", 1, 0);
    data.ShowAllX();
    EXPECT_EQ(data.VisibleY(), (ChartRange{1, 1e4})) << "zero has no place on a log axis";
    // Ten is one of the three powers between 1 and 1000. Zero has no logarithm, and the next line
    // expects it to be held at the lower end.
    EXPECT_DOUBLE_EQ(ChartData::Fraction(data.Y, {1, 1000}, 10), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ChartData::Fraction(data.Y, {1, 1000}, 0), 0);

    // The points still reach minute 60, so only the fixed limit can end the range at 30.
    data.X.Max = 30;
    EXPECT_EQ(data.VisibleX(), (ChartRange{0, 30})) << "a fixed limit wins over the data";
    data.Clear();
    EXPECT_TRUE(data.Series().empty());
    EXPECT_FALSE(data.HasXWindow());
}

class LineChartTest : public Testing::TestWorld {
protected:
    Ref<LineChart> MakeChart() {
        const Ref<GameObject> canvas =
            Spawn("{canvas: 0, children: [{name: Chart, rect: [1000, 800], components: {LineChart: {}}}]}");
        return canvas->Find("Chart")->GetComponent<LineChart>();
    }

    static std::string TextOf(const LineChart& chart, std::string_view name) {
        // A label that is missing and one that is hidden both read as an empty string, so tests
        // can't tell them apart here. An active object of that name must have a Label.
        const Ref<GameObject> holder = chart.Object().Find(name);
        return holder && holder->IsActive() ? holder->GetComponent<Label>()->Text() : "";
    }
};

TEST_F(LineChartTest, LabelsOfCloseMarksTakeRowsInsideThePlot) {
    const Ref<LineChart> chart = MakeChart();
    ChartData& data = chart->Data();
    // Fixed limits make 0.1 on this axis a three-hundredth of the plot's width. On a chart 1000
    // units wide that is under 4 units, so the labels of the first 29 marks can't stand side by
    // side.
    data.X = {.Title = "", .Min = 0, .Max = 30};
    data.AddPoint("Line", 0, 0);
    data.AddPoint("Line", 30, 1);
    for (int mark = 0; mark < 30; ++mark)
        data.AddMark({.Along = ChartMark::Direction::Vertical,
                      .Value = mark < 29 ? 10 + mark * 0.1 : 29.9,
                      .Label = fmt::format("M_{} \n mission", mark + 1)});
    Step();

    const Rect box = RectTransform::Of(chart->Object()).LocalRect();
    const auto areaOf = [&](int mark) {
        const RectTransform& rect = RectTransform::Of(*chart->Object().Find(fmt::format("Mark{}", mark)));
        // The anchored position counts from the chart's lower left corner. Adding the box's
        // minimum brings it into the chart's local space, in which the plot area is given.
        const Vec2 min = rect.AnchoredPosition() + box.Min;
        return Rect{min, min + rect.Size()};
    };
    // The first three stand below each other, and the last, at the plot's right end, is turned to the left.
    EXPECT_GT(areaOf(0).Min.y, areaOf(1).Max.y - 1e-3f);
    // The small slack lets rows touch without rounding failing the test.
    EXPECT_GT(areaOf(1).Min.y, areaOf(2).Max.y - 1e-3f);
    EXPECT_LE(areaOf(29).Max.x, chart->PlotArea().Max.x);
    // Those that find no room in the top half are left out.
    int shown = 0;
    // Marks without room are hidden rather than shown empty, and the helper's empty string keeps
    // them out of the count.
    for (int mark = 0; mark < 30; ++mark)
        shown += !TextOf(*chart, fmt::format("Mark{}", mark)).empty();
    EXPECT_LT(shown, 30);
    EXPECT_GE(shown, 4);
}

TEST_F(LineChartTest, ShowsTicksLegendMarksAndCommentAsLabels) {
    const Ref<LineChart> chart = MakeChart();
    ChartData& data = chart->Data();
    data.Title = "Income";
    data.X = {.Title = "Time (Minutes)", .Min = 0, .Max = 30};
    data.Y = {.Title = "Coins (Log Scale)", .Scale = AxisScale::Logarithmic, .Min = 1, .Max = 1e6};
    for (int minute = 0; minute <= 30; ++minute) {
        // Grows by a power of ten every five minutes, from 1 to 1e6, and so spans the Y axis
        // exactly.
        data.AddPoint("Bakery", minute, std::pow(10.0, minute / 5.0));
        data.AddPoint("Mill", minute, 1 + minute);
    }
    data.AddMark({.Along = ChartMark::Direction::Vertical, .Value = 12, .Label = "Boost"});
    data.SetComment("Z1: 1.00M, 30\nZ2: 31, 30");
    Step();

    EXPECT_EQ(TextOf(*chart, "Title"), "Income");
    EXPECT_EQ(TextOf(*chart, "Legend0"), "Bakery");
    EXPECT_EQ(TextOf(*chart, "Legend1"), "Mill");
    EXPECT_EQ(TextOf(*chart, "XTitle"), "Time (Minutes)");
    EXPECT_EQ(TextOf(*chart, "YTitle"), "Coins (Log Scale)");
    EXPECT_EQ(TextOf(*chart, "YTick0"), "1");
    // Seven powers of ten, from 1 to 1e6, all get a tick, so the last has index 6.
    EXPECT_EQ(TextOf(*chart, "YTick6"), "1M");
    EXPECT_EQ(TextOf(*chart, "XTick0"), "0");
    EXPECT_EQ(TextOf(*chart, "Mark0"), "Boost");
    EXPECT_EQ(TextOf(*chart, "Comment"), "Z1: 1.00M, 30\nZ2: 31, 30");
    // Stops the test here if a key is missing, since the next line reads the second one.
    ASSERT_EQ(chart->LegendKeys().size(), 2u);
    EXPECT_EQ(chart->LegendKeys()[1].Colour, data.Series()[1].Colour);

    const Rect& plot = chart->PlotArea();
    EXPECT_NEAR(chart->ToLocal({0, 1}).x, plot.Min.x, 1e-3);
    EXPECT_NEAR(chart->ToLocal({30, 1e6}).y, plot.Max.y, 1e-3);
    // On the log scale 1000 is three of six powers up, so it lies at half the plot's height.
    EXPECT_NEAR(chart->ToLocal({15, 1000}).y, (plot.Min.y + plot.Max.y) / 2, 1e-3);

    data.Clear();
    // The labels follow the data only when the chart next updates, so a step must come before they
    // are read.
    Step();
    EXPECT_EQ(TextOf(*chart, "Legend0"), "") << "labels of what is gone are hidden";
    EXPECT_EQ(TextOf(*chart, "Comment"), "");
}

TEST_F(LineChartTest, ASidewaysDragScrollsTheWindowWithTheFinger) {
    const Ref<LineChart> chart = MakeChart();
    ChartData& data = chart->Data();
    for (int minute = 0; minute <= 60; ++minute)
        data.AddPoint("Level", minute, minute);
    // The window is ten minutes wide, so the plot's whole width stands for ten minutes and half of
    // it for five.
    data.SetXWindow(20, 30);
    Step();
    const float tenMinutes = chart->PlotArea().Size().x;
    const Vec2 middle{540, 960};

    using Kind = PointerEvent::Kind;
    Input::Get().Queue({Kind::Down, 0, middle, 0});
    Step();
    // Half a plot to the left adds five minutes to the window's start, 20 + 5 = 25. The finger
    // lifts at the same point, so lifting adds no further movement.
    Input::Get().Queue({Kind::Move, 0, middle - Vec2(tenMinutes / 2, 0), 0});
    Step();
    Input::Get().Queue({Kind::Up, 0, middle - Vec2(tenMinutes / 2, 0), 0});
    Step();
    EXPECT_NEAR(data.VisibleX().Low, 25, 0.01) << "the finger drew the plot half its width to the left";
    // Ticks lie on multiples of their step of 2, not at the window's edge, so the first inside 25
    // to 35 is 26.
    EXPECT_EQ(TextOf(*chart, "XTick0"), "26");
}

TEST_F(LineChartTest, ALineIsARoundEndedBoxTurnedAlongItsEnds) {
    UiAtlas atlas;
    DrawList list(atlas);
    const Vec2 half = Screen::Get().Size() / 2.0f;
    Mat4 toClip(1);
    toClip[0][0] = 1 / half.x;
    toClip[1][1] = 1 / half.y;
    list.Begin({.LocalToClip = toClip});
    // Two equal ends give no direction to turn the box along.
    list.AddLine({0, 0}, {0, 0}, 2, {});
    EXPECT_TRUE(list.Vertices().empty()) << "a line without length draws nothing";
    // The ends are 30 across and 40 up from each other, so the line is 50 long.
    list.AddLine({10, 10}, {40, 50}, 4, {});
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Half of 50 long with a round end of 2, and a soft edge of a pixel all round.
    const float soft = std::abs(list.Vertices()[0].Point.x) - 27;
    EXPECT_GT(soft, 0);
    EXPECT_LT(soft, 3);
    // These points are in the line's own unturned frame, so all four corners have the same
    // distances from its middle. The shape holds half the length with the round end, half the
    // width, and the corner radius.
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        EXPECT_NEAR(std::abs(vertex.Point.x), 27 + soft, 1e-3);
        EXPECT_NEAR(std::abs(vertex.Point.y), 2 + soft, 1e-3);
        EXPECT_EQ(Vec3(vertex.Shape), Vec3(27, 2, 2));
    }
    const auto corner = [&](std::size_t i) { return Vec2(list.Vertices()[i].Position) * half; };
    // Vertices 0 and 2 are opposite corners. Turning the box keeps its diagonal, so the length
    // proves the size on the screen, and the diagonal's middle must be the line's own, (25, 30).
    EXPECT_NEAR(glm::distance(corner(0), corner(2)), 2 * std::hypot(27 + soft, 2 + soft), 0.01);
    EXPECT_NEAR(glm::distance((corner(0) + corner(2)) / 2.0f, Vec2(25, 30)), 0, 0.01);
}

} // namespace
} // namespace Engine
