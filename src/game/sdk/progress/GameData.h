#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/ITovakManager.h"

#include <map>

namespace Tovak {

class GameConfig;

// Things that happen once in an era. The values are in save files and never change.
NAMED_ENUM(GameStates, FirstRailLineStationBuilt = 1, FirstMilestoneAchievedOnZone1, FirstTrainStationBuilt,
           HasCollectedFromWheatStation, FirstCustomerPickedUp, FirstFailedCustomerPickup, UnlockedMedicalLine,
           OnResourceZoneUnlocked, FirstGoodsTrainStationBuilt, FirstMiningJobStarted, FirstResourceOrderReceived,
           FirstCharcoalProduced, FirstSagaMapCollected, FirstIncomeCollected, SecondIncomeCollected, FreeCashAvailable,
           FreeProfitBoostClaimed, ExitReachedOnZone5, FirstZoneAutomated, SecondaryUpgradesUIUnlocked = 500,
           FirstChestGiven = 502, NONE = 10000, NONE_REALLY = 10001);

class IGameStateUpdateListener {
public:
    virtual ~IGameStateUpdateListener() = default;

    virtual void OnGameStateUpdate(GameStates state) = 0;
};

// The milestones reached in this era.
class GameData : public Component, public ITovakManager {
public:
    static constexpr std::string_view DBKey() { return "GameData_Payload"; }

    void Describe(Fields& fields) override;
    void Init() override;

    // Empty in a game that generates no levels.
    Ref<Tovak::GameConfig> GameConfig() const { return m_GameConfig; }

    bool IsGameStateActive(GameStates state) const { return m_Payload.GameStates.Contains(state); }

    // Both save a milestone that is new, and the first then tells its listeners.
    void SetGameStateIfNotActive(GameStates state);
    void SetGameStateSilent(GameStates state);

    void AddGameStateUpdateListener(GameStates state, Ref<IGameStateUpdateListener> listener);
    void RemoveGameStateUpdateListener(GameStates state, Ref<IGameStateUpdateListener> listener);

    // For era travel, which has deleted the record already.
    void ClearGameStates() { m_Payload = {}; }

private:
    struct Payload {
        OrderedSet<Tovak::GameStates> GameStates;

        void Describe(Fields& fields);
    };

    Ref<Tovak::GameConfig> m_GameConfig;
    Payload m_Payload;
    std::map<GameStates, OrderedSet<Ref<IGameStateUpdateListener>>> m_GameStateUpdateListeners;
};

} // namespace Tovak
