/*
 * Counts completed steps towards the next rank and keeps both numbers in one record. Adding steps
 * and ranking up are separate calls: the first only adds, and DoLevelUp spends the steps. Both end
 * by sending RankDataUpdated with a fresh RankData, whose need is worked out from the config and
 * is not saved.
 */
#include "game/sdk/progress/GameRankManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(GameRankManager);

void GameRankManager::RankStepOverride::Describe(Fields& fields) {
    fields.Required("Steps", Steps);
}

void GameRankManager::GameRankConfig::Describe(Fields& fields) {
    fields.Required("StepsGrowth", StepsGrowth);
    fields("RankStepOverrideDict", RankStepOverrideDict);
}

void GameRankManager::Payload::Describe(Fields& fields) {
    fields("CurrentRank", CurrentRank);
    fields("TotalStepsCompleted", TotalStepsCompleted);
}

void GameRankManager::Describe(Fields& fields) {
    fields.Required("m_GameRankConfig", m_GameRankConfig);
}

void GameRankManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
}

GameRankManager::RankData GameRankManager::GetRankData() const {
    return {m_Payload.CurrentRank, m_Payload.TotalStepsCompleted, GetStepsForLevelComplete(m_Payload.CurrentRank)};
}

int GameRankManager::GetStepsForLevelComplete(int rank) const {
    // An entry for exactly this rank replaces the growth curve for that rank alone.
    const RankStepOverride* exception = m_GameRankConfig.RankStepOverrideDict.Find(rank);
    return exception ? exception->Steps : ToInt(m_GameRankConfig.StepsGrowth.GetStatAtLevel(rank));
}

void GameRankManager::MarkMultipleStepsComplete(int steps) {
    m_Payload.TotalStepsCompleted += steps;
    TovakSDK::DB->SetPayload(DBKey(), m_Payload);
    RankDataUpdated(GetRankData());
}

void GameRankManager::DoLevelUp() {
    // Read before the rank rises, because the price of the old rank is the one to subtract. With
    // 25 steps and a need of 10, one call leaves 15 steps, and another rank takes another call.
    const int needed = GetStepsForLevelComplete(m_Payload.CurrentRank);
    if (m_Payload.TotalStepsCompleted >= needed) {
        ++m_Payload.CurrentRank;
        m_Payload.TotalStepsCompleted -= needed;
        TovakSDK::DB->SetPayload(DBKey(), m_Payload);
    }
    RankDataUpdated(GetRankData());
}

} // namespace Tovak
