#include "playtest/Stranger.h"

#include "playtest/Look.h"

#include <cmath>
#include <numbers>

namespace Playtest {

using Platform::Value;

namespace {

constexpr double k_SecondsBetweenMoves = 0.7;
// A hold hint asks for a finger that stays down; this is how long a newcomer keeps it there.
constexpr double k_HoldSeconds = 1.5;
// The random numbers of the stranger are its own, apart from the monkey's and the game's.
constexpr std::uint64_t k_SeedMix = 0x5deece66dULL;

// How often, in a thousand moves, a newcomer does each thing besides tapping. A drag or a pinch comes about once a
// minute, and about one newcomer in four starts the game again during the onboarding.
constexpr int k_DragsPerThousand = 20;
constexpr int k_PinchesPerThousand = 6;
constexpr int k_AbsencesPerThousand = 3;
constexpr int k_RestartsPerThousand = 2;
// Of the random taps, the share that closes an open panel, where there is a close button.
constexpr int k_ClosesPerHundred = 30;
// Away for a minute to a day.
constexpr double k_ShortestAbsence = 60;
constexpr double k_LongestAbsence = 86400;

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

// Its clock is the time played, which a restart does not set back.
Stranger::Outcome Stranger::Play(double seconds) {
    Outcome outcome;
    const double end = m_Driver.SecondsPlayed() + seconds;
    while (true) {
        const Value look = Look(m_Driver);
        const double now = m_Driver.SecondsPlayed();
        Note(look, outcome);
        if ((outcome.FirstCoins && outcome.Onboarded) || now >= end)
            return outcome;
        if (LookAround(look))
            ++outcome.Asides;
        else if (Move(look))
            ++outcome.HintsFollowed;
        else
            ++outcome.RandomTaps;
        m_Driver.Wait(std::max(0.0, now + k_SecondsBetweenMoves - m_Driver.SecondsPlayed()));
    }
}

// The first coins are the first time the balance grows above what it was when the player began to play, which is when
// there was first something to tap; the onboarding has ended when `look` says so.
void Stranger::Note(const Value& look, Outcome& outcome) {
    const double now = m_Driver.SecondsPlayed();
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
    if (const std::optional<Vec2> close = CloseButton(look); close && m_Random.Range(0, 100) < k_ClosesPerHundred)
        m_Driver.Tap(*close);
    else if (const std::optional<Vec2> target = AnyTarget(look))
        m_Driver.Tap(*target);
    return false;
}

// A drag or a pinch begins in the middle of the screen, where the town mostly is.
bool Stranger::LookAround(const Value&) {
    int roll = m_Random.Range(0, 1000);
    if ((roll -= k_DragsPerThousand) < 0) {
        const Vec2 from = AnyPixelOfTheMiddle();
        const auto [width, height] = m_Driver.GetOptions().Size;
        const float reach = m_Random.Range(0.1f, 0.6f) * static_cast<float>(std::min(width, height));
        const float angle = m_Random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        m_Driver.Drag(from, from + reach * Vec2(std::cos(angle), std::sin(angle)));
    } else if ((roll -= k_PinchesPerThousand) < 0) {
        m_Driver.Pinch(std::exp2(m_Random.Range(-1.0f, 1.0f)));
    } else if ((roll -= k_AbsencesPerThousand) < 0) {
        m_Driver.Away(std::exp(m_Random.Range(std::log(k_ShortestAbsence), std::log(k_LongestAbsence))));
    } else if ((roll -= k_RestartsPerThousand) < 0) {
        m_Driver.Restart();
    } else {
        return false;
    }
    return true;
}

Vec2 Stranger::AnyPixelOfTheMiddle() {
    const auto [width, height] = m_Driver.GetOptions().Size;
    return {m_Random.Range(0.25f, 0.75f) * static_cast<float>(width),
            m_Random.Range(0.3f, 0.7f) * static_cast<float>(height)};
}

std::optional<Vec2> Stranger::CloseButton(const Value& look) {
    for (const Value& target : look.At("targets").Items())
        if (target.At("enabled").AsBool() && target.At("name").AsText() == "Close")
            return PixelOf(target);
    return std::nullopt;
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
