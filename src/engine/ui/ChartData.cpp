/*
 * Holds a chart's series, marks and comment, and works out which part is in view without drawing
 * it. The ranges build on each other: DataExtent measures the points, FullX lays fixed limits over
 * that, VisibleX cuts the window out of it, and VisibleY, unless both its limits are fixed,
 * measures the points inside VisibleX. No range is cached, so the answers follow the points and
 * axes as they are at the call.
 */
#include "engine/ui/ChartData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Slack for rounding in logarithms and divisions. A quotient that should be 3 may come out a hair
// below it, and a bare floor would then lose a whole tick or decade.
constexpr double k_Nudge = 1e-9;

Color Hex(std::uint32_t rgb) {
    const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.0f; };
    return {part(16), part(8), part(0), 1};
}

// The smallest of 1, 2 or 5 times a power of ten that is at least `raw`.
double NiceStep(double raw) {
    // Zero, negative, infinite and NaN input gives 1, so callers can divide by the result. For 0.3
    // the power is 0.1; 0.1 and 0.2 are too small, and 0.5 is returned.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw * (1 - k_Nudge))
            return factor * power;
    return 10 * power;
}

ChartRange Widened(ChartRange range) {
    // An empty or reversed range becomes one unit wide from its low end: 5 to 3 turns into 5 to 6.
    if (!(range.High > range.Low))
        range.High = range.Low + 1;
    return range;
}

