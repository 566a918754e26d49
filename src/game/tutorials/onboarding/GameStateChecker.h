#pragma once

#include "game/sdk/progress/GameData.h"

namespace Tovak {

struct IOnboardingConditionCheckerConfig {
    virtual ~IOnboardingConditionCheckerConfig() = default;
};

// A condition that reports by itself, between Enter and Exit.
class IOnboardingConditionChecker : public Tracked {
public:
    virtual void Initialize(const IOnboardingConditionCheckerConfig& config) = 0;
    virtual void Enter(Action onConditionMet) = 0;
    virtual void Exit() = 0;
};

struct GameStateCheckerConfig : IOnboardingConditionCheckerConfig {
    GameStates GameState = GameStates::NONE;

    void Describe(Fields& fields);
};

// Reports a milestone two seconds after it is reached, or after Enter if it had been reached before.
class GameStateChecker : public IOnboardingConditionChecker, public IGameStateUpdateListener {
public:
    void Initialize(const IOnboardingConditionCheckerConfig& config) override;
    void Enter(Action onConditionMet) override;
    void Exit() override;

    void OnGameStateUpdate(GameStates state) override;

    // Reports at once.
    void MarkConditionMet() { m_OnConditionMet(); }

private:
    GameStates m_TrackingGameState = GameStates::NONE;
    Action m_OnConditionMet;
};

} // namespace Tovak
