/*
 * Places a marker above the top edge of a target and bobs it there with an endless tween.
 */
#include "game/tutorials/HighlightUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Tovak {

REGISTER_CLASS(HighlightUI);

void HighlightUI::Describe(Fields& fields) {
    fields("m_OffsetY", m_OffsetY);
    fields("m_MoveDistance", m_MoveDistance);
    fields("m_Duration", m_Duration);
    fields.Required("m_RectTransform", m_RectTransform);
}

void HighlightUI::StartHighlight(const RectTransform& target) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = target.WorldCorners();
    // The middle of the top edge, raised: corners at (100, 200) and (300, 200) with an offset of
    // 50 give (200, 250).
    const Vec3 rest = (topLeft + topRight) * 0.5f + Axis::Up * m_OffsetY;
    GameObject& marker = m_RectTransform->Object();
    marker.SetPosition(rest);

    // The earlier bob ends before its handle is overwritten, while it can still be stopped.
    m_Tween.Kill();
    m_Tween = Tween::MoveY(marker, rest.y + m_MoveDistance, m_Duration)
                  .Ease(Ease::InOutSine)
                  .Loops(Tween::k_Forever, LoopType::Yoyo);
    // Last, since this may be the activation that wakes it.
    Object().SetActive(true);
}

void HighlightUI::StopHighlight() {
    m_Tween.Kill();
    Object().SetActive(false);
}

} // namespace Tovak
