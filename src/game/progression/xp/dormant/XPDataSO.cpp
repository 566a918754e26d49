/*
 * Turns total experience into a level and a remainder by walking the ladder in its listed order.
 */
#include "game/progression/xp/dormant/XPDataSO.h"

#include "engine/content/Fields.h"
#include "game/progression/xp/dormant/XPLevelUpReward.h"

namespace Tovak {

REGISTER_CLASS(XPDataSO);

void XPLevelConfig::Describe(Fields& fields) {
    fields("XPNeededForNextLevel", XPNeededForNextLevel);
    fields("Rewards", Rewards);
}

void XPDataSO::Describe(Fields& fields) {
    fields("LevelsToConfigDict", LevelsToConfigDict);
}

int XPDataSO::GetLevelForExp(int totalExp) const {
    // Summed in 64 bits, so a long ladder cannot overflow an int.
    std::int64_t needed = 0;
    for (const auto& [level, config] : LevelsToConfigDict) {
        needed += config.XPNeededForNextLevel;
        // With needs of 10 and 20, a total of 10 already gives level 2, and 15 gives level 2 with
        // remainder 5.
        if (needed > totalExp)
            return level;
    }
    return LevelsToConfigDict.Count();
}

int XPDataSO::GetRemainderExpForLevel(int level, int totalExp) const {
    if (level == 1)
        return totalExp;
    for (const XPLevelConfig& config : LevelsToConfigDict.Values()) {
        if (totalExp < config.XPNeededForNextLevel)
            break;
        totalExp -= config.XPNeededForNextLevel;
    }
    return totalExp;
}

} // namespace Tovak
