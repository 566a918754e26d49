#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/IManager.h"
#include "game/town/railway/StationUnlockConfigSO.h"

#include <any>

namespace Tovak {

class IBUpgradeManager;
class RailwayLineStation;
class StationManager;
enum class IBUpgrade;

// Opens railway lines and their substations as the customers upgrade rises. It saves nothing itself: when the town
// starts, it opens whatever was paid for and had not been shown before the game ended.
class StationUnlockManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override {}

    // Plays the unlocks of the values that the player has earned since it last ran.
    void UpdateUnlockedStations();

    // Closes the panel. A hidden line grows first; then the substations open one after the other.
    void Unlock(const StationUnlockConfigSO::Config& stationData);

    // For developers: one entry of the table, without waits. Throws when there is none.
    void UpdateUnlockedStations(int level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStart(const std::any& data);
    void OnUpgraded(IBUpgrade upgrade, float value, double cost);

    std::vector<StationUnlockConfigSO::Config> TakeEarnedEntries();
    std::vector<StationUnlockConfigSO::Config> EntriesFor(int customersValue) const;
    Ref<RailwayLineStation> LineOf(const StationUnlockConfigSO::Config& stationData) const;

    Routine UnlockRailwayLineAndSubstations(Ref<RailwayLineStation> line, std::vector<int> substationIndexes);
    Routine UnlockSubstationsRoutine(Ref<RailwayLineStation> line, std::vector<int> substationIndexes);

    Ref<IBUpgradeManager> m_IBUpgradeManager;
    Ref<StationManager> m_StationManager;
    Ref<StationUnlockConfigSO> m_StationUnlockConfig;
    Ref<FinalBurstConfig> m_FinalBurstConfig;

    OrderedSet<int> m_TakenValues;
};

} // namespace Tovak
