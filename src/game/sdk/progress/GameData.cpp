/*
 * Keeps a saved set of game states and tells the listeners of a state when it is added.
 * SetGameStateIfNotActive stores the state before it notifies, so listeners run when the payload
 * already holds it; SetGameStateSilent only stores.
 */
#include "game/sdk/progress/GameData.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/config/GameConfig.h"

namespace Tovak {

REGISTER_CLASS(GameData);

void GameData::Payload::Describe(Fields& fields) {
    fields("GameStates", GameStates);
}

void GameData::Describe(Fields& fields) {
    fields("m_GameConfig", m_GameConfig);
}

void GameData::Init() {
    if (m_GameConfig)
        m_GameConfig->Init();
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
}

void GameData::SetGameStateIfNotActive(GameStates state) {
    if (IsGameStateActive(state))
        return;
    SetGameStateSilent(state);
    // The loop runs over a separate vector, so that listeners can be added or removed during the
    // calls.
    for (const Ref<IGameStateUpdateListener>& listener : m_GameStateUpdateListeners[state].ToVector()) {
        // Caught for each listener, so that one that throws does not keep the rest from being
        // told.
        try {
            if (listener)
                listener->OnGameStateUpdate(state);
        } catch (const std::exception& error) {
            Log::Error("Error calling listener - {}", error.what());
        }
    }
}

void GameData::SetGameStateSilent(GameStates state) {
    // Add reports whether the state was new, so a repeated one causes no write.
    if (m_Payload.GameStates.Add(state))
        TovakSDK::DB->SetPayload(DBKey(), m_Payload);
}

void GameData::AddGameStateUpdateListener(GameStates state, Ref<IGameStateUpdateListener> listener) {
    m_GameStateUpdateListeners[state].Add(listener);
}

void GameData::RemoveGameStateUpdateListener(GameStates state, Ref<IGameStateUpdateListener> listener) {
    m_GameStateUpdateListeners[state].Remove(listener);
}

} // namespace Tovak
