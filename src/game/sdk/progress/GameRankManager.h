#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/economy/LinearGrowth.h"

namespace Tovak {

// A rank that the player earns with completed steps.
class GameRankManager : public Component, public ITovakManager {
public:
    struct RankData {
        int Rank = 0;
        int StepsCompleted = 0;
        int StepsNeededForRankUp = 0;

        bool operator==(const RankData&) const = default;
    };

    static constexpr std::string_view DBKey() { return "Key_GameRankManager"; }

    Signal<const RankData&> RankDataUpdated;

    void Describe(Fields& fields) override;
    void Init() override;

    RankData GetRankData() const;
    int GetStepsForLevelComplete(int rank) const;

    // Steps never raise the rank by themselves.
    void MarkStepComplete() { MarkMultipleStepsComplete(1); }
    void MarkMultipleStepsComplete(int steps);

    // Rises by one rank if the steps suffice, and carries the rest over.
    void DoLevelUp();

private:
    struct RankStepOverride {
        int Steps = 0;

        void Describe(Fields& fields);
    };

    struct GameRankConfig {
        LinearGrowth StepsGrowth;
        SerializedDictionary<int, RankStepOverride> RankStepOverrideDict;

        void Describe(Fields& fields);
    };

    struct Payload {
        int CurrentRank = 1;
        int TotalStepsCompleted = 0;

        void Describe(Fields& fields);
    };

    GameRankConfig m_GameRankConfig;
    Payload m_Payload;
};

} // namespace Tovak
