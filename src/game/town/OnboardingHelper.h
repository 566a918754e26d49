#pragma once

#include "game/Game.h"

namespace Tovak {

// Puts up the first zone's BUILD button when the first era's opening words have been said.
class OnboardingHelper : public Component {
public:
    // TODO(OnboardingManager): m_OnboardingManager; connect this to its OnOnboardingStepComplete while enabled
    void OnOnboardingStepComplete(int stepIndex) const;
};

} // namespace Tovak
