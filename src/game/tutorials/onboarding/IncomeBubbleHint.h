#pragma once

#include "game/sdk/Bindings.h"

#include <optional>

namespace Tovak {

class OnboardingManager;
class TutorialManager;

// While the onboarding waits for coins, keeps the hand on an income bubble that would bring them or, while none is in
// reach, on the close button of a panel that may hide them, or else on a bubble out of sight, which the way back leads
// to.
class IncomeBubbleHint : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Way {
        Ref<GameObject> Target;
        UISpace Space = UISpace::World;
    };

    void LateUpdate() override;
    std::optional<Way> FindWayToCoins();

    Ref<TutorialManager> m_TutorialManager;
    Ref<OnboardingManager> m_OnboardingManager;

    // What the hand was last put on, which it leaves when the wait is over. The hand may point elsewhere by then, for
    // the step that no longer waits.
    Ref<GameObject> m_Aim;
};

} // namespace Tovak
