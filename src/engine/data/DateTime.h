#pragma once

#include "engine/data/Enum.h"
#include "engine/data/TimeSpan.h"

namespace Engine {

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

enum class DateTimeKind : std::uint8_t { Local, Utc };

// A moment on the calendar, from the year 1 (the default, also called the minimum date) to the year 9999. Arithmetic
// stops at those limits. Differences and comparisons look at the clock reading alone, not at the kind.
class DateTime {
public:
    constexpr DateTime() = default;

    // Throws for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Local);

    // The device's wall clock, which the player can set to anything.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Local);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }

    // Conversions use the device's present offset from UTC.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    std::int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Engine::DayOfWeek DayOfWeek() const;

    // The midnight that began this day, and the time since.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::k_TicksPerDay); }

    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

    // Without a pattern: "yyyy-MM-ddTHH:mm:ss[.fffffff][Z]". A pattern has y, M, d, H, h, m, s (repeated to pad with
    // zeros) and f for the parts; everything else stands for itself.
    std::string ToText(std::string_view pattern = {}) const;

    // Reads an ISO 8601 date, with or without a time. One with a Z or an offset comes back as UTC.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Local;
};

} // namespace Engine
