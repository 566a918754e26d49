/*
 * Points one hand at a target and keeps the set of completed tutorials in the database. A hand
 * without an arrow has its target and space stored, and LateUpdate then runs FollowTarget, which
 * places the hand again and decides whether the canvas shows, the way back leads to the target, or
 * the target is scrolled into view. Drawing is left to the marker. The hand and the focus box
 * share one canvas, so that putting away the hand ends the focus too.
 */
#include "game/tutorials/onboarding/pointers/TutorialManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/Reach.h"
#include "game/tutorials/WayBack.h"
#include "game/tutorials/onboarding/pointers/TutorialMarker.h"

namespace Tovak {

REGISTER_CLASS(TutorialManager);

namespace {

// Used when the caller gives a zero position for the text.
constexpr Vec2 k_DefaultInfoPosition{0, 1100};
constexpr float k_ZeroSquaredLength = 1e-10f;

} // namespace

void TutorialManager::Payload::Describe(Fields& fields) {
    fields("CompletedTutorials", CompletedTutorials);
}

void TutorialManager::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("TutorialUIMarker", TutorialUIMarker);
    fields.Required("m_FadedHoldTextTM", m_FadedHoldTextTM);
    fields.Required("m_WayBack", m_WayBack);
    fields("m_WelcomeBackClaim", m_WelcomeBackClaim);
}

void TutorialManager::OnAwake() {
    // Has to run before a tutorial is marked: MarkTutorialComplete saves the whole payload, and
    // without the stored set loaded first it would write one that lacks the earlier tutorials.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
}

void TutorialManager::MarkTutorialComplete(Tutorial tutorial) {
    // When Add returns false, nothing is saved and no listener is called. Otherwise the set is
    // stored first, so that listeners run with the tutorial already recorded.
    if (!m_Payload.CompletedTutorials.Add(tutorial))
        return;
    TovakSDK::DB->SetPayload(DBKey(), m_Payload);
    OnTutorialComplete(tutorial);
}

void TutorialManager::PointAt(Ref<GameObject> transform, UISpace space, HighlightType highlightType,
                              Tutorial tutorial) {
    BeginPointing(tutorial);
    if (highlightType == HighlightType::WithArrowTap)
        TutorialUIMarker->HightlightWithArrow(*transform);
    else
        Highlight(transform, space, false, {});
}

void TutorialManager::HoldAt(Ref<GameObject> transform, UISpace space, Tutorial tutorial, std::string_view infoText,
                             Vec3 infoTextPos) {
    // Comes before Highlight, which may turn the canvas off again when the target is out of reach.
    // The other way round the canvas would show regardless until the next LateUpdate.
    BeginPointing(tutorial);
    // Compares squared lengths, which needs no root: {0, 50, 0} gives 2500 and is used as x 0, y
    // 50, while {0, 0, 0} gives 0 and falls back to the default of {0, 1100}.
    const bool isPlaced = glm::dot(infoTextPos, infoTextPos) >= k_ZeroSquaredLength;
    TutorialUIMarker->InfoTextTM()->SetAnchoredPosition(isPlaced ? Vec2(infoTextPos) : k_DefaultInfoPosition);
    Highlight(transform, space, true, infoText);
}

void TutorialManager::BeginPointing(Tutorial tutorial) {
    m_Canvas->SetEnabled(true);
    m_ActiveTutorial = tutorial;
}

// The target must not be null, as it is dereferenced here. It is stored before FollowTarget, which
// reads it, and that call settles the canvas at once instead of at the next LateUpdate.
void TutorialManager::Highlight(Ref<GameObject> target, UISpace space, bool holdRelease, std::string_view text) {
    m_Target = target;
    m_Space = space;
    if (space == UISpace::World)
        TutorialUIMarker->HighlightWithoutArrowWorldTransform(*target, holdRelease, text);
    else
        TutorialUIMarker->HighlightWithoutArrow(*target, holdRelease, text);
    FollowTarget();
}

void TutorialManager::LateUpdate() {
    if (m_Target)
        FollowTarget();
}

// The hand is placed before reach is tested, because the test for a widget asks about the point
// where the hand stands. Out of reach, a place in the town gets the way back, and anything else is
// scrolled into view.
void TutorialManager::FollowTarget() {
    if (const Ref<GameObject> claim = ClaimInTheWay()) {
        FollowClaim(*claim);
        return;
    }
    if (m_Space == UISpace::World)
        TutorialUIMarker->UpdateHandWorldTransform(*m_Target);
    else
        TutorialUIMarker->UpdateHand(*m_Target);
    const bool isInReach = IsTargetInReach();
    m_Canvas->SetEnabled(isInReach);
    if (isInReach)
        m_WayBack->Shown();
    else if (const std::optional<Vec3> place = PlaceInTown())
        m_WayBack->Lead(*place);
    else
        Reach::ScrollIntoView(*m_Target);
}

