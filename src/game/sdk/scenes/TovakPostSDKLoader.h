#pragma once

#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// The splash gate. It waits for the ads, the store and the cloud, and no longer than they take or m_TimeoutSeconds;
// then it locks the experiments and switches to the scene of the player's era.
class TovakPostSDKLoader : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    Routine WaitForServices();
    void MoveAhead();
    static void LoadScene();

    float m_TimeoutSeconds = 5;

    RoutineHandle m_Readiness;
    RoutineHandle m_Timeout;
};

} // namespace Tovak
