/*
 * Collects faults met while reading, each with the path of the nested Try calls around it, so that
 * reading can go on after a DataError.
 */
#include "engine/content/SaveFaults.h"

#include <fmt/format.h>

namespace Engine {

std::string NumberRange::Describe() const {
    constexpr double k_Lowest = std::numeric_limits<double>::lowest();
    constexpr double k_Highest = std::numeric_limits<double>::max();
    if (Highest == k_Highest)
        return Lowest == k_Lowest ? "a finite number" : fmt::format("a finite number of at least {}", Lowest);
    if (Lowest == k_Lowest)
        return fmt::format("a finite number of at most {}", Highest);
    return fmt::format("a number from {} to {}", Lowest, Highest);
}

bool SaveFaults::Try(std::string_view part, const std::function<void()>& read) {
    m_Place.emplace_back(part);
    try {
        read();
    } catch (const Platform::DataError& error) {
        // Popped before Note, which adds the part itself; otherwise it would appear twice in the
        // place.
        m_Place.pop_back();
        Note(part, error.what());
        return false;
    }
    m_Place.pop_back();
    return true;
}

void SaveFaults::Note(std::string_view part, std::string problem, Kind kind) {
    m_Found.push_back({PlaceOf(part), std::move(problem), kind});
}

std::string SaveFaults::PlaceOf(std::string_view part) const {
    std::string place;
    // Unnamed parts add no slash: "player", "" and then "hp" give "player/hp".
    for (const std::string& outer : m_Place)
        if (!outer.empty())
            place += outer + "/";
    return place + std::string(part);
}

} // namespace Engine
