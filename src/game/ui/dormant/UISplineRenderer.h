#pragma once

#include "engine/ui/Graphic.h"
#include "game/Game.h"

namespace Tovak {

// A spline drawn on a canvas: a dashed placeholder line that crawls along it, a progress line from its start, and a dot
// that can run its length.
class UISplineRenderer : public Graphic {
public:
    struct Stroke {
        Vec2 From;
        Vec2 To;
    };

    void SetSpline(Ref<Spline> spline);
    void SetPlaceholderDashEnabled(bool isEnabled);
    void TogglePlaceholderDashes() { SetPlaceholderDashEnabled(!m_UsePlaceholderDashes); }
    void SetLineWidth(float width);
    void SetPlaceholderDashParameters(float dotLength, float gapLength);
    void SetProgressPercent(float percent);
    void RefreshSpline() { m_IsDirty = true; }

    void AnimateProgressLine(Action onComplete = {});
    void StartMovingDotAnimation(float duration, Action onComplete = {});
    void TestAnimateProgressLine() { AnimateProgressLine(); }
    void TestMovingDotAnimation() { StartMovingDotAnimation(3); }

    float ProgressPercent() const { return m_ProgressPercent; }
    float AnimationOffset() const { return m_AnimationOffset; }
    bool IsAnimatingProgress() const { return m_IsAnimatingProgress; }
    Ref<GameObject> MovingDot() const { return m_MovingDot; }
    const std::vector<Stroke>& Dashes() const { return m_Dashes; }
    const std::vector<Stroke>& ProgressStrokes() const { return m_ProgressStrokes; }

    // The dashes along a polyline whose pattern is shifted on by `offset`. A pattern with no length has no dashes.
    static std::vector<Stroke> DashesAlong(std::span<const Vec2> points, float dotLength, float gapLength,
                                           float offset);
    // The part of a polyline from its start that `percent` of its length covers.
    static std::vector<Stroke> ProgressAlong(std::span<const Vec2> points, float percent);

    float PreferredWidth() const override { return 0; }
    float PreferredHeight(float) const override { return 0; }
    void Draw(DrawList& list, const Rect& area) const override;

protected:
    void DescribeLook(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Rebuild();
    void PlaceDot(float fraction);
    std::vector<Vec2> Polyline() const;

    Ref<Spline> m_SplineComputer;
    float m_LineWidth = 5;
    int m_Resolution = 50;
    Color m_PlaceholderColor{0.5f, 0.5f, 0.5f, 1};
    bool m_UsePlaceholderDashes = true;
    float m_PlaceholderDotLength = 8;
    float m_PlaceholderGapLength = 4;
    Color m_ProgressColor{1, 1, 1, 1};
    float m_ProgressAnimationDuration = 2;
    bool m_AnimateMovement = true;
    Ref<GameObject> m_MovingDotPrefab;
    float m_AnimationOffset = 0;
    float m_ProgressPercent = 0;

    bool m_IsAnimatingProgress = false;
    Ref<GameObject> m_MovingDot;
    bool m_IsDirty = true;
    std::vector<Stroke> m_Dashes;
    std::vector<Stroke> m_ProgressStrokes;
};

} // namespace Tovak
