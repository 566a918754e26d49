#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace Testing {

// The ways in which a file can reach the game damaged: by a disk, a kill, a hand-editor or a cheat.
enum class Damage {
    CutShort,      // the text stops anywhere
    WrongType,     // a value of another kind: a text for a number, a list for a map, null
    Huge,          // the largest numbers, a very long text, a very long list
    Negative,      // a number below zero, down to the lowest there is
    NonFinite,     // an infinity or not-a-number, as numbers too large to hold or as words that JSON lacks
    UnknownName,   // a text or a key that no enum knows
    EraOutOfRange, // an era or level of 0, 7 or worse, in a number or a key
    DeepNesting,   // a value wrapped in many lists
};
inline constexpr int k_DamageKinds = 8;

std::string_view NameOf(Damage damage);

// How many cases a test of damage tries: `shortRun`, or ORVALIA_MUTANTS when it is set, for the long form.
int MutantCount(int shortRun);

struct Mutant {
    Damage Kind;
    std::string Text;
    // Where and how the file was changed, for the message of a test that fails on it.
    std::string What;
};

// Damages JSON files. The same seed and the same file always give the same mutants, on every machine.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_Random(seed) {}

    // A text that is no JSON still gets cut short; the other kinds need a whole value to change.
    Mutant Mutate(std::string_view json, Damage damage);

    // Of a kind chosen by the seed.
    Mutant MutateAny(std::string_view json) { return Mutate(json, static_cast<Damage>(Below(k_DamageKinds))); }

    // A number from 0 to `count` - 1.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : m_Random() % count; }

private:
    std::mt19937_64 m_Random;
};

} // namespace Testing
