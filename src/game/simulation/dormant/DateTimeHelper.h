#pragma once

#include "engine/data/DateTime.h"

#include <string>

namespace Tovak {

// Date and time sums that the game carries for its tools; the live game calls none of them.
namespace DateTimeHelper {

using Engine::DateTime;

// Of end - start; negative when the end comes first.
double GetElapsedSeconds(DateTime start, DateTime end);
double GetElapsedMinutes(DateTime start, DateTime end);
double GetElapsedHours(DateTime start, DateTime end);

// Now in UTC, as "2030-01-01T09:00:00Z".
std::string GetUtcTimestamp();

// Both ends count.
bool IsWithinRange(DateTime target, DateTime start, DateTime end);

// Seconds since 1970-01-01 00:00:00 UTC. A date-time that is not marked UTC is taken as local time.
DateTime FromUnixTimestamp(std::int64_t timestamp);
std::int64_t ToUnixTimestamp(DateTime dateTime);

// "1 days, 2 hours, 3 minutes, 4 seconds": whole parts of end - start.
std::string GetTimeDifferenceReadable(DateTime start, DateTime end);

// Steps a day at a time and counts Mondays to Fridays only; 0 or less gives the date as it is.
DateTime AddWorkingDays(DateTime date, int workingDays);
bool IsWeekend(DateTime date);

} // namespace DateTimeHelper

} // namespace Tovak
