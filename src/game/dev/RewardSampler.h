#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class CountDownManager;

// Shows what rewards look like, through its wired calls: Effects plays each effect at its spot, and Notices flies
// coins and a star and shows a toast, a text and two countdowns.
class RewardSampler : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void PlayEffects();
    void ShowNotices();

    SerializedDictionary<Bindings::Particles, Vec3> m_Spots;
    Ref<GameObject> m_Source;
    Ref<GameObject> m_Counter;
    Ref<CountDownManager> m_CountDowns;
};

} // namespace Tovak
