/*
 * Sets a fill image directly or through one tween that the bar keeps, so finishing, stopping and
 * changing speed act on that tween. Progress is read back from the image, not stored.
 */
#include "game/ui/TovakProgressBar.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace Tovak {

REGISTER_CLASS(TovakProgressBar);

void TovakProgressBar::Describe(Fields& fields) {
    fields.Required("m_FillImage", m_FillImage);
}

float TovakProgressBar::Progress() const {
    return m_FillImage->FillAmount();
}

void TovakProgressBar::SetProgressTo(float percent) {
    m_FillImage->SetFillAmount(percent);
}

void TovakProgressBar::ProgressTo(float percent, float time, Action callback, bool ignoreTimeScale) {
    // Otherwise the old tween would go on writing the fill beside the new one.
    StopProgress();
    m_ProgressTween = UiTween::Fill(m_FillImage, percent, time)
                          .Ease(Ease::Linear)
                          .Unscaled(ignoreTimeScale)
                          .OnComplete(std::move(callback));
}

void TovakProgressBar::UpdateProgressSpeed(float speed) {
    // A speed given while nothing plays is not remembered.
    if (m_ProgressTween.IsPlaying())
        m_ProgressTween.TimeScale(speed);
}

} // namespace Tovak
