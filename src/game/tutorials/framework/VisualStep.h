#pragma once

#include "game/tutorials/framework/ITutorialStep.h"
#include "game/tutorials/framework/TutorialContext.h"

namespace Tovak {

// What a step is aimed at: an object or a component, or else a key of the scene registry. A key is looked up at every
// use, since panels build their buttons anew.
class TutorialTarget {
public:
    TutorialTarget() = default;
    TutorialTarget(std::string_view registryName) : m_RegistryName(registryName) {}
    template <class T>
    TutorialTarget(Ref<T> target) : m_Target(target) {}

    // Empty while there is none.
    Ref<GameObject> Find() const;

    void WarnIfMissing() const;

private:
    Ref<Tracked> m_Target;
    std::string m_RegistryName;
};

// A step that draws something at a target. It is a copy of one of the context's templates, and is destroyed by its
// clean-up. The context decides when it shows.
class VisualStep : public Component, public ITutorialStep {
public:
    void Init(TutorialTarget target) { m_Target = std::move(target); }

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;
    void Cleanup() override;

    // The default is for a widget: a finger on its middle would hit it.
    virtual bool IsTargetInReach() const;

    // Show, FollowTarget and Hint are called only while the target is in reach; FollowTarget once a frame.
    virtual void Show() = 0;
    virtual void FollowTarget() = 0;
    virtual void Hide() = 0;
    virtual std::optional<TutorialHint> Hint() const { return TutorialHint{TargetPoint()}; }

    // Where the target stands in the town, for a target that the camera can lose sight of: one on a sign in the town.
    virtual std::optional<Vec3> PlaceInTown() const;
    // A widget that the player has scrolled out of its list comes back into view.
    void ScrollIntoView() const;

protected:
    Ref<GameObject> Target() const { return m_Target.Find(); }
    RectTransform& TargetRect() const;
    virtual Vec2 TargetPoint() const;

    Ref<TutorialContext> Context() const { return m_Context; }
    void Complete() const { m_OnComplete(); }

private:
    TutorialTarget m_Target;
    Ref<TutorialContext> m_Context;
    Action m_OnComplete;
};

} // namespace Tovak
