#pragma once

#include "game/Game.h"

namespace Tovak {

class OnboardingManager;
class TutorialManager;

// While the onboarding waits for coins, keeps the hand on an income bubble that would bring them.
class IncomeBubbleHint : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<TutorialManager> m_TutorialManager;
    Ref<OnboardingManager> m_OnboardingManager;

    // The bubble that the hand was last put on, which it leaves when the wait is over. The hand may point elsewhere by
    // then, for the step that no longer waits.
    Ref<GameObject> m_Bubble;
};

} // namespace Tovak
