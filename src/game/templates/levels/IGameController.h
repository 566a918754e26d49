#pragma once

#include "game/Game.h"

namespace Tovak {

class GameConfig;
class LevelListSO;

// Runs a game that is a row of levels. The one in charge puts itself into TovakSDK::Controller.
class IGameController {
public:
    virtual ~IGameController() = default;

    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int levelNumber) = 0;
    virtual int CurrencyCollectedInLevel() const = 0;
    virtual void SetCurrencyCollectedInLevel(int amount) = 0;

    virtual void CompleteLevel(bool success, int currencyCollected, Action callback) = 0;

    virtual Ref<Tovak::GameConfig> GameConfig() const = 0;
    virtual Ref<LevelListSO> GetLevelListSO() const = 0;
};

} // namespace Tovak
