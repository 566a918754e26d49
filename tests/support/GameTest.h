#pragma once

#include "game/StartScene.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "support/TestWorld.h"

namespace Testing {

// True once an era's scene is awake and the loading panel has gone.
inline bool IsInTown() {
    return Tovak::GameManager::Instance() && !Tovak::TovakSDK::ScreenManager->IsSwitching();
}

// The real game, started as a player starts it. For taps, use PlayedGame.
class GameTest : public TestWorld {
protected:
    // Stays on the splash, so that a test can prepare the services or the save.
    GameTest() { Tovak::LoadStartScene({}); }

    void EnterTown() { ASSERT_TRUE(RunUntil(IsInTown, 10)) << "the town did not load"; }

    // Quits in good order, and starts again on the same save as far as the town.
    void RestartGame() {
        Restart();
        Tovak::LoadStartScene({});
        EnterTown();
    }
};

// The same, already in the town of a new install.
class TownTest : public GameTest {
protected:
    TownTest() { EnterTown(); }

    template <class T>
    static Engine::Ref<T> Manager() {
        return Tovak::GameManager::Instance()->GetManager<T>();
    }
};

} // namespace Testing
