/*
 * Draws a spline as a flat line in two layers, crawling dashes and a progress line over them.
 * Setters only mark the component dirty. Update then has Rebuild sample the spline and cut the
 * samples into cached strokes, and Draw reads nothing but those caches. The progress animation
 * works through SetProgressPercent and so takes the same path, while the moving dot is an object
 * of its own, placed directly on the spline.
 */
#include "game/ui/dormant/UISplineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace Tovak {

REGISTER_CLASS(UISplineRenderer);

namespace {

// How far the dashes crawl in a second.
constexpr float k_DashSpeed = 20;

// Eases at both ends and keeps 0, 0.5 and 1 where they are; 0.25 becomes about 0.16.
float Smoothstep(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

void UISplineRenderer::DescribeLook(Fields& fields) {
    Graphic::DescribeLook(fields);
    fields("m_SplineComputer", m_SplineComputer);
    fields("m_LineWidth", m_LineWidth);
    fields("m_Resolution", m_Resolution);
    // Polyline divides by this number.
    fields.Check(m_Resolution > 0, "m_Resolution", "at least one step");
    fields("m_PlaceholderColor", m_PlaceholderColor);
    fields("m_UsePlaceholderDashes", m_UsePlaceholderDashes);
    fields("m_PlaceholderDotLength", m_PlaceholderDotLength);
    fields("m_PlaceholderGapLength", m_PlaceholderGapLength);
    fields.Check(m_PlaceholderDotLength >= 0 && m_PlaceholderGapLength >= 0, "m_PlaceholderDotLength",
                 "dash lengths that are not negative");
    fields("m_ProgressColor", m_ProgressColor);
    fields("m_ProgressAnimationDuration", m_ProgressAnimationDuration);
    fields("m_AnimateMovement", m_AnimateMovement);
    fields("m_MovingDotPrefab", m_MovingDotPrefab);
    fields("m_AnimationOffset", m_AnimationOffset);
    fields("m_ProgressPercent", m_ProgressPercent);
    fields.Method("TestAnimateProgressLine", [this] { TestAnimateProgressLine(); });
    fields.Method("TestMovingDotAnimation", [this] { TestMovingDotAnimation(); });
    fields.Method("TogglePlaceholderDashes", [this] { TogglePlaceholderDashes(); });
}

// The dot is created only when movement is on and both prefab and spline are set by now. A spline
// given later through SetSpline does not create one.
void UISplineRenderer::Start() {
    if (m_AnimateMovement && m_MovingDotPrefab && m_SplineComputer) {
        m_MovingDot = Instantiate(m_MovingDotPrefab, Object());
        m_MovingDot->SetActive(false);
    }
    m_IsDirty = true;
}

void UISplineRenderer::SetSpline(Ref<Spline> spline) {
    m_SplineComputer = spline;
    m_IsDirty = true;
}

void UISplineRenderer::SetPlaceholderDashEnabled(bool isEnabled) {
    m_UsePlaceholderDashes = isEnabled;
    m_IsDirty = true;
}

void UISplineRenderer::SetLineWidth(float width) {
    m_LineWidth = width;
    m_IsDirty = true;
}

// Negative lengths become 0, which keeps the rule that DescribeLook checks for loaded values.
void UISplineRenderer::SetPlaceholderDashParameters(float dotLength, float gapLength) {
    m_PlaceholderDotLength = std::max(dotLength, 0.0f);
    m_PlaceholderGapLength = std::max(gapLength, 0.0f);
    m_IsDirty = true;
}

void UISplineRenderer::SetProgressPercent(float percent) {
    m_ProgressPercent = Clamp01(percent);
    m_IsDirty = true;
}

void UISplineRenderer::Update() {
    if (m_UsePlaceholderDashes && !m_IsAnimatingProgress) {
        // The offset grows every frame but the strokes are rebuilt on every other one, which
        // halves the work without slowing the crawl. The dashes stand still while the progress
        // line is animated.
        m_AnimationOffset += k_DashSpeed * Time::Delta();
        if (Time::Frame() % 2 == 0)
            m_IsDirty = true;
    }
    if (m_IsDirty)
        Rebuild();
}

// Gives m_Resolution + 1 points, both ends included, in this object's local space with the depth
// dropped. Without a spline the list is empty, and so are the strokes cut from it.
std::vector<Vec2> UISplineRenderer::Polyline() const {
    std::vector<Vec2> points;
    if (!m_SplineComputer)
        return points;
    for (int k = 0; k <= m_Resolution; ++k) {
        const Vec3 world = m_SplineComputer->Evaluate(static_cast<double>(k) / m_Resolution).Position;
        points.emplace_back(Vec2(Object().InverseTransformPoint(world)));
    }
    return points;
}

void UISplineRenderer::Rebuild() {
    m_IsDirty = false;
    const std::vector<Vec2> points = Polyline();
    m_Dashes = m_UsePlaceholderDashes
                   ? DashesAlong(points, m_PlaceholderDotLength, m_PlaceholderGapLength, m_AnimationOffset)
                   : std::vector<Stroke>{};
    m_ProgressStrokes = m_ProgressPercent > 0 ? ProgressAlong(points, m_ProgressPercent) : std::vector<Stroke>{};
}

std::vector<UISplineRenderer::Stroke> UISplineRenderer::DashesAlong(std::span<const Vec2> points, float dotLength,
                                                                    float gapLength, float offset) {
    std::vector<Stroke> dashes;
    const float cycle = dotLength + gapLength;
    // With no length to the pattern no walk along the line would ever move on.
    if (!(cycle > 0) || !std::isfinite(cycle) || !std::isfinite(offset) || points.size() < 2)
        return dashes;
    // Where the pattern stands at the start of the line, from 0 to the cycle: the dot first, then the gap.
    float phase = std::fmod(-offset, cycle);
    // The remainder of a negative number is negative, so it is lifted into the cycle. With dot 10,
    // gap 5 and offset 4 the phase is -4, then 11: the line opens with the last 4 of a gap and the
    // first dot starts at 4. A growing offset thus moves the dashes towards the end.
    if (phase < 0)
        phase += cycle;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2& from = points[i];
        const Vec2 along = points[i + 1] - from;
        const float length = glm::length(along);
        if (!(length > 0) || !std::isfinite(length))
            continue;
        const Vec2 direction = along / length;
        float walked = 0;
        while (walked < length) {
            // A dot length of 0 never gets here with a dot, so nothing is drawn. With a gap of 0,
            // a step of no length takes the phase from dotLength back to 0 and the dashes run on
            // unbroken.
            const bool isInDot = phase < dotLength;
            const float toNextChange = isInDot ? dotLength - phase : cycle - phase;
            const float rest = length - walked;
            const float step = std::min(toNextChange, rest);
            if (isInDot && step > 0)
                dashes.push_back({from + direction * walked, from + direction * (walked + step)});
            // Each step ends on a change of the pattern or at the end of the segment, and lands on it exactly, so
            // that no rounding leaves a step too small to move on, however far the dashes have crawled.
            if (toNextChange <= rest) {
                walked += toNextChange;
                phase = isInDot ? dotLength : 0;
            } else {
                // The phase carries over to the next segment, so the pattern bends round corners.
                // A dot of 10 begun on a segment of 6 leaves phase 6, and its other 4 open the
                // next segment as a second stroke.
                phase += rest;
                break;
            }
        }
    }
    return dashes;
}

// Measures by length and not by number of points. For segments of 30 and 10 at 0.5, 20 of the 40
// are to be covered, so the first segment is cut at two thirds and the second is not reached.
std::vector<UISplineRenderer::Stroke> UISplineRenderer::ProgressAlong(std::span<const Vec2> points, float percent) {
    std::vector<Stroke> strokes;
    float total = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        total += glm::length(points[i + 1] - points[i]);
    float left = total * Clamp01(percent);
    for (size_t i = 0; i + 1 < points.size() && left > 0; ++i) {
        const float length = glm::length(points[i + 1] - points[i]);
        if (length <= left) {
            strokes.push_back({points[i], points[i + 1]});
        } else {
            // Reached only when length is greater than left, which is itself above 0, so the
            // division is never by zero.
            strokes.push_back({points[i], points[i] + (points[i + 1] - points[i]) * (left / length)});
        }
        left -= length;
    }
    return strokes;
}

// Progress strokes are added after the dashes so that they cover them. Both colours are multiplied
// by the graphic's own, so tinting it affects both layers.
void UISplineRenderer::Draw(DrawList& list, const Rect&) const {
    for (const Stroke& dash : m_Dashes)
        list.AddLine(dash.From, dash.To, m_LineWidth, m_PlaceholderColor * GetColor());
    for (const Stroke& stroke : m_ProgressStrokes)
        list.AddLine(stroke.From, stroke.To, m_LineWidth, m_ProgressColor * GetColor());
}

// Runs from the present progress to the full line: starting at 0.4, the halfway point is 0.7. At
// the end the flag is cleared before onComplete, so a new animation started from there keeps its
// own flag.
void UISplineRenderer::AnimateProgressLine(Action onComplete) {
    m_IsAnimatingProgress = true;
    const float from = m_ProgressPercent;
    Tween::Between(this, 0.0f, 1.0f, m_ProgressAnimationDuration, [this, from](float t) {
        SetProgressPercent(from + (1 - from) * Smoothstep(t));
    }).OnComplete(this, [this, onComplete = std::move(onComplete)] {
        SetProgressPercent(1);
        m_IsAnimatingProgress = false;
        onComplete();
    });
}

// Without a dot from Start this returns at once, and onComplete is not called. The dot moves in
// even steps of the spline's parameter, with no easing.
void UISplineRenderer::StartMovingDotAnimation(float duration, Action onComplete) {
    if (!m_MovingDot)
        return;
    m_MovingDot->SetActive(true);
    PlaceDot(0);
    Tween::Between(this, 0.0f, 1.0f, duration, [this](float t) {
        PlaceDot(t);
    }).OnComplete(this, [this, onComplete = std::move(onComplete)] {
        m_MovingDot->SetActive(false);
        onComplete();
    });
}

void UISplineRenderer::PlaceDot(float fraction) {
    if (!m_SplineComputer || !m_MovingDot)
        return;
    const Vec3 world = m_SplineComputer->Evaluate(Clamp01(fraction)).Position;
    // The dot is a child of this object, so its local position uses the same flattened space as
    // Polyline and it stays on the drawn line.
    m_MovingDot->SetLocalPosition(Vec3(Vec2(Object().InverseTransformPoint(world)), 0));
}

} // namespace Tovak
