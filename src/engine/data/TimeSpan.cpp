/*
 * Keeps a span as a signed tick count between two mirrored limits and converts it to and from
 * text. Construction and addition saturate instead of overflowing, and FromTicks enforces the
 * lower limit. ToText formats the magnitude through TimeParts and adds the sign itself; Parse
 * likewise sets the sign aside, sums the checked parts and negates at the end. The codec builds on
 * both.
 */
#include "engine/data/TimeSpan.h"

#include "engine/content/Codec.h"
#include "engine/data/Strings.h"
#include "engine/data/TimeParts.h"

namespace Engine {

namespace {

// The lowest span mirrors the highest, so that every span can be negated.
constexpr std::int64_t k_MostTicks = std::numeric_limits<std::int64_t>::max();
// A second has 10,000,000 ticks, hence seven decimal digits.
constexpr std::size_t k_FractionDigits = 7;

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// The ticks of a number of units that must stay below `limit`.
std::optional<std::int64_t> ParsePart(std::string_view digits, std::int64_t limit, std::int64_t unit) {
    // Bad digits and overflow both become `limit`, which the next line refuses. Testing the digits
    // first matters because ParseInt64 would also take signs and white space.
    const std::int64_t number = IsDigits(digits) ? Strings::ParseInt64(digits).value_or(limit) : limit;
    return number < limit ? std::optional(number * unit) : std::nullopt;
}

std::optional<std::int64_t> ParseFraction(std::string digits) {
    if (!IsDigits(digits))
        return std::nullopt;
    // Pads or cuts on the right, so "5" becomes 5,000,000 ticks, half a second, and digits past
    // the seventh are dropped.
    digits.resize(k_FractionDigits, '0');
    return Strings::ParseInt64(digits);
}

} // namespace

// The factors are doubles, so large hour counts cannot overflow an int.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t most = k_MostTicks / k_TicksPerMillisecond;
    // Clamping comes before the multiplication, which could otherwise overflow.
    return FromTicks(std::clamp(ToInt<std::int64_t>(std::round(milliseconds)), -most, most) * k_TicksPerMillisecond);
}

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span.m_Ticks = std::max(ticks, -k_MostTicks);
    return span;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The left operand is limited before the sum is formed: at 2 ticks below the maximum, adding 5
    // first lowers it to 5 below, and the result is exactly the maximum.
    return FromTicks(other.m_Ticks > 0 ? std::min(m_Ticks, k_MostTicks - other.m_Ticks) + other.m_Ticks
                                       : std::max(m_Ticks, -k_MostTicks - other.m_Ticks) + other.m_Ticks);
}

std::string TimeSpan::ToText(std::string_view pattern) const {
    // Minus a day and a half becomes 1 day and 12 hours here, and is written "-1.12:00:00". A
    // caller's own pattern gets no sign.
    const TimeParts parts{.Day = std::abs(Days()), .TimeOfDay = FromTicks(std::abs(m_Ticks) % k_TicksPerDay)};
    if (!pattern.empty())
        return parts.ToText(pattern);
    return (m_Ticks < 0 ? "-" : "") + parts.ToText(parts.Day == 0 ? "" : "d.") + parts.ClockText();
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    const std::vector<std::string> fields = Strings::Split(text.substr(isNegative ? 1 : 0), ':');
    if (fields.size() != 2 && fields.size() != 3)
        return std::nullopt;
    const std::vector<std::string> daysAndHours = Strings::Split(fields[0], '.');
    const std::vector<std::string> secondsAndFraction = Strings::Split(fields.size() == 3 ? fields[2] : "0", '.');
    if (daysAndHours.size() > 2 || secondsAndFraction.size() > 2)
        return std::nullopt;

    TimeSpan sum;
    // Two fields are hours and minutes, so "2:30" has zero days and seconds. The limit on days
    // keeps their product within range, and the additions saturate.
    for (const std::optional<std::int64_t>& ticks : {
             ParsePart(daysAndHours.size() == 2 ? daysAndHours[0] : "0", k_MostTicks / k_TicksPerDay + 1,
                       k_TicksPerDay),
             ParsePart(daysAndHours.back(), 24, k_TicksPerHour),
             ParsePart(fields[1], 60, k_TicksPerMinute),
             ParsePart(secondsAndFraction[0], 60, k_TicksPerSecond),
             ParseFraction(secondsAndFraction.size() == 2 ? secondsAndFraction[1] : "0"),
         }) {
        if (!ticks)
            return std::nullopt;
        sum += FromTicks(*ticks);
    }
    return isNegative ? -sum : sum;
}

void Codec<TimeSpan>::Read(const Value& value, TimeSpan& target, const CodecContext&) {
    // A number cannot fail here, but it is rounded to the millisecond. The target is assigned only
    // after the check, so malformed text leaves it untouched.
    const auto span = value.IsNumber() ? TimeSpan::FromSeconds(value.AsReal()) : TimeSpan::Parse(value.AsText());
    if (!span)
        throw DataError(value, "expected seconds or a time span such as 1.02:30:00, found " + value.Summary());
    target = *span;
}

// Text keeps every tick, whereas a number would lose those below a millisecond when read back.
Value Codec<TimeSpan>::Write(const TimeSpan& source, const CodecContext&) {
    return source.ToText();
}

} // namespace Engine
