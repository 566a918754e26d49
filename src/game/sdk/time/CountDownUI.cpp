/*
 * Shows one countdown's text, bar and icon. The text changes only when UpdateRemainingTime is
 * called, while the bar is started once in Initialize and given the whole span to fill.
 */
#include "game/sdk/time/CountDownUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/support/Helper.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(CountDownUI);

void CountDownUI::Describe(Fields& fields) {
    fields.Required("m_TimingTMP", m_TimingTMP);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_IconImage", m_IconImage);
    fields.Required("m_IconImageBG", m_IconImageBG);
}

void CountDownUI::Initialize(TimeSpan timeSpan) {
    Object().SetActive(true);
    m_Canvas->SetEnabled(true);
    UpdateRemainingTime(timeSpan);
    // A widget that is used again may still show its last progress, so the bar is emptied before
    // it starts to fill.
    m_ProgressBar->SetProgressTo(0);
    m_ProgressBar->ProgressTo(1, static_cast<float>(timeSpan.TotalSeconds()));
}

void CountDownUI::UpdateRemainingTime(TimeSpan timeSpan) {
    m_TimingTMP->SetText(Helper::Countdown(timeSpan));
}

void CountDownUI::ReturnBack() {
    m_Canvas->SetEnabled(false);
}

void CountDownUI::SetIcon(Ref<Sprite> icon) {
    for (const Ref<Image>& image : {m_IconImage, m_IconImageBG}) {
        image->SetSprite(icon);
        // Without a sprite both images are switched off, so no blank icon or background remains.
        image->Object().SetActive(icon != nullptr);
    }
}

} // namespace Tovak
