#pragma once

#include "game/Game.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class XPLevelUpReward;

struct XPLevelConfig {
    int XPNeededForNextLevel = 0;
    std::vector<Ref<XPLevelUpReward>> Rewards;

    void Describe(Fields& fields);
};

// A ladder of player levels, in the order in which content lists them.
class XPDataSO : public Asset {
public:
    SerializedDictionary<int, XPLevelConfig> LevelsToConfigDict;

    void Describe(Fields& fields) override;

    // These throw for a level that the ladder lacks.
    const XPLevelConfig& GetEntryForLevel(int level) const { return LevelsToConfigDict.At(level); }
    int GetExpNeededForLevel(int level) const { return GetEntryForLevel(level).XPNeededForNextLevel; }

    // The level that so much experience reaches, and what is left over toward the next.
    int GetLevelForExp(int totalExp) const;
    int GetRemainderExpForLevel(int level, int totalExp) const;
};

} // namespace Tovak
