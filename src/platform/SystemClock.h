#pragma once

#include "platform/Clock.h"

namespace Platform {

// The machine's own clocks and time zone. Real time counts from this object's making.
class SystemClock : public Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    std::int64_t UtcTicks() const override;
    std::int64_t LocalTicks() const override;

private:
    std::int64_t m_StartTicks;
};

} // namespace Platform
