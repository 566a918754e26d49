#pragma once

#include "engine/core/Math.h"
#include "engine/data/Enum.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// How values are spread along an axis. A logarithmic axis shows only values above zero; lower ones sit on its floor.
NAMED_ENUM(AxisScale, Linear, Logarithmic);

// One axis of a chart. Without fixed limits the axis spans the data it shows.
struct ChartAxis {
    std::string Title;
    AxisScale Scale = AxisScale::Linear;
    std::optional<double> Min;
    std::optional<double> Max;
};

struct ChartPoint {
    double X = 0;
    double Y = 0;
};

// A named line through points in the order they were added.
struct ChartSeries {
    std::string Name;
    Color Colour;
    std::vector<ChartPoint> Points;
};

// A straight line across the plot at one value, with a label: horizontal at a y value, vertical at an x value.
struct ChartMark {
    enum class Direction { Horizontal, Vertical };
    Direction Along = Direction::Vertical;
    double Value = 0;
    std::string Label;
    Color Colour{0.35f, 0.35f, 0.4f, 1};
};

// A labelled place on an axis.
struct ChartTick {
    double Value = 0;
    std::string Label;
};

// From low to high along one axis.
struct ChartRange {
    double Low = 0;
    double High = 1;
    bool operator==(const ChartRange&) const = default;
};

// What a line chart shows, kept apart from drawing: a title, two axes, named series of (x, y) points, mark lines, a
// comment, and the part of the x axis that is in view. LineChart draws it; code fills it.
//
//     ChartData& data = chart->Data();
//     data.Title = "Income";
//     data.Y = {.Title = "Coins (log scale)", .Scale = AxisScale::Logarithmic, .Min = 1};
//     data.AddPoint("Bakery", minute, coins);       // the series is made on first use, in the next palette colour
//     data.AddMark({.Along = ChartMark::Direction::Vertical, .Value = 12, .Label = "Boost"});
class ChartData {
public:
    std::string Title;
    ChartAxis X{.Title = "", .Scale = AxisScale::Linear, .Min = std::nullopt, .Max = std::nullopt};
    ChartAxis Y{.Title = "", .Scale = AxisScale::Linear, .Min = std::nullopt, .Max = std::nullopt};

    // Series keep the order they were added in, which is also the legend's. A new one takes the next palette colour
    // unless one is given.
    ChartSeries& AddSeries(std::string name, std::optional<Color> colour = std::nullopt);
    ChartSeries* FindSeries(std::string_view name);
    const ChartSeries* FindSeries(std::string_view name) const;
    const std::vector<ChartSeries>& Series() const { return m_Series; }
    void AddPoint(std::string_view series, double x, double y);

    const std::vector<ChartMark>& Marks() const { return m_Marks; }
    void AddMark(ChartMark mark);

    // A text shown in a box in the plot's top left corner; none while empty.
    const std::string& Comment() const { return m_Comment; }
    void SetComment(std::string comment);

    // Removes the series, marks and comment, and shows the whole x axis again. Titles and axes stay.
    void Clear();

    // The whole x axis: its fixed limits where set, else the points' extent.
    ChartRange FullX() const;

    // The part of the x axis in view: all of it unless a window was set. Scrolling keeps the window's width and stays
    // inside the whole axis.
    ChartRange VisibleX() const;
    void SetXWindow(double low, double high);
    bool HasXWindow() const { return m_WindowWidth.has_value(); }
    void ShowAllX();
    void ScrollX(double by);

    // The y range in view: fixed limits where set, else the points within the visible x range, widened to whole ticks.
    ChartRange VisibleY() const;

    // Readable places along an axis over a range: steps of 1, 2 or 5 times a power of ten on a linear axis, powers
    // of ten on a logarithmic one (every second or third when there are many). Labels are short: "250", "1.2K",
    // "10M".
    static std::vector<ChartTick> TickValues(const ChartAxis& axis, ChartRange range, int mostTicks = 6);

    // Where a value lies in a range, from 0 at its low end to 1 at its high end, on the axis's scale.
    static double Fraction(const ChartAxis& axis, ChartRange range, double value);

    // A number in few characters: "0.25", "980", "1.2K", "3.5M", "12B"; `step` sets how many decimals count.
    static std::string ShortNumber(double value, double step);

    // The colours new series take, in order; chosen to stay apart from each other on a light background.
    static Color PaletteColour(std::size_t index);

private:
    ChartRange DataExtent(bool alongX, std::optional<ChartRange> within) const;

    std::vector<ChartSeries> m_Series;
    std::vector<ChartMark> m_Marks;
    std::string m_Comment;
    std::optional<double> m_WindowLow;
    std::optional<double> m_WindowWidth;
};

} // namespace Engine
