#pragma once

#include "game/Game.h"

#include <optional>

namespace Tovak {

class FocusAndDefocusAtStep;
class FocusAndHighlightAtStep;
class HoldAtUpUntilEventStep;
class PointAt3DUpUntilEventStep;
class PointAtUpUntilEventStep;
class VisualStep;

// What the player is being asked to do: tap a point of the screen, or keep a finger on it.
struct TutorialHint {
    Vec2 Point;
    bool IsHold = false;
};

// The stage of the visual steps. It holds a template of each kind, and of the steps that are running it shows one: the
// latest whose target the player can get at. So nothing points into a closed panel, or darkens one that is in the way.
// While none can show, the way back leads to the place in the town of the latest that has one.
class TutorialContext : public Component {
public:
    Ref<Tovak::FocusAndHighlightAtStep> FocusAndHighlightAtStep;
    Ref<Tovak::PointAtUpUntilEventStep> PointAtUpUntilEventStep;
    Ref<Tovak::HoldAtUpUntilEventStep> HoldAtUpUntilEventStep;
    Ref<Tovak::PointAt3DUpUntilEventStep> PointAt3DUpUntilEventStep;
    Ref<Tovak::FocusAndDefocusAtStep> FocusAndDefocusAtStep;

    void Describe(Fields& fields) override;

    // The copy shares the template's canvas, overlay and hand.
    template <class T>
    Ref<T> GetStepCopy(Ref<T> stepTemplate) const {
        return Instantiate(stepTemplate, Object());
    }

    // Visual steps come and go by themselves.
    void Enter(Ref<VisualStep> step);
    void Leave(Ref<VisualStep> step);

    // The frontmost thing that a finger would hit if the tutorials showed nothing.
    Ref<GameObject> HitBehindOverlay(Vec2 screenPoint) const;

    std::optional<TutorialHint> Hint() const;

private:
    void LateUpdate() override { ShowLatestStep(); }
    void ShowLatestStep();
    void SwitchTo(Ref<VisualStep> step);
    void TellTheWayBack() const;

    std::vector<Ref<VisualStep>> m_RunningSteps;
    Ref<VisualStep> m_ShownStep;
};

} // namespace Tovak
