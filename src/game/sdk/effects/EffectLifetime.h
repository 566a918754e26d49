#pragma once

#include "game/Game.h"

namespace Tovak {

// Beside the particle system of a pooled effect: gives it back to the FXManager when it has stopped.
class ReturnFXAfter : public Component {
protected:
    void Awake() override;
    virtual void ReturnFX();
};

// Beside the particle system of a one-off effect: destroys it when it has stopped, or at the latest after the delay.
class DestroyParticleAfter : public Component {
public:
    bool DestroyParent = false;
    float DestroyDelay = 0; // no limit when 0

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    virtual void DestroyParticleSystem();

private:
    void Update() override;

    Ref<ParticleSystem> m_ParticleSystem;
    double m_StartTime = 0;
};

} // namespace Tovak
