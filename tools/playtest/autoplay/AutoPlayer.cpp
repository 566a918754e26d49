#include "playtest/autoplay/AutoPlayer.h"

namespace Playtest {

namespace {

// Between two rounds of the habits.
constexpr double k_RestSeconds = 0.5;

} // namespace

bool AutoPlayer::PlayUntil(const std::function<bool()>& test, double limitSeconds) {
    for (double played = 0; !test();) {
        if (played >= limitSeconds)
            return false;
        const int era = LoadedEra();
        const double start = m_Player.Game().SecondsPlayed();
        if (era == 0)
            m_Player.Game().Step();
        else
            TakeTurn();
        const double seconds = m_Player.Game().SecondsPlayed() - start;
        Record(era, seconds);
        played += seconds;
    }
    return true;
}

void AutoPlayer::Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
}

void AutoPlayer::TakeTurn() {
    if (std::ranges::any_of(Reflexes(), [this](Habit reflex) { return reflex(m_Player); }))
        return;
    if (m_NextHabit < m_Habits.size()) {
        m_Habits[m_NextHabit++](m_Player);
    } else {
        m_NextHabit = 0;
        m_Player.Game().Wait(k_RestSeconds);
    }
}

void AutoPlayer::Record(int era, double seconds) {
    if (era == 0)
        return;
    m_SecondsByEra[era] += seconds;
    const bool wasRewarded = std::exchange(m_RewardCount, m_Player.RewardCount()) != m_Player.RewardCount();
    m_Lull = wasRewarded ? 0 : m_Lull + seconds;
    m_LongestLull = std::max(m_LongestLull, m_Lull);
}

} // namespace Playtest
