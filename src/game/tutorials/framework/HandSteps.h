#pragma once

#include "engine/core/Screen.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/tutorials/framework/VisualStep.h"

namespace Tovak {

// Keeps a hand on its target until the first of some events that is raised after the step has started, or at once
// when one of them is a panel's opening or closing and the panel is so already. It waits for them even when there is
// nothing to point at, and it keeps no finger from anything.
class HandStep : public VisualStep, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void Init(TutorialTarget target, std::vector<TovakEvent> upUntilEvents);

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;
    void Cleanup() override;
    void OnEvent(TovakEvent, const IEventData&) override { Complete(); }

    // A button that is greyed out is not worth pointing at.
    bool IsTargetInReach() const override;
    void Show() override { SetShown(true); }
    void FollowTarget() override { m_Pointer->SetPosition({TargetPoint(), 0}); }
    void Hide() override { SetShown(false); }

protected:
    GameObject& Pointer() const { return *m_Pointer; }

private:
    void SetShown(bool isShown);

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Pointer;

    std::vector<TovakEvent> m_UpUntilEvents;
};

// Taps on a widget.
class PointAtUpUntilEventStep : public HandStep {};

// Presses a widget and lets go, over and over.
class HoldAtUpUntilEventStep : public HandStep {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    std::optional<TutorialHint> Hint() const override { return TutorialHint{TargetPoint(), true}; }

private:
    Ref<Animator> m_Animator;
};

// Taps on a place in the town. The map slides there first if it is out of sight, in the first moment with no finger
// down and no panel open.
class PointAt3DUpUntilEventStep : public HandStep {
public:
    void StartStep(Ref<TutorialContext> context, Action onComplete) override;

    bool IsTargetInReach() const override;
    void FollowTarget() override;
    std::optional<Vec3> PlaceInTown() const override;

protected:
    Vec2 TargetPoint() const override;

private:
    bool IsTargetWithin(const Rect& partOfScreen) const;
    static bool IsCalm();
    void SlideIntoView();
    Routine SlideIntoViewOnceCalm();
};

} // namespace Tovak
