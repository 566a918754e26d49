#include "playtest/Stranger.h"

#include "playtest/Look.h"

namespace Playtest {

using Platform::Value;

namespace {

constexpr double k_SecondsBetweenMoves = 0.7;
// A hold hint asks for a finger that stays down; this is how long a newcomer keeps it there.
constexpr double k_HoldSeconds = 1.5;
// The random numbers of the stranger are its own, apart from the monkey's and the game's.
constexpr std::uint64_t k_SeedMix = 0x5deece66dULL;

Vec2 PixelOf(const Value& place) {
    return {static_cast<float>(place.At("x").AsReal()), static_cast<float>(place.At("y").AsReal())};
}

std::optional<double> CoinsOf(const Value& look) {
    const Value* coins = look.At("wallet").Find("Coin");
    return coins ? std::optional(coins->AsReal()) : std::nullopt;
}

} // namespace

Stranger::Stranger(Driver& driver, std::vector<std::string> shunned)
    : m_Driver(driver), m_Shunned(std::move(shunned)), m_Random(driver.GetOptions().Seed * k_SeedMix + 1) {}

Stranger::Outcome Stranger::Play(double seconds) {
    Outcome outcome;
    const double end = Look(m_Driver).At("time").AsReal() + seconds;
    while (true) {
        const Value look = Look(m_Driver);
        const double now = look.At("time").AsReal();
        Note(look, outcome);
        if ((outcome.FirstCoins && outcome.Onboarded) || now >= end)
            return outcome;
        if (Move(look))
            ++outcome.HintsFollowed;
        else
            ++outcome.RandomTaps;
        m_Driver.Wait(std::max(0.0, now + k_SecondsBetweenMoves - Look(m_Driver).At("time").AsReal()));
    }
}

// The first coins are the first time the balance grows above what it was when the player began to play, which is when
// there was first something to tap; the onboarding has ended when `look` says so.
void Stranger::Note(const Value& look, Outcome& outcome) {
    const double now = look.At("time").AsReal();
    const std::optional<double> coins = CoinsOf(look);
    if (!m_StartingCoins && coins && !look.At("targets").Items().empty())
        m_StartingCoins = coins;
    if (coins && m_StartingCoins && *coins > *m_StartingCoins && !outcome.FirstCoins)
        outcome.FirstCoins = now;
    if (const Value& onboarded = look.At("onboarded"); onboarded.IsBool() && onboarded.AsBool() && !outcome.Onboarded)
        outcome.Onboarded = now;
}

bool Stranger::Move(const Value& look) {
    if (const Value& hint = look.At("hint"); !hint.IsNull()) {
        m_Driver.Hold(PixelOf(hint), hint.At("hold").AsBool() ? k_HoldSeconds : 0);
        return true;
    }
    if (const std::optional<Vec2> target = AnyTarget(look))
        m_Driver.Tap(*target);
    return false;
}

std::optional<Vec2> Stranger::AnyTarget(const Value& look) {
    std::vector<Vec2> choices;
    for (const Value& target : look.At("targets").Items())
        if (target.At("enabled").AsBool() &&
            std::ranges::find(m_Shunned, target.At("name").AsText()) == m_Shunned.end())
            choices.push_back(PixelOf(target));
    if (choices.empty())
        return std::nullopt;
    return choices.at(m_Random.Range(0, static_cast<int>(choices.size())));
}

} // namespace Playtest
