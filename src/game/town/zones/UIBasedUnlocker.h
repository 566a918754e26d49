#pragma once

#include "game/town/stations/IUnlocker.h"

namespace Engine {
class Canvas;
class Label;
} // namespace Engine

namespace Tovak {

// The BUILD button that floats over a zone while it is offered.
class UIBasedUnlocker : public IUnlocker {
public:
    // The particle plays the start delay after the tap, and the unlock follows the end delay after that.
    struct Config {
        Bindings::Particles UnlockParticle = Bindings::Particles::UnlockBig;
        Vec3 ParticlePos;
        float UnlockStartDelay = 1.5f;
        float UnlockEndDelay = 0.5f;
    };

    // One from the level pool, standing at the marker and still to be set up. Throws when the pool has none.
    static Ref<UIBasedUnlocker> TakeFromPool(const GameObject& marker);

    void Describe(Fields& fields) override;
    Type ItemType() const override { return Type::UIBasedUnlocker; }

    void SetupUnlocker(Config config, Action onUnlock);

protected:
    void Awake() override;

private:
    void OnTapped() override;
    void BeginUnlock() override;

    Ref<Canvas> m_Canvas;
    Ref<Label> m_BuildTM;

    Config m_Config;
};

} // namespace Tovak
