#pragma once

#include "game/town/stations/IUnlocker.h"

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
        // In coins. Until the wallet holds it, the button is greyed and takes no tap.
        double Price = 0;
    };

    // One from the level pool, standing at the marker and still to be set up. Throws when the pool has none.
    static Ref<UIBasedUnlocker> TakeFromPool(const GameObject& marker);

    void Describe(Fields& fields) override;
    Type ItemType() const override { return Type::UIBasedUnlocker; }

    void SetupUnlocker(Config config, Action onUnlock);
    double Price() const { return m_Config.Price; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsReady() const override;
    void OnTapped() override;
    void BeginUnlock() override;

    Ref<Canvas> m_Canvas;
    Ref<Label> m_BuildTM;
    Ref<Button> m_Button;

    Config m_Config;
};

} // namespace Tovak
