/*
 * Runs the automatic player turn by turn and keeps score of how far it got. PlayUntil is the loop:
 * each pass takes a turn, or a single game step while no town is loaded, then hands the elapsed
 * game time to Record. Record keeps the lulls and calls Observe, which updates the record of that
 * era. Progress is measured by the player's reward count, so a habit that does not note its reward
 * counts as idle time.
 */
#include "playtest/autoplay/AutoPlayer.h"

#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/eras/TravelRule.h"
#include "game/progression/missions/IMission.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/service/TownTrainSystem.h"

namespace Playtest {

namespace {

// Between two rounds of the habits.
constexpr double k_RestSeconds = 0.5;

// The steps of a property's gate list: the upgrade levels that a higher card level than the one before must pass.
std::vector<int> GatedLevels(const Tovak::UpgradeCardLevelGateData& gate) {
    // For card levels {0, 0, 2, 2, 3} the running maximum rises at indexes 2 and 4, which gives
    // the upgrade levels {3, 5}.
    std::vector<int> levels;
    int required = 0;
    for (std::size_t index = 0; index < gate.Levels.size(); ++index)
        if (gate.Levels[index] > std::exchange(required, std::max(required, gate.Levels[index])))
            levels.push_back(static_cast<int>(index) + 1);
    return levels;
}

} // namespace

bool AutoPlayer::PlayUntil(const std::function<bool()>& test, double limitSeconds) {
    for (double played = 0; !test();) {
        if (played >= limitSeconds)
            return false;
        // Read before the turn, so a turn that ends in travel is still booked to the era it began
        // in.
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
    // The first reflex that acts ends the turn. m_NextHabit stays put, so the interrupted habit
    // gets its chance on a later turn.
    if (std::ranges::any_of(Reflexes(), [this](Habit reflex) { return reflex(m_Player); }))
        return;
    if (m_NextHabit < m_Habits.size()) {
        m_Habits[m_NextHabit++](m_Player);
    } else {
        // After the last habit, one turn goes to resting and the round starts over. With no
        // habits, each turn without a reflex rests here.
        m_NextHabit = 0;
        m_Player.Game().Wait(k_RestSeconds);
    }
}

void AutoPlayer::Record(int era, double seconds) {
    if (era == 0)
        return;
    m_SecondsByEra[era] += seconds;
    // The exchange stores the new count and returns the old one, so several rewards within one
    // turn count as a single interruption of the lull.
    const bool wasRewarded = std::exchange(m_RewardCount, m_Player.RewardCount()) != m_Player.RewardCount();
    m_Lull = wasRewarded ? 0 : m_Lull + seconds;
    m_LongestLull = std::max(m_LongestLull, m_Lull);
    m_EraLull = wasRewarded || std::exchange(m_LastEra, era) != era ? 0 : m_EraLull + seconds;
    Observe(era, wasRewarded);
}

// Upgrading past a gated level passes the gate.
void AutoPlayer::Observe(int era, bool wasRewarded) {
    using namespace Tovak;
    EraRecord& record = m_Eras[era];
    // While a record lull goes on, its end moves along with it: one that runs from 100 s to 140 s
    // into the era ends up as 40 and 140.
    if (!wasRewarded && m_EraLull >= record.LongestLull) {
        record.LongestLull = m_EraLull;
        record.LongestLullEnd = m_SecondsByEra[era];
    }

    if (const Ref<MissionDataSO> missions =
            TovakSDK::Missions ? TovakSDK::Missions->GetLevelToMissionDataSODict().GetOr(era) : nullptr) {
        record.Missions = static_cast<int>(missions->MissionConfigs.size());
        // A count that has dropped leaves the record alone, while an equal one still refreshes the
        // list of missions left.
        if (const int claimed = TovakSDK::Missions->GetCompletedMissionsCount(); claimed >= record.MissionsClaimed) {
            record.MissionsClaimed = claimed;
            record.MissionsLeft.clear();
            for (const Ref<IMission>& mission : TovakSDK::Missions->ActiveMissions())
                record.MissionsLeft.push_back(mission->UniqueId());
        }
    }

    int gates = 0;
    int passed = 0;
    for (const Ref<ZoneUpgradeHandler>& handler : m_Player.Known<ZoneUpgradeHandler>()) {
        if (!handler->ZoneSO())
            continue;
        for (const auto& [property, gate] : handler->ZoneSO()->UpgradeCardLevelGates)
            for (const int level : GatedLevels(gate)) {
                ++gates;
                // Strictly above: a gate at level 3 counts as passed from level 4 on.
                passed += handler->CurrentLevel(property) > level ? 1 : 0;
            }
    }
    record.Gates = gates;
    record.GatesPassed = std::max(record.GatesPassed, passed);

    if (const Ref<TownTrainSystem> town = TownTrainSystem::Current(); town && TovakSDK::SagaMap) {
        // Once true, the flag stays true for the era, even if the town is later reset.
        record.IsMaxed = record.IsMaxed || town->AreAllZonesMaxed();
        record.IsTravelMet =
            record.IsTravelMet || TravelRule::For(TovakSDK::SagaMap->GetCurrentEraIndex(), *town).IsMet;
    }
}

} // namespace Playtest