std::string Trimmed(std::string text) {
    // Without a point the zeros belong to the number, so "980" stays as it is, while "1.20"
    // becomes "1.2" and "3.00" becomes "3".
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

ChartSeries& ChartData::AddSeries(std::string name, std::optional<Color> colour) {
    const Color chosen = colour.value_or(PaletteColour(m_Series.size()));
    // The reference points into the vector, so adding another series or clearing can invalidate
    // it. Names are not compared here: a repeated name makes a second series, and FindSeries
    // returns the first.
    return m_Series.emplace_back(ChartSeries{std::move(name), chosen, {}});
}

ChartSeries* ChartData::FindSeries(std::string_view name) {
    const auto found = std::ranges::find(m_Series, name, &ChartSeries::Name);
    return found == m_Series.end() ? nullptr : &*found;
}

const ChartSeries* ChartData::FindSeries(std::string_view name) const {
    return const_cast<ChartData*>(this)->FindSeries(name);
}

void ChartData::AddPoint(std::string_view series, double x, double y) {
    ChartSeries* found = FindSeries(series);
    (found ? *found : AddSeries(std::string(series))).Points.push_back({x, y});
}

void ChartData::AddMark(ChartMark mark) {
    m_Marks.push_back(std::move(mark));
}

void ChartData::SetComment(std::string comment) {
    m_Comment = std::move(comment);
}

void ChartData::Clear() {
    m_Series.clear();
    m_Marks.clear();
    m_Comment.clear();
    ShowAllX();
}

ChartRange ChartData::DataExtent(bool alongX, std::optional<ChartRange> within) const {
    const bool positiveOnly = !alongX && Y.Scale == AxisScale::Logarithmic;
    std::optional<ChartRange> extent;
    for (const ChartSeries& series : m_Series)
        for (const ChartPoint& point : series.Points) {
            const double value = alongX ? point.X : point.Y;
            if (!std::isfinite(value) || (positiveOnly && value <= 0))
                continue;
            // The window is tested on x even when y is being measured, so the y axis fits only
            // what is in view.
            if (within && (point.X < within->Low || point.X > within->High))
                continue;
            extent = extent ? ChartRange{std::min(extent->Low, value), std::max(extent->High, value)}
                            : ChartRange{value, value};
        }
    // With no usable point a logarithmic y axis gets 1 to 10, because a low end of 0 has no
    // logarithm.
    return extent.value_or(positiveOnly ? ChartRange{1, 10} : ChartRange{0, 1});
}

ChartRange ChartData::FullX() const {
    const ChartRange extent = DataExtent(true, std::nullopt);
    return Widened({X.Min.value_or(extent.Low), X.Max.value_or(extent.High)});
}

ChartRange ChartData::VisibleX() const {
    const ChartRange full = FullX();
    if (!m_WindowWidth)
        return full;
    // The window is fitted on reading, not when it is set, so it stays inside as points or limits
    // change. On an axis from 0 to 100, a width of 20 starting at 95 shows 80 to 100.
    const double width = std::min(*m_WindowWidth, full.High - full.Low);
    const double low = std::clamp(m_WindowLow.value_or(full.Low), full.Low, full.High - width);
    return {low, low + width};
}

void ChartData::SetXWindow(double low, double high) {
    if (!(high > low))
        return;
    m_WindowLow = low;
    m_WindowWidth = high - low;
}

void ChartData::ShowAllX() {
    m_WindowLow.reset();
    m_WindowWidth.reset();
}

void ChartData::ScrollX(double by) {
    if (m_WindowWidth)
        m_WindowLow = VisibleX().Low + by;
}

ChartRange ChartData::VisibleY() const {
    if (Y.Min && Y.Max)
        return Widened({*Y.Min, *Y.Max});
    const ChartRange extent = DataExtent(false, VisibleX());
    if (Y.Scale == AxisScale::Logarithmic) {
        // Free ends go out to whole decades: points from 30 to 800 give 10 to 1000. A highest
        // point of 960 becomes 1008 with the added room, and so ends at 10000.
        const double floor = Y.Min.value_or(std::pow(10.0, std::floor(std::log10(extent.Low) + k_Nudge)));
        // A little room above the highest point, so that a line never runs along the top edge.
        const double top = Y.Max.value_or(std::pow(10.0, std::ceil(std::log10(extent.High * 1.05))));
        return top > floor ? ChartRange{floor, top} : ChartRange{floor, floor * 10};
    }
    // A linear axis stands on zero unless told otherwise, and ends on a whole tick.
    const double low = Y.Min.value_or(std::min(0.0, extent.Low));
    if (Y.Max)
        return Widened({low, *Y.Max});
    const double highest = std::max(low, extent.High);
    if (!(highest > low))
        return {low, low + 1};
    // For 0 to 87 the step is 17.4 rounded up to 20. The 4% of room makes 90.48, and the next
    // whole tick is 100.
    const double step = NiceStep((highest - low) / 5);
    return {low, std::ceil((highest + (highest - low) * 0.04) / step - k_Nudge) * step};
}

std::vector<ChartTick> ChartData::TickValues(const ChartAxis& axis, ChartRange range, int mostTicks) {
    mostTicks = std::max(mostTicks, 2);
    std::vector<ChartTick> ticks;
    if (axis.Scale == AxisScale::Logarithmic && range.High > 0) {
        // A low end of zero or less has no logarithm, so a tiny positive value stands in for it.
        const double low = std::max(range.Low, range.High * 1e-300);
        const int first = ToInt(std::ceil(std::log10(low) - k_Nudge));
        const int last = ToInt(std::floor(std::log10(range.High) + k_Nudge));
        if (last > first) {
            // Powers 0 to 9 with at most six ticks give a stride of 9 / 6 + 1 = 2, which labels 1,
            // 100, 10K, 1M and 100M.
            const int stride = (last - first) / mostTicks + 1;
            for (int power = first; power <= last; power += stride) {
                const double value = std::pow(10.0, power);
                ticks.push_back({value, ShortNumber(value, value)});
            }
            return ticks;
        }
        // Within one decade the powers of ten are too few to read by; plain steps do better.
    }
    if (!(range.High > range.Low))
        return {{range.Low, ShortNumber(range.Low, 1)}};
    // The finest step whose ticks fit.
    double step = NiceStep((range.High - range.Low) / mostTicks);
    const auto count = [&range](double by) {
        return std::floor(range.High / by + k_Nudge) - std::ceil(range.Low / by - k_Nudge) + 1;
    };
    while (count(step) > mostTicks)
        step = NiceStep(step * (1 + 1e-6));
    const double first = std::ceil(range.Low / step - k_Nudge);
    const double last = std::floor(range.High / step + k_Nudge);
    for (double k = first; k <= last; ++k) {
        // Multiplying a whole k keeps rounding errors from adding up along the axis, and ceil can
        // yield a negative zero, which is made plain here.
        const double value = std::abs(k) < 0.5 ? 0 : k * step;
        if (axis.Scale == AxisScale::Logarithmic && value <= 0)
            continue;
        ticks.push_back({value, ShortNumber(value, step)});
    }
    return ticks;
}

double ChartData::Fraction(const ChartAxis& axis, ChartRange range, double value) {
    if (axis.Scale == AxisScale::Logarithmic && range.Low > 0 && range.High > range.Low) {
        if (value <= 0)
            return 0;
        // On a range from 1 to 10000, a value of 100 lies at 0.5. Values beyond the range are not
        // clamped and give less than 0 or more than 1.
        return (std::log10(value) - std::log10(range.Low)) / (std::log10(range.High) - std::log10(range.Low));
    }
    return range.High > range.Low ? (value - range.Low) / (range.High - range.Low) : 0;
}

std::string ChartData::ShortNumber(double value, double step) {
    if (!std::isfinite(value))
        return value > 0 ? "inf" : value < 0 ? "-inf" : "nan";
    const double size = std::abs(value);
    if (size < step * k_Nudge || size == 0)
        return "0";
    if (size >= 1e15)
        return fmt::format("{:.0e}", value);
    static constexpr std::array<std::pair<double, const char*>, 5> k_Units{
        {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}, {0, ""}}};
    // The last unit is 0, so the search always finds one; the scale is then raised to 1 to avoid
    // dividing by it.
    const auto& [unit, suffix] = *std::ranges::find_if(k_Units, [size](const auto& u) { return size >= u.first; });
    const double scale = std::max(unit, 1.0);
    const double scaledStep = std::abs(step) / scale;
    // With a step of 500, 1500 is counted in K and the scaled step is 0.5, so one decimal is kept
    // and the label is "1.5K".
    const int decimals =
        scaledStep >= 1 || scaledStep <= 0 ? 0 : std::min(3, ToInt(std::ceil(-std::log10(scaledStep) - k_Nudge)));
    return Trimmed(fmt::format("{:.{}f}", value / scale, decimals)) + suffix;
}

Color ChartData::PaletteColour(std::size_t index) {
    static const std::array<Color, 10> k_Palette{Hex(0x2f6fd6), Hex(0xe0542a), Hex(0x2a9d55), Hex(0x9b4fd9),
                                                 Hex(0xe8a400), Hex(0x1597a8), Hex(0xd1336e), Hex(0x6b5a48),
                                                 Hex(0x7a8a99), Hex(0x1d1d2b)};
    const Color base = k_Palette[index % k_Palette.size()];
    // A second round is darker, so that colours that repeat can still be told apart.
    const float shade = index < k_Palette.size() ? 1.0f : 0.6f;
    return {base.R * shade, base.G * shade, base.B * shade, 1};
}

} // namespace Engine
