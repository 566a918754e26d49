#pragma once

#include "engine/core/Screen.h"
#include "game/tutorials/framework/VisualStep.h"

namespace Tovak {

class HighlightUI;
class UIRectHoleRaycastCatcher;

// Darkens the screen but for a hole that narrows onto a button, with a marker bobbing above. The overlay takes every
// finger. Without a button the step is skipped.
class FocusStep : public VisualStep {
public:
    static constexpr float k_NarrowingSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void StartStep(Ref<TutorialContext> context, Action onComplete) override;

    void Show() override;
    void FollowTarget() override;
    void Hide() override;

private:
    void AnimateHoleNarrowing(const Rect& area);

    Ref<Canvas> m_FocusCanvas;
    Ref<Image> m_FocusImage;
    Ref<HighlightUI> m_HighlightUI;

    double m_ShownAt = 0;
    std::optional<Rect> m_MarkedArea;
};

// Ends with a click in the hole, which also presses the button.
class FocusAndHighlightAtStep : public FocusStep {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void FollowTarget() override;
    void Hide() override;

private:
    void OnClickedInsideHole();

    Ref<UIRectHoleRaycastCatcher> m_UIRectHoleRaycastCatcher;
};

// Ends by itself, a moment after the hole has narrowed.
class FocusAndDefocusAtStep : public FocusStep {
public:
    void StartStep(Ref<TutorialContext> context, Action onComplete) override;

    std::optional<TutorialHint> Hint() const override { return std::nullopt; }
};

} // namespace Tovak
