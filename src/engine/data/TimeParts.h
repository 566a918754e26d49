#pragma once

#include "engine/data/TimeSpan.h"

namespace Engine {

// The numbers behind the letters of a date or time pattern.
struct TimeParts {
    std::optional<int> Year;
    std::optional<int> Month;
    int Day = 0;
    TimeSpan TimeOfDay;

    std::string ToText(std::string_view pattern) const;

    // "HH:mm:ss", with the fraction of the second when there is one.
    std::string ClockText() const;

private:
    std::optional<std::string> PartText(char letter, std::size_t width) const;
};

} // namespace Engine