// The welcome back after a time away lies over the whole town and has no way out but its claim, so that nothing that
// the hand points at is in reach meanwhile: the hand shows the claim, and once the welcome back has gone, its own
// target.
Ref<GameObject> TutorialManager::ClaimInTheWay() const {
    // The claim is an optional field, so null is a normal case here and means that nothing is in
    // the way.
    return m_WelcomeBackClaim && m_WelcomeBackClaim->IsActiveInHierarchy() ? m_WelcomeBackClaim : nullptr;
}

// Leaves m_Target alone, so that FollowTarget returns to it by itself once the claim is no longer
// active. A claim out of reach only hides the canvas: nothing leads or scrolls to it.
void TutorialManager::FollowClaim(const GameObject& claim) {
    TutorialUIMarker->UpdateHand(claim);
    const bool isInReach =
        Reach::IsWidgetAt(m_Canvas->Object(), claim, Vec2(TutorialUIMarker->GetHandParent()->Position()));
    m_Canvas->SetEnabled(isInReach);
    if (isInReach)
        m_WayBack->Shown();
}

// A widget of the screen's own UI is where it is whatever the camera does.
std::optional<Vec3> TutorialManager::PlaceInTown() const {
    // The space alone does not settle it: a target given as Screen still counts as a place in the
    // town when its root canvas is in the world. A target with no canvas counts only when its
    // space is World.
    const Canvas* canvas = Canvas::RootOf(*m_Target);
    if (m_Space == UISpace::World || (canvas && canvas->IsInWorld()))
        return Canvas::SeenPlaceOf(*m_Target, *Camera::Main());
    return std::nullopt;
}

bool TutorialManager::IsTargetInReach() const {
    // During a camera shot the target counts as out of reach, wherever it is on the screen.
    if (!Reach::IsCameraSettled())
        return false;
    if (m_Space == UISpace::World)
        return Reach::IsPlaceAt(m_Canvas->Object(), Canvas::ScreenPointOf(*m_Target, *Camera::Main()));
    return Reach::IsWidgetAt(m_Canvas->Object(), *m_Target, Vec2(TutorialUIMarker->GetHandParent()->Position()));
}

void TutorialManager::DisablePointing() {
    // Clearing the target keeps LateUpdate from turning the canvas on again after EndFocus has
    // turned it off.
    m_Target = nullptr;
    m_ActiveTutorial = Tutorial::None;
    TutorialUIMarker->StopHighlight();
    EndFocus();
}

RoutineHandle TutorialManager::HoldAtForTime(Ref<GameObject> transform, UISpace space, Tutorial tutorial,
                                             std::string infoText, float time, Vec3 infoTextPos) {
    return StartRoutine(HoldRoutine(transform, space, tutorial, std::move(infoText), time, infoTextPos));
}

// Takes the text by value, because a coroutine keeps its own copy of such a parameter, while a
// view could outlive the caller's string during the wait.
Routine TutorialManager::HoldRoutine(Ref<GameObject> transform, UISpace space, Tutorial tutorial, std::string infoText,
                                     float time, Vec3 infoTextPos) {
    HoldAt(transform, space, tutorial, infoText, infoTextPos);
    co_await Seconds(time);
    DisablePointing();
}

void TutorialManager::UpdateHand(const GameObject& target) {
    TutorialUIMarker->UpdateHand(target);
}

void TutorialManager::UpdateHandWorldTransform(const GameObject& target) {
    TutorialUIMarker->UpdateHandWorldTransform(target);
}

// Empty while the canvas is off, and also while the arrow is still flying, since the marker
// activates the hand only when the arrow has arrived.
std::optional<Vec2> TutorialManager::HandPoint() const {
    const Ref<GameObject> hand = TutorialUIMarker->GetHandParent();
    return m_Canvas->IsEnabled() && hand->IsActive() ? std::optional(Vec2(hand->Position())) : std::nullopt;
}

bool TutorialManager::IsHandHolding() const {
    return TutorialUIMarker->IsHolding();
}

void TutorialManager::StartFocus(const GameObject& targetTransform, Vec3 boxScale, float duration, float targetAlpha,
                                 Action onComplete) {
    m_Canvas->SetEnabled(true);
    TutorialUIMarker->StartFocus(targetTransform, boxScale, duration, targetAlpha, std::move(onComplete));
}

void TutorialManager::EndFocus() {
    m_Canvas->SetEnabled(false);
    TutorialUIMarker->StopFocus();
}

void TutorialManager::ShowFadedHoldTextAt(Vec3 pos) {
    m_FadedHoldTextTM->SetPosition(pos);
    m_FadedHoldTextTM->SetActive(true);
}

} // namespace Tovak
