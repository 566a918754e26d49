#pragma once

#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace Playtest {

// What the player had reached in one era when it last played there: the highest counts it saw, so that the wipe at
// travel does not undo them.
struct EraRecord {
    int MissionsClaimed = 0;
    int Missions = 0;
    std::vector<std::string> MissionsLeft;
    int GatesPassed = 0;
    int Gates = 0;
    bool IsTravelMet = false;
    bool IsMaxed = false;
    // In game time: the longest the player went without buying or claiming anything in the era, and how far into the
    // era that lull ended (or had come when play stopped).
    double LongestLull = 0;
    double LongestLullEnd = 0;
};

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
    const std::map<int, EraRecord>& Eras() const { return m_Eras; }

private:
    void TakeTurn();
    void Record(int era, double seconds);
    void Observe(int era, bool wasRewarded);

    Player m_Player;
    std::span<const Habit> m_Habits;
    std::size_t m_NextHabit = 0;

    std::map<int, double> m_SecondsByEra;
    int m_RewardCount = 0;
    double m_Lull = 0;
    double m_LongestLull = 0;

    std::map<int, EraRecord> m_Eras;
    int m_LastEra = 0;
    double m_EraLull = 0;
};

} // namespace Playtest
