#include "game/tutorials/onboarding/steps/OnboardingStep.h"

#include "game/sdk/GameManager.h"
#include "game/town/stations/StationManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"

namespace Tovak {

namespace {

constexpr float k_HoldHintSeconds = 30;
constexpr Vec3 k_HoldTextPosition{0, 50, 0};

} // namespace

Ref<TutorialManager> OnboardingStep::Pointer() {
    return GameManager::Instance()->GetManager<TutorialManager>();
}

Ref<IStation> OnboardingStep::StationOf(std::string_view id) {
    return GameManager::Instance()->GetManager<StationManager>()->GetStationFromID(id);
}

void OnboardingStep::Callback() {
    OnCompleted();
    HideHint();
}

void OnboardingStep::ShowHint(TutorialType type, std::string_view holdText) const {
    if (!m_HandTarget)
        return;
    if (type == TutorialType::Tap)
        Pointer()->PointAt(m_HandTarget, m_Space, HighlightType::WithoutArrowTap);
    else
        Pointer()->HoldAtForTime(m_HandTarget, UISpace::Screen, Tutorial::None, std::string(holdText),
                                 k_HoldHintSeconds, k_HoldTextPosition);
}

void OnboardingStep::ShowHintAfter(float seconds, TutorialType type, std::string_view holdText) {
    const Action show{this, [this, type, text = std::string(holdText)] { ShowHint(type, text); }};
    m_ComingHint.Stop();
    m_ComingHint = Pointer()->After(seconds, show);
}

void OnboardingStep::HideHint() {
    m_ComingHint.Stop();
    Pointer()->DisablePointing();
}

} // namespace Tovak
