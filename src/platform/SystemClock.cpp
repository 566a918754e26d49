/*
 * Reads the machine's clocks as ticks: real time is a difference of boot clock readings, and local
 * time is UTC moved by the zone's offset at that moment.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace Platform {

namespace {

std::int64_t ReadTicks(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    // A tick is 100 ns, so half a second adds 500,000,000 / 100 = 5,000,000.
    return now.tv_sec * Clock::k_TicksPerSecond + now.tv_nsec / 100;
}

} // namespace

// Unlike the monotonic clock, the boot clock runs on while the machine sleeps.
SystemClock::SystemClock() : m_StartTicks(ReadTicks(CLOCK_BOOTTIME)) {}

double SystemClock::RealSeconds() const {
    return static_cast<double>(ReadTicks(CLOCK_BOOTTIME) - m_StartTicks) / k_TicksPerSecond;
}

std::int64_t SystemClock::UtcTicks() const {
    return k_UnixEpochTicks + ReadTicks(CLOCK_REALTIME);
}

std::int64_t SystemClock::LocalTicks() const {
    const std::int64_t utc = UtcTicks();
    const std::time_t seconds = (utc - k_UnixEpochTicks) / k_TicksPerSecond;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included: two hours ahead adds 7200
    // seconds of ticks.
    return utc + local.tm_gmtoff * k_TicksPerSecond;
}

} // namespace Platform
