#pragma once

#include <cstdint>

namespace Platform {

// The only source of time. Ticks are 100 nanoseconds, counted from the start of 1 January of the year 1.
class Clock {
public:
    static constexpr std::int64_t k_TicksPerSecond = 10'000'000;
    static constexpr std::int64_t k_UnixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;

    // Seconds since the program started. Never steps backward, and runs on while the game is suspended.
    virtual double RealSeconds() const = 0;

    // The wall clock, which the player can set to anything.
    virtual std::int64_t UtcTicks() const = 0;
    virtual std::int64_t LocalTicks() const = 0;
};

// A clock that moves only when told to, for tests and scripted play. Its time zone is UTC.
class ManualClock : public Clock {
public:
    static constexpr std::int64_t k_DefaultStart =
        k_UnixEpochTicks + 1'893'488'400 * k_TicksPerSecond; // 2030-01-01 09:00

    explicit ManualClock(std::int64_t wallTicks = k_DefaultStart) : m_WallTicks(wallTicks) {}

    // A negative amount sets the wall clock back and leaves real time where it is.
    void Advance(double seconds) {
        m_RealSeconds += seconds > 0 ? seconds : 0;
        m_WallTicks += static_cast<std::int64_t>(seconds * k_TicksPerSecond + (seconds < 0 ? -0.5 : 0.5));
    }

    double RealSeconds() const override { return m_RealSeconds; }
    std::int64_t UtcTicks() const override { return m_WallTicks; }
    std::int64_t LocalTicks() const override { return m_WallTicks; }

private:
    double m_RealSeconds = 0;
    std::int64_t m_WallTicks;
};

} // namespace Platform
