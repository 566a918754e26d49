#pragma once

#include "game/sdk/progress/GameData.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

using LevelToGameStateUnlockDict = SerializedDictionary<int, GameStates>;

// Makes its object available at a milestone, which each era names for itself.
class GameStateBasedFeatureEnabler : public Component, public IGameStateUpdateListener {
public:
    // Not raised for a milestone that was reached before Initialize.
    Signal<> OnFeatureUnlocked;

    void Describe(Fields& fields) override;

    // Content can wire this. It throws in an era that the table lacks.
    void Initialize();
    bool IsAvailable() const { return m_IsAvailable; }

    void OnGameStateUpdate(GameStates state) override;

private:
    void SetAvailable(bool isAvailable);

    LevelToGameStateUnlockDict m_AvailabilityDict;
    bool m_DrivesVisibility = true;

    GameStates m_GameStateForAvailability = GameStates::NONE;
    bool m_IsAvailable = false;
};

} // namespace Tovak
