#pragma once

#include "game/Game.h"

namespace Tovak {

class OnboardingManager;

// Puts up the first zone's BUILD button when the first era's opening words have been said.
class OnboardingHelper : public Component {
public:
    void Describe(Fields& fields) override;
    void OnOnboardingStepComplete(int stepIndex) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<OnboardingManager> m_OnboardingManager;
};

} // namespace Tovak
