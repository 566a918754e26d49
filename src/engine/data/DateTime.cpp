#include "engine/data/DateTime.h"

#include "engine/content/Codec.h"
#include "engine/core/World.h"
#include "engine/data/Strings.h"
#include "engine/data/TimeParts.h"
#include "platform/Host.h"

#include <chrono>

namespace Engine {

namespace {

namespace Chrono = std::chrono;

constexpr int k_LastYear = 9999;
constexpr Chrono::sys_days k_FirstDay = Chrono::year(1) / 1 / 1;
constexpr Chrono::sys_days k_DayAfterLast = Chrono::year(k_LastYear + 1) / 1 / 1;
constexpr std::int64_t k_LastTick = (k_DayAfterLast - k_FirstDay).count() * TimeSpan::k_TicksPerDay - 1;

const Platform::Clock& WallClock() {
    return World::Current().Host().GetClock();
}

// Rounded, because the clock moves on between the two readings.
TimeSpan OffsetFromUtc() {
    return TimeSpan::FromMinutes(std::round((DateTime::Now() - DateTime::UtcNow()).TotalMinutes()));
}

Chrono::sys_days DayOf(DateTime moment) {
    return k_FirstDay + Chrono::days(moment.Ticks() / TimeSpan::k_TicksPerDay);
}

std::optional<DateTime> Midnight(int year, int month, int day, DateTimeKind kind) {
    if (year < 1 || year > k_LastYear || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const Chrono::year_month_day date = Chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return DateTime::FromTicks((Chrono::sys_days(date) - k_FirstDay).count() * TimeSpan::k_TicksPerDay, kind);
}

std::optional<DateTime> ParseDate(std::string_view text, DateTimeKind kind) {
    const std::vector<std::string> fields = Strings::Split(text, '-');
    const auto number = [&](std::size_t index) { return Strings::ParseInt(fields[index]).value_or(0); };
    return fields.size() == 3 ? Midnight(number(0), number(1), number(2), kind) : std::nullopt;
}

std::optional<TimeSpan> ParseOffset(std::string_view zone) {
    if (zone.empty() || zone == "Z")
        return TimeSpan();
    return TimeSpan::Parse(zone.substr(zone.starts_with('+') ? 1 : 0));
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::optional<DateTime> midnight = Midnight(year, month, day, kind);
    if (!midnight || std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59)
        throw std::out_of_range("there is no such date or time");
    *this = *midnight + TimeSpan(hour, minute, second);
}

DateTime DateTime::Now() {
    return FromTicks(WallClock().LocalTicks());
}

DateTime DateTime::UtcNow() {
    return FromTicks(WallClock().UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Max() {
    return FromTicks(k_LastTick);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime moment;
    moment.m_Ticks = std::clamp<std::int64_t>(ticks, 0, k_LastTick);
    moment.m_Kind = kind;
    return moment;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromTicks(Platform::Clock::k_UnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::ToUtc() const {
    return m_Kind == DateTimeKind::Utc ? *this : FromTicks(m_Ticks, DateTimeKind::Utc) - OffsetFromUtc();
}

DateTime DateTime::ToLocal() const {
    return m_Kind == DateTimeKind::Local ? *this : FromTicks(m_Ticks) + OffsetFromUtc();
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUtc().m_Ticks / TimeSpan::k_TicksPerSecond -
           Platform::Clock::k_UnixEpochTicks / TimeSpan::k_TicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(Chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<Engine::DayOfWeek>(Chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(m_Ticks) + span).Ticks(), m_Kind);
}

std::string DateTime::ToText(std::string_view pattern) const {
    const TimeParts parts{Year(), Month(), Day(), TimeOfDay()};
    if (!pattern.empty())
        return parts.ToText(pattern);
    return parts.ToText("yyyy-MM-ddT") + parts.ClockText() + (m_Kind == DateTimeKind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::size_t dateEnd = text.find_first_of("T ");
    const std::string_view clock = dateEnd == text.npos ? "00:00" : text.substr(dateEnd + 1);
    const std::size_t clockEnd = std::min(clock.find_first_of("Z+-"), clock.size());
    const std::string_view zone = clock.substr(clockEnd);

    const auto date = ParseDate(text.substr(0, dateEnd), zone.empty() ? DateTimeKind::Local : DateTimeKind::Utc);
    const auto time = TimeSpan::Parse(clock.substr(0, clockEnd));
    const auto offset = ParseOffset(zone);
    if (!date || !time || !offset || time->Days() != 0 || offset->Days() != 0)
        return std::nullopt;
    return *date + (*time - *offset);
}

void Codec<DateTime>::Read(const Value& value, DateTime& target, const CodecContext&) {
    const std::optional<DateTime> moment = DateTime::Parse(value.AsText());
    if (!moment)
        throw DataError(value, "expected a date such as 2030-01-01T09:00:00, found " + value.Summary());
    target = *moment;
}

Value Codec<DateTime>::Write(const DateTime& source, const CodecContext&) {
    return source.ToText();
}

} // namespace Engine
