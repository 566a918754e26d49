#pragma once

#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// The splash gate. It waits for the ads, the store and the cloud, but not for long; then it locks the experiments and
// switches to the scene of the player's era.
class TovakPostSDKLoader : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    Routine WaitForServices();
    void MoveAhead();
    static void LoadScene();

    // Services that answer at once would otherwise leave no time to read the title.
    float m_LeastSeconds = 0;
    float m_TimeoutSeconds = 5;

    RoutineHandle m_Readiness;
    RoutineHandle m_Timeout;
};

} // namespace Tovak
