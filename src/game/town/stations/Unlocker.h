#pragma once

#include "game/town/stations/IUnlocker.h"

namespace Tovak {

// The build prop that stands on a station or substation while it is offered.
class Unlocker : public IUnlocker {
public:
    struct Config {
        Bindings::Particles UnlockParticle = Bindings::Particles::UnlockSmall;
    };

    // One from the level pool, standing at the marker and still to be set up. Throws when the pool has none.
    static Ref<Unlocker> TakeFromPool(const GameObject& marker);

    void Describe(Fields& fields) override;
    Type ItemType() const override { return Type::Unlocker; }

    void SetupUnlocker(Config config, Action onUnlock);

private:
    void BeginUnlock() override;

    Ref<Animator> m_Animator;

    Config m_Config;
};

} // namespace Tovak
