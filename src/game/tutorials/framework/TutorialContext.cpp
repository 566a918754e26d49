/*
 * Decides which of the running visual steps is on screen. Steps are listed in the order they
 * enter, and ShowLatestStep picks the newest one whose target is in reach. SwitchTo makes the
 * change, so at most one step is shown. When none is in reach, the player is led back to a place
 * in the town, or a widget is scrolled into view.
 */
#include "game/tutorials/framework/TutorialContext.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/tutorials/Reach.h"
#include "game/tutorials/WayBack.h"
#include "game/tutorials/framework/FocusSteps.h"
#include "game/tutorials/framework/HandSteps.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"

namespace Tovak {

REGISTER_CLASS(TutorialContext);

void TutorialContext::Describe(Fields& fields) {
    fields.Required("FocusAndHighlightAtStep", FocusAndHighlightAtStep);
    fields.Required("PointAtUpUntilEventStep", PointAtUpUntilEventStep);
    fields.Required("HoldAtUpUntilEventStep", HoldAtUpUntilEventStep);
    fields.Required("PointAt3DUpUntilEventStep", PointAt3DUpUntilEventStep);
    fields.Required("FocusAndDefocusAtStep", FocusAndDefocusAtStep);
}

void TutorialContext::Enter(Ref<VisualStep> step) {
    m_RunningSteps.push_back(step);
    ShowLatestStep();
}

void TutorialContext::Leave(Ref<VisualStep> step) {
    std::erase(m_RunningSteps, step);
    // No successor is chosen here: an older step appears at the next ShowLatestStep.
    if (m_ShownStep == step)
        SwitchTo(nullptr);
}

void TutorialContext::ShowLatestStep() {
    // Searched from the back, where the newest step is. With A, B and C entered in that order and
    // only C out of reach, B is shown.
    const auto latest = std::find_if(m_RunningSteps.rbegin(), m_RunningSteps.rend(),
                                     [](const Ref<VisualStep>& step) { return step->IsTargetInReach(); });
    SwitchTo(latest != m_RunningSteps.rend() ? *latest : nullptr);
    if (m_ShownStep)
        m_ShownStep->FollowTarget();
    TellTheWayBack();
}

void TutorialContext::TellTheWayBack() const {
    if (m_RunningSteps.empty())
        return;
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<TutorialManager> pointer = game ? game->GetManager<TutorialManager>() : nullptr;
    const Ref<WayBack> wayBack = pointer ? pointer->WayBack() : nullptr;
    if (!wayBack)
        return;
    if (m_ShownStep) {
        wayBack->Shown();
        return;
    }
    // The newest step that has a place in the town decides, even when a newer one without a place
    // is running.
    for (auto step = m_RunningSteps.rbegin(); step != m_RunningSteps.rend(); ++step)
        if (const std::optional<Vec3> place = (*step)->PlaceInTown()) {
            wayBack->Lead(*place);
            return;
        }
    // A widget of the screen's own UI is lost only by a scroll of its list, which brings it back.
    m_RunningSteps.back()->ScrollIntoView();
}

void TutorialContext::SwitchTo(Ref<VisualStep> step) {
    // Without this return each pass would call Show again, and a FocusStep would start its
    // narrowing over.
    if (step == m_ShownStep)
        return;
    if (m_ShownStep)
        m_ShownStep->Hide();
    m_ShownStep = step;
    if (m_ShownStep)
        m_ShownStep->Show();
}

Ref<GameObject> TutorialContext::HitBehindOverlay(Vec2 screenPoint) const {
    return Reach::HitBeneath(Object(), screenPoint);
}

std::optional<TutorialHint> TutorialContext::Hint() const {
    // Reach is tested again because the target may have gone since the step was shown, and a hint
    // can depend on the target's position.
    return m_ShownStep && m_ShownStep->IsTargetInReach() ? m_ShownStep->Hint() : std::nullopt;
}

} // namespace Tovak
