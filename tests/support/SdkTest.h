#pragma once

#include "game/sdk/TovakSDK.h"
#include "support/TestWorld.h"

namespace Testing {

// A world with the game's own SDK object started, and no scene.
class SdkTest : public TestWorld {
protected:
    SdkTest() { StartSdk(); }

    void StartSdk() { Spawn("template: templates/sdk"); }

    // Quits in good order and starts again on the same save.
    void RestartSdk() {
        Restart();
        StartSdk();
    }
};

} // namespace Testing
