/*
 * Keeps the hint that a step wants and shows it through the shared TutorialManager: at once, after
 * a delay, or again when the hand was taken away. One handle holds whichever showing is still to
 * come, so that a new delay replaces the old one.
 */
#include "game/tutorials/onboarding/steps/OnboardingStep.h"

#include "game/sdk/GameManager.h"
#include "game/town/stations/StationManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"

namespace Tovak {

namespace {

constexpr float k_HoldHintSeconds = 30;
constexpr float k_ReminderSeconds = 4;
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

void OnboardingStep::ShowHint(TutorialType type, std::string_view holdText) {
    Show({m_HandTarget, m_Space, type, std::string(holdText)});
}

void OnboardingStep::PointAtWayIn(Ref<GameObject> target, UISpace space) {
    // Otherwise a delayed hint could take the hand off the way in.
    m_ComingHint.Stop();
    Show({target, space});
}

void OnboardingStep::Show(const Hint& hint) {
    if (!hint.Target)
        return;
    // May assign the stored hint to itself, when OnHintTakenAway shows it again, which leaves it
    // unchanged.
    m_WantedHint = hint;
    if (hint.Type == TutorialType::Tap)
        Pointer()->PointAt(hint.Target, hint.Space, HighlightType::WithoutArrowTap);
    else
        Pointer()->HoldAtForTime(hint.Target, UISpace::Screen, Tutorial::None, hint.HoldText, k_HoldHintSeconds,
                                 k_HoldTextPosition);
}

void OnboardingStep::ShowHintAfter(float seconds, TutorialType type, std::string_view holdText) {
    // Copies the text, as the caller's view may be gone when the delay ends.
    const Action show{this, [this, type, text = std::string(holdText)] { ShowHint(type, text); }};
    m_ComingHint.Stop();
    m_ComingHint = Pointer()->After(seconds, show);
}

// Later than an unlocking takes, so that a tap that builds the target does not see the hand come back first.
void OnboardingStep::OnHintTakenAway() {
    if (!m_WantedHint || m_ComingHint.IsRunning())
        return;
    // The hint still exists when this runs, because HideHint stops the routine whenever it drops
    // the hint.
    const Action show{this, [this] { Show(*m_WantedHint); }};
    m_ComingHint = Pointer()->After(k_ReminderSeconds, show);
}

void OnboardingStep::HideHint() {
    m_WantedHint.reset();
    m_ComingHint.Stop();
    Pointer()->DisablePointing();
}

} // namespace Tovak
