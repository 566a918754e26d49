#pragma once

#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// An older splash gate, for a publisher's SDK that calls back when it is ready. It uses no loading panel.
class GameSDKInitializeQN : public Component, public ITovakManager {
public:
    Signal<> OnTessivReady;

    void Describe(Fields& fields) override;
    void Init() override { m_EnterTime = Time::Now(); }

    // Loads the era's scene once the splash has had its time, and within a second.
    void OnQuarnelTessivReady();
    bool IsTessivReady() const { return m_IsTessivReady; }

private:
    Routine LoadEraAfter(double realSeconds);

    float m_TransitionTime = 1;
    double m_EnterTime = 0;
    bool m_IsTessivReady = false;
};

} // namespace Tovak
