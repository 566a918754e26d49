#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A length of time, in ticks of 100 nanoseconds. Arithmetic stops at the limits, and NaN counts as zero.
class TimeSpan {
public:
    static constexpr std::int64_t k_TicksPerMillisecond = 10'000;
    static constexpr std::int64_t k_TicksPerSecond = 1000 * k_TicksPerMillisecond;
    static constexpr std::int64_t k_TicksPerMinute = 60 * k_TicksPerSecond;
    static constexpr std::int64_t k_TicksPerHour = 60 * k_TicksPerMinute;
    static constexpr std::int64_t k_TicksPerDay = 24 * k_TicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds);

    // Fractions are rounded to the millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }
    static TimeSpan FromTicks(std::int64_t ticks);

    std::int64_t Ticks() const { return m_Ticks; }

    // The parts as a clock shows them. All are negative in a negative span.
    int Days() const { return static_cast<int>(m_Ticks / k_TicksPerDay); }
    int Hours() const { return static_cast<int>(m_Ticks / k_TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / k_TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / k_TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / k_TicksPerMillisecond % 1000); }

    // The whole span in one unit.
    double TotalDays() const { return In(k_TicksPerDay); }
    double TotalHours() const { return In(k_TicksPerHour); }
    double TotalMinutes() const { return In(k_TicksPerMinute); }
    double TotalSeconds() const { return In(k_TicksPerSecond); }
    double TotalMilliseconds() const { return In(k_TicksPerMillisecond); }

    TimeSpan operator-() const { return FromTicks(-m_Ticks); }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

    // Without a pattern: "[-][d.]hh:mm:ss[.fffffff]", which Parse reads. A pattern has d, h, m, s (repeated to pad with
    // zeros) and f for the parts, without their sign; a backslash or quotes keep a letter as it is.
    std::string ToText(std::string_view pattern = {}) const;
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    double In(std::int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

    std::int64_t m_Ticks = 0;
};

} // namespace Engine
