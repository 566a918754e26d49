/*
 * Start puts the glint one glint width to the left of its anchor, then loops a delayed tween that
 * moves it as far as the width of the component's own rectangle.
 */
#include "game/ui/widgets/ShineSweep.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace Tovak {

REGISTER_CLASS(ShineSweep);

void ShineSweep::Describe(Fields& fields) {
    fields.Required("shineImage", m_ShineImage);
    fields("sweepDuration", m_SweepDuration);
    fields("delay", m_Delay);
}

void ShineSweep::Start() {
    m_ShineImage->SetAnchoredPosition({-m_ShineImage->Width(), 0});
    // Read once, so a rectangle that is resized later keeps the old end point.
    const float endX = RectTransform::Of(Object()).Width();
    UiTween::AnchoredMoveX(m_ShineImage, endX, m_SweepDuration)
        .Ease(Ease::OutSine)
        .Delay(m_Delay)
        .Loops(Tween::k_Forever)
        .Link(this);
}

} // namespace Tovak
