/*
 * Small stateless helpers over the engine's date-time and time-span types: differences, range
 * tests, UTC text, Unix seconds and working days. AddWorkingDays relies on IsWeekend to decide
 * which days count.
 */
#include "game/simulation/dormant/DateTimeHelper.h"

#include "engine/data/Format.h"

namespace Tovak::DateTimeHelper {

using Engine::DayOfWeek;
using Engine::TimeSpan;

double GetElapsedSeconds(DateTime start, DateTime end) {
    return (end - start).TotalSeconds();
}

double GetElapsedMinutes(DateTime start, DateTime end) {
    return (end - start).TotalMinutes();
}

double GetElapsedHours(DateTime start, DateTime end) {
    return (end - start).TotalHours();
}

std::string GetUtcTimestamp() {
    return DateTime::UtcNow().ToText("yyyy-MM-ddTHH:mm:ssZ");
}

bool IsWithinRange(DateTime target, DateTime start, DateTime end) {
    return start <= target && target <= end;
}

DateTime FromUnixTimestamp(std::int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}

std::int64_t ToUnixTimestamp(DateTime dateTime) {
    return dateTime.ToUnixSeconds();
}

std::string GetTimeDifferenceReadable(DateTime start, DateTime end) {
    // The text shows the parts of one span, not four totals: 90061 seconds read as 1 days, 1
    // hours, 1 minutes, 1 seconds.
    const TimeSpan difference = end - start;
    return Engine::Format("{0} days, {1} hours, {2} minutes, {3} seconds", difference.Days(), difference.Hours(),
                          difference.Minutes(), difference.Seconds());
}

DateTime AddWorkingDays(DateTime date, int workingDays) {
    // The counter stands still on weekends, so Friday plus 1 passes Saturday and Sunday and ends
    // on Monday. The start date itself is not counted.
    for (int counted = 0; counted < workingDays;) {
        date += TimeSpan::FromDays(1);
        if (!IsWeekend(date))
            ++counted;
    }
    return date;
}

bool IsWeekend(DateTime date) {
    return date.DayOfWeek() == DayOfWeek::Saturday || date.DayOfWeek() == DayOfWeek::Sunday;
}

} // namespace Tovak::DateTimeHelper
