#pragma once

#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace Playtest {

// Plays by taps and drags alone. It goes through its habits in turn, and before each lets itself be interrupted by
// whatever the game is showing it. Without habits it does only what it is shown.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver, std::span<const Habit> habits = AllHabits())
        : m_Player(driver), m_Habits(habits) {}

    // The test is asked between habits, so both may run a few seconds over. False when the time ran out.
    bool PlayUntil(const std::function<bool()>& test, double limitSeconds);
    void Play(double seconds);

    // In game time: how long it has played in each era, and the longest it went without buying or claiming anything.
    const std::map<int, double>& SecondsByEra() const { return m_SecondsByEra; }
    double LongestLull() const { return m_LongestLull; }

private:
    void TakeTurn();
    void Record(int era, double seconds);

    Player m_Player;
    std::span<const Habit> m_Habits;
    std::size_t m_NextHabit = 0;

    std::map<int, double> m_SecondsByEra;
    int m_RewardCount = 0;
    double m_Lull = 0;
    double m_LongestLull = 0;
};

} // namespace Playtest
