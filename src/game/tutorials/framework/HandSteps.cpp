/*
 * Holds a hand over a target while listening for the events that end the step. Listening lasts
 * from StartStep to Cleanup and doesn't depend on showing, so the hand can come and go with the
 * target's reach while the step waits on. A widget's hand is placed in screen coordinates from
 * TargetPoint. The hand for a place in the town is set in the world instead, and the map may have
 * to slide there first.
 */
#include "game/tutorials/framework/HandSteps.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/town/MapInputManager.h"
#include "game/tutorials/HoldGesture.h"
#include "game/tutorials/Reach.h"
#include "game/tutorials/WayBack.h"
#include "game/tutorials/framework/WaitForPanelStep.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

REGISTER_CLASS(PointAtUpUntilEventStep);
REGISTER_CLASS(HoldAtUpUntilEventStep);
REGISTER_CLASS(PointAt3DUpUntilEventStep);

namespace {

// In fractions of the screen.
constexpr Rect k_ClearOfTheHud{{0.2f, 0.2f}, {0.8f, 0.75f}};

} // namespace

void HandStep::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Pointer", m_Pointer);
}

// Has to come before StartStep, which registers for the events stored here.
void HandStep::Init(TutorialTarget target, std::vector<TovakEvent> upUntilEvents) {
    VisualStep::Init(std::move(target));
    m_UpUntilEvents = std::move(upUntilEvents);
}

// A panel that the step waits to see open, or closed, may be so already: then the step ends a frame later.
void HandStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    TovakSDK::Events->AddListener(this, m_UpUntilEvents);
    VisualStep::StartStep(context, std::move(onComplete));
    if (std::ranges::any_of(m_UpUntilEvents, IsPanelEventTrueNow))
        After(0, [this] { Complete(); });
}

void HandStep::Cleanup() {
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
    VisualStep::Cleanup();
}

bool HandStep::IsTargetInReach() const {
    if (!VisualStep::IsTargetInReach())
        return false;
    const Ref<Button> button = Target()->GetComponent<Button>();
    // A target that isn't a button needs to pass only the base test.
    return !button || button->IsInteractable();
}

void HandStep::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
    m_Pointer->SetActive(isShown);
}

void HoldAtUpUntilEventStep::Describe(Fields& fields) {
    HandStep::Describe(fields);
    fields.Required("m_Animator", m_Animator);
}

void HoldAtUpUntilEventStep::Show() {
    HandStep::Show();
    StartRoutine(HoldAndRelease(m_Animator));
}

void HoldAtUpUntilEventStep::Hide() {
    // Show starts a new routine each time, so without this every return of the hand would add
    // another one driving the same animator.
    StopAllRoutines();
    HandStep::Hide();
}

// A step that starts under a finger or a panel slides the map once they have gone, unless the place came into view
// meanwhile.
void PointAt3DUpUntilEventStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    HandStep::StartStep(context, std::move(onComplete));
    if (IsCalm())
        SlideIntoView();
    else
        StartRoutine(SlideIntoViewOnceCalm());
}

Routine PointAt3DUpUntilEventStep::SlideIntoViewOnceCalm() {
    co_await Until(IsCalm);
    SlideIntoView();
}

bool PointAt3DUpUntilEventStep::IsCalm() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<TutorialManager> pointer = game ? game->GetManager<TutorialManager>() : nullptr;
    const Ref<WayBack> wayBack = pointer ? pointer->WayBack() : nullptr;
    // With no game, pointer or way back there is nothing to wait for, so the answer is calm.
    // Otherwise a waiting slide might never go ahead.
    return !wayBack || wayBack->IsCalm();
}

void PointAt3DUpUntilEventStep::SlideIntoView() {
    // The target is tested here because a delayed slide may arrive after it has gone.
    if (Target() && !IsTargetWithin(k_ClearOfTheHud))
        WayBack::SlideMapTo(Target()->Position());
}

// While a zone's panel is open, a tap in the town only closes it.
bool PointAt3DUpUntilEventStep::IsTargetInReach() const {
    // The reach test below uses the point where the camera sees the target now, so it waits until
    // the camera has settled.
    if (!Target() || TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular) || !Reach::IsCameraSettled())
        return false;
    return Reach::IsPlaceAt(Context()->Object(), Canvas::ScreenPointOf(*Target(), *Camera::Main()));
}

void PointAt3DUpUntilEventStep::FollowTarget() {
    // Takes the camera's rotation so that the hand faces the screen, whichever way the camera
    // looks.
    Pointer().SetPositionAndRotation(Canvas::SeenPlaceOf(*Target(), *Camera::Main()),
                                     Camera::Main()->Object().Rotation());
}

Vec2 PointAt3DUpUntilEventStep::TargetPoint() const {
    return Vec2(Canvas::ScreenPointOf(*Target(), *Camera::Main()));
}

bool PointAt3DUpUntilEventStep::IsTargetWithin(const Rect& partOfScreen) const {
    const Vec3 seen = Canvas::ScreenPointOf(*Target(), *Camera::Main());
    // A place behind the camera can still project into the rectangle, so the depth is tested
    // first. Dividing by the screen's size gives fractions: on a screen of 1000 by 2000 the point
    // (500, 1600) becomes (0.5, 0.8), which is beyond the limit of 0.75 in k_ClearOfTheHud, and
    // the map slides.
    return seen.z > 0 && partOfScreen.Contains(Vec2(seen) / Screen::Get().Size());
}

std::optional<Vec3> PointAt3DUpUntilEventStep::PlaceInTown() const {
    // An empty result lets TutorialContext go on to an older step when it looks for a place to
    // lead to.
    return Target() ? std::optional(Canvas::SeenPlaceOf(*Target(), *Camera::Main())) : std::nullopt;
}

} // namespace Tovak
