/*
 * Formats a date or time by consuming its pattern from the front, one escape, quoted stretch or
 * run of equal letters at a time. PartText turns a run into a number, and whatever it has no value
 * for is copied as it stands.
 */
#include "engine/data/TimeParts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

std::string TimeParts::ToText(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // Counts the pattern characters to consume: a backslash with its letter, or the two
        // quotes, to which the quoted length is added.
        std::size_t length = 2;
        if (letter == '\\') {
            text += pattern.substr(1, 1);
        } else if (letter == '\'' || letter == '"') {
            // Without a closing quote the rest of the pattern is taken, and the clamp below keeps
            // the removal within bounds.
            const std::string_view quoted = pattern.substr(1, pattern.find(letter, 1) - 1);
            text += quoted;
            length += quoted.size();
        } else {
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += PartText(letter, length).value_or(std::string(length, letter));
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string TimeParts::ClockText() const {
    return ToText(TimeOfDay.Ticks() % TimeSpan::k_TicksPerSecond == 0 ? "HH:mm:ss" : "HH:mm:ss.fffffff");
}

std::optional<std::string> TimeParts::PartText(char letter, std::size_t width) const {
    // The width is a minimum: 7 at width 2 gives "07", while 123 stays whole.
    const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
    const bool isOnCalendar = Year.has_value();
    switch (letter) {
    case 'y': return Year ? std::optional(padded(width <= 2 ? *Year % 100 : *Year)) : std::nullopt;
    case 'M': return Month ? std::optional(padded(*Month)) : std::nullopt;
    case 'd': return padded(Day);
    case 'H': return padded(TimeOfDay.Hours());
    // With a year this is a twelve-hour clock, where hour 0 gives 12 and 13 gives 1; without one
    // it is the plain hour.
    case 'h': return padded(isOnCalendar ? (TimeOfDay.Hours() + 11) % 12 + 1 : TimeOfDay.Hours());
    case 'm': return padded(TimeOfDay.Minutes());
    case 's': return padded(TimeOfDay.Seconds());
    // Digits are cut, not rounded: 2,500,000 ticks at width 2 give "25".
    case 'f': return fmt::format("{:07}", TimeOfDay.Ticks() % TimeSpan::k_TicksPerSecond).substr(0, width);
    default: return std::nullopt;
    }
}

} // namespace Engine
