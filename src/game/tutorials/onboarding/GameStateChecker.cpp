/*
 * Watches one game state and passes it on as a met condition after a delay, by the same path
 * whether the state was already active or is reached later.
 */
#include "game/tutorials/onboarding/GameStateChecker.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"

namespace Tovak {

namespace {

constexpr float k_ReportDelay = 2;

} // namespace

void GameStateCheckerConfig::Describe(Fields& fields) {
    fields("GameState", GameState);
}

void GameStateChecker::Initialize(const IOnboardingConditionCheckerConfig& config) {
    // The cast is to a reference, so a config of another type throws std::bad_cast.
    m_TrackingGameState = dynamic_cast<const GameStateCheckerConfig&>(config).GameState;
}

void GameStateChecker::Enter(Action onConditionMet) {
    m_OnConditionMet = std::move(onConditionMet);
    if (TovakSDK::GameData->IsGameStateActive(m_TrackingGameState))
        OnGameStateUpdate(m_TrackingGameState);
    else
        TovakSDK::GameData->AddGameStateUpdateListener(m_TrackingGameState, this);
}

void GameStateChecker::Exit() {
    // This also runs after an Enter that found the state active and added no listener.
    TovakSDK::GameData->RemoveGameStateUpdateListener(m_TrackingGameState, this);
}

void GameStateChecker::OnGameStateUpdate(GameStates) {
    Helper::ExecuteAfter(k_ReportDelay, {this, &GameStateChecker::MarkConditionMet});
}

} // namespace Tovak
