#include "game/tutorials/framework/TutorialContext.h"

#include "engine/content/Fields.h"
#include "game/tutorials/Reach.h"
#include "game/tutorials/framework/FocusSteps.h"
#include "game/tutorials/framework/HandSteps.h"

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
    if (m_ShownStep == step)
        SwitchTo(nullptr);
}

void TutorialContext::ShowLatestStep() {
    const auto latest = std::find_if(m_RunningSteps.rbegin(), m_RunningSteps.rend(),
                                     [](const Ref<VisualStep>& step) { return step->IsTargetInReach(); });
    SwitchTo(latest != m_RunningSteps.rend() ? *latest : nullptr);
    if (m_ShownStep)
        m_ShownStep->FollowTarget();
}

void TutorialContext::SwitchTo(Ref<VisualStep> step) {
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
    return m_ShownStep && m_ShownStep->IsTargetInReach() ? m_ShownStep->Hint() : std::nullopt;
}

} // namespace Tovak
