/*
 * Centres an element by giving it stretched horizontal anchors and the same inset on both sides.
 * Each LateUpdate compares the offsets and the parent's width with those last applied, and applies
 * again when either differs. Corrections needed while the parent's width stands still are counted,
 * and past the limit the clamp stops until Invalidate clears the count.
 */
#include "game/ui/widgets/UIMaxWidthClamp.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Tovak {

REGISTER_CLASS(UIMaxWidthClamp);

namespace {

// Offsets are worked back from a position, which rounds them a little.
bool IsAbout(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

} // namespace

void UIMaxWidthClamp::Describe(Fields& fields) {
    fields("m_MaxWidth", m_MaxWidth);
    fields("m_SideMargin", m_SideMargin);
}

void UIMaxWidthClamp::SetMaxWidth(float width) {
    m_MaxWidth = std::max(width, 1.0f);
    Invalidate();
}

void UIMaxWidthClamp::SetSideMargin(float margin) {
    m_SideMargin = std::max(margin, 0.0f);
    Invalidate();
}

void UIMaxWidthClamp::Invalidate() {
    // With no remembered width, the next TryApply applies afresh even if the offsets still match.
    m_AppliedParentWidth.reset();
    m_FightCount = 0;
}

void UIMaxWidthClamp::OnEnable() {
    Invalidate();
    TryApply();
}

void UIMaxWidthClamp::TryApply() {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // Zero stands for a missing rectangle or parent as well as for a parent without width. Nothing
    // is applied then, and a later frame tries again.
    const float parentWidth = rect && rect->ParentRect() ? rect->ParentRect()->Width() : 0;
    if (m_FightCount > k_MaxFights || parentWidth <= 0)
        return;

    const Rect offsets = rect->Offsets();
    const bool isInsetKept = IsAbout(offsets.Min.x, m_AppliedInset) && IsAbout(offsets.Max.x, -m_AppliedInset);
    const bool isWidthKept = m_AppliedParentWidth && IsAbout(parentWidth, *m_AppliedParentWidth);
    if (isInsetKept && isWidthKept)
        return;

    // A changed parent width is no fight and resets the count. At an unchanged width eight losses
    // are corrected, even with quiet frames between them. The ninth logs the warning, once,
    // because later calls return early above.
    m_FightCount = isWidthKept ? m_FightCount + 1 : 0;
    if (m_FightCount <= k_MaxFights)
        Apply(*rect, parentWidth);
    else
        Log::Warning(
            "[UIMaxWidthClamp] '{}' keeps losing its width to a fit or to its parent's layout, so the clamp is "
            "disabled to avoid a rebuild loop. Give the element a preferred width instead.",
            Object().Name());
}

void UIMaxWidthClamp::Apply(RectTransform& rect, float parentWidth) {
    // A parent of 1000 with margin 40 and limit 900 gives min(920, 900) = 900 and an inset of 50.
    // A parent of 60 gives -20, raised to 0, so the inset is 30.
    const float width = std::max(std::min(parentWidth - 2 * m_SideMargin, m_MaxWidth), 0.0f);
    m_AppliedInset = std::max((parentWidth - width) / 2, 0.0f);
    m_AppliedParentWidth = parentWidth;

    rect.SetAnchors({{0, rect.Anchors().Min.y}, {1, rect.Anchors().Max.y}});
    // Read again once the anchors are set, as that may change the offsets. The vertical pair is
    // then written back as it was read.
    const Rect offsets = rect.Offsets();
    rect.SetOffsets({{m_AppliedInset, offsets.Min.y}, {-m_AppliedInset, offsets.Max.y}});
}

} // namespace Tovak
