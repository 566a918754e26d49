#pragma once

#include "platform/Value.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Engine {

// The numbers that a field of a save record can hold: what the game itself can write there. Non-finite and subnormal
// numbers never are, since no reckoning of the game makes them.
//
//     fields("CurrentLevelNumber", CurrentLevelNumber, Between(1, 6).OrNearest());
//     fields("CurrencyToCountDict", CurrencyToCountDict, AtLeast(0));   // every amount of the map
//     fields("CurrentLevel", CurrentLevel, AtLeast(0).Growing());      // never below an older copy's
struct NumberRange {
    double Lowest = std::numeric_limits<double>::lowest();
    double Highest = std::numeric_limits<double>::max();
    // A number outside takes the nearest bound rather than what the field held, unless a backup has a sound one.
    bool TakesNearest = false;
    // The number never falls between two commits, so one below what an older copy of the save holds was damaged.
    bool IsGrowing = false;

    constexpr NumberRange AtMost(double highest) const {
        NumberRange range = *this;
        range.Highest = highest;
        return range;
    }
    constexpr NumberRange OrNearest() const {
        NumberRange range = *this;
        range.TakesNearest = true;
        return range;
    }
    constexpr NumberRange Growing() const {
        NumberRange range = *this;
        range.IsGrowing = true;
        return range;
    }

    bool Admit(double number) const {
        return std::isfinite(number) && std::fpclassify(number) != FP_SUBNORMAL && number >= Lowest &&
               number <= Highest;
    }
    // Only for a finite number that Admit refuses.
    double Nearest(double number) const { return std::clamp(number, Lowest, Highest); }
    std::string Describe() const;
};

constexpr NumberRange AtLeast(double lowest) {
    return NumberRange{.Lowest = lowest};
}
constexpr NumberRange Between(double lowest, double highest) {
    return NumberRange{.Lowest = lowest, .Highest = highest};
}

// What reading one save record refused. Each part of it, a field, an entry of a map or an item of a list, is read on
// its own: a part that cannot be used is noted here with its place in the record, and the rest of the record is kept.
class SaveFaults {
public:
    // A part that is there and cannot be used is refused. A part that the game always writes and that the record
    // lacks is missing, a map key that another spelling of the same key stands beside is an alias, and a number that
    // never falls and stands below what an older copy holds has fallen.
    enum class Kind { Refused, Missing, Alias, Fallen };

    struct Fault {
        std::string Where; // "CurrencyToCountDict/Jewel"
        std::string Problem;
        Kind Is = Kind::Refused;
    };

    // A second reading, over a sound copy of the same record: a refused part keeps what that copy gave it, and a
    // number out of range never takes the nearest bound. When that copy is older than the one read, a number that
    // never falls and stands below the older copy's is noted as fallen, and keeps the older copy's.
    explicit SaveFaults(bool isOverSoundCopy = false, bool isOverOlderCopy = false)
        : m_IsOverSoundCopy(isOverSoundCopy || isOverOlderCopy), m_IsOverOlderCopy(isOverOlderCopy) {}

    // Runs `read` with `part` added to the place; a DataError that it throws is noted and gives false.
    bool Try(std::string_view part, const std::function<void()>& read);
    void Note(std::string_view part, std::string problem, Kind kind = Kind::Refused);

    bool IsOverSoundCopy() const { return m_IsOverSoundCopy; }
    bool IsOverOlderCopy() const { return m_IsOverOlderCopy; }
    bool IsEmpty() const { return m_Found.empty(); }
    // The value was no record at all.
    bool IsWhole() const {
        return std::ranges::any_of(m_Found, [](const Fault& fault) { return fault.Where.empty(); });
    }
    // Only parts that the record lacks or that stand twice, and nothing that is there and cannot be used.
    bool IsOnlyMissing() const {
        return std::ranges::none_of(m_Found, [](const Fault& fault) { return fault.Is == Kind::Refused; });
    }
    const std::vector<Fault>& Found() const { return m_Found; }

private:
    std::string PlaceOf(std::string_view part) const;

    bool m_IsOverSoundCopy;
    bool m_IsOverOlderCopy;
    std::vector<std::string> m_Place;
    std::vector<Fault> m_Found;
};

} // namespace Engine
