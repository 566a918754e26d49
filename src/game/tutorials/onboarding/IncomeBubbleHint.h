#pragma once

#include "game/Game.h"

namespace Tovak {

class OnboardingConditionChecker;
class TutorialManager;

// While the onboarding waits for coins, keeps the hand on an income bubble that would bring them.
class IncomeBubbleHint : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<TutorialManager> m_TutorialManager;
    Ref<OnboardingConditionChecker> m_ConditionChecker;

    bool m_IsPointing = false;
};

} // namespace Tovak
