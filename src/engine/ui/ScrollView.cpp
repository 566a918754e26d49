/*
 * Scrolls a content rectangle inside its parent, the viewport, by moving the content's local
 * position. A drag, the wheel, Reveal and a normalized position each work out a wanted position,
 * hold it against Range and pass it to MoveTo. While a drag lasts, LateUpdate measures the
 * content's speed; afterwards Coast spends that speed and draws the content back from beyond its
 * ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Fields.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_CLASS(ScrollView);

namespace {

// How much of the finger's travel the content follows beyond its end, and how quickly it then returns.
constexpr float k_StretchRate = 0.35f;
// A tenth of a second leaves exp(-1.4), about a quarter, of the excess.
constexpr float k_ReturnPerSecond = 14;

constexpr float k_BrakingPerSecond = 30;
constexpr float k_VelocityFollowPerSecond = 20;
constexpr float k_RestingSpeed = 8;
constexpr float k_RestingDistance = 0.5f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields.Required("content", m_Content);
    fields("horizontal", m_Scrolls[Horizontal]);
    fields("vertical", m_Scrolls[Vertical]);
    fields("elastic", m_IsElastic);
    fields("speedLeftAfterSecond", m_SpeedLeftAfterSecond);
    fields("wheelStep", m_WheelStep);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // An axis with nothing to scroll reports the content's pivot, which also avoids a division by
    // zero.
    Vec2 normalized = m_Content->Pivot();
    for (const Dimension d : {Horizontal, Vertical})
        if (range.Size()[d] > 0)
            normalized[d] = (range.Max[d] - Position()[d]) / range.Size()[d];
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Range depends on the content's size, so pending layouts must be done first.
    m_Content->RebuildLayoutNow();
    StopMovement();
    const Rect range = Range();
    MoveTo(range.Max - range.Size() * position);
}

void ScrollView::Reveal(const RectTransform& child) {
    const RectTransform& viewport = Viewport();
    const Rect seen = child.ScreenRect();
    const std::optional<Vec2> low = viewport.ScreenToLocal(seen.Min);
    const std::optional<Vec2> high = viewport.ScreenToLocal(seen.Max);
    if (!low || !high)
        return;
    const Rect shown = viewport.LocalRect();
    // The box's corners can swap order in the viewport's space, for instance when it is turned.
    const Vec2 least = glm::min(*low, *high);
    const Vec2 most = glm::max(*low, *high);
    Vec2 shift{};
    for (const Dimension d : {Horizontal, Vertical}) {
        if (!m_Scrolls[d])
            continue;
        if (least[d] < shown.Min[d])
            shift[d] = shown.Min[d] - least[d];
        // Comes second and counts the first shift, so the upper edge wins. In a viewport from 0 to
        // 100, a child from -20 to 130 is first shifted by 20, then by -30 instead, which puts its
        // top at 100.
        if (most[d] + shift[d] > shown.Max[d])
            shift[d] = shown.Max[d] - most[d];
    }
    if (shift == Vec2())
        return;
    const Rect range = Range();
    StopMovement();
    MoveTo(glm::clamp(Position() + shift, range.Min, range.Max));
}

void ScrollView::HandleDragBegin(const Pointer& pointer) {
    m_IsDragging = true;
    // Measured from where the press began, so the travel made before the drag was recognized is
    // not lost.
    m_GrabOffset = Position() - Viewport().ScreenToLocal(pointer.PressPosition).value_or(Vec2());
    m_LastPosition = Position();
    StopMovement();
}

void ScrollView::HandleDrag(const Pointer& pointer) {
    const std::optional<Vec2> finger = Viewport().ScreenToLocal(pointer.Position);
    if (!finger)
        return;
    const Rect range = Range();
    const Vec2 wanted = *finger + m_GrabOffset;
    const Vec2 allowed = glm::clamp(wanted, range.Min, range.Max);
    // With a rate of 0.35, a finger 100 beyond the end takes the content 35 beyond it.
    MoveTo(m_IsElastic ? Lerp(allowed, wanted, k_StretchRate) : allowed);
}

void ScrollView::HandleDragEnd(const Pointer&) {
    m_IsDragging = false;
}

bool ScrollView::HandleWheel(float notches) {
    const Rect range = Range();
    const Vec2 step = m_Scrolls[Vertical] ? Vec2(0, -m_WheelStep) : Vec2(m_WheelStep, 0);
    StopMovement();
    MoveTo(glm::clamp(Position() + step * notches, range.Min, range.Max));
    return true;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (!m_IsDragging) {
        Coast(seconds);
        return;
    }
    // Follows the content's real movement bit by bit, so one uneven frame does not decide the
    // fling and a finger held still lets the speed fade.
    m_Velocity = Lerp(m_Velocity, (Position() - m_LastPosition) / seconds, seconds * k_VelocityFollowPerSecond);
    m_LastPosition = Position();
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Position() + m_Velocity * seconds;
    Rect range = Range();
    if (!range.Contains(position)) {
        // The content may be about to grow.
        UiSystem::Get().Layouts().Flush();
        range = Range();
    }

    for (const Dimension d : {Horizontal, Vertical}) {
        const float allowed = std::clamp(position[d], range.Min[d], range.Max[d]);
        const float excess = position[d] - allowed;
        const bool springs = m_IsElastic && std::abs(excess) > k_RestingDistance;
        // Excess within the resting distance is dropped at once; otherwise the decay would go on
        // without ever arriving.
        position[d] = allowed + (springs ? excess * std::exp(-k_ReturnPerSecond * seconds) : 0);
        if (m_Velocity[d] == 0)
            continue;
        // Powers of the elapsed time make the slowdown independent of the frame rate: two half
        // seconds leave the same tenth as one whole. Beyond an end the much stronger braking
        // applies.
        m_Velocity[d] *=
            excess == 0 ? std::pow(m_SpeedLeftAfterSecond, seconds) : std::exp(-k_BrakingPerSecond * seconds);
        if (std::abs(m_Velocity[d]) < k_RestingSpeed)
            m_Velocity[d] = 0;
    }
    MoveTo(position);
}

void ScrollView::MoveTo(Vec2 position) {
    GameObject& content = m_Content->Object();
    Vec3 moved = content.LocalPosition();
    for (const Dimension d : {Horizontal, Vertical})
        if (m_Scrolls[d])
            moved[d] = position[d];
    // Skips the write when nothing moved, as Coast comes here on idle frames too.
    if (moved != content.LocalPosition())
        content.SetLocalPosition(moved);
}

Rect ScrollView::Range() const {
    const Rect& view = Viewport().LocalRect();
    // Content smaller than the viewport counts as equally large, which leaves a single position,
    // set by its pivot.
    const Vec2 size = glm::max(m_Content->Size(), view.Size());
    // For a view from 0 to 100 and content 300 high with its pivot at 1, the highest position is
    // 300, where the bottom edges meet, and the lowest is 100, where the tops do.
    const Vec2 highest = view.Min + size * m_Content->Pivot();
    return {highest - (size - view.Size()), highest};
}

} // namespace Engine
