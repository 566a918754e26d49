#pragma once

#include "engine/data/TimeSpan.h"
#include "game/Game.h"

namespace Tovak {

class TovakProgressBar;

// The minutes and seconds left, over a bar that fills, standing in the town.
class CountDownUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the widget, and fills its bar over the whole span.
    void Initialize(TimeSpan timeSpan);
    void UpdateRemainingTime(TimeSpan timeSpan);
    void ReturnBack();

    void SetIcon(Ref<Sprite> icon);
    void HideIcon() { SetIcon(nullptr); }

private:
    Ref<Label> m_TimingTMP;
    Ref<Canvas> m_Canvas;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Image> m_IconImage;
    Ref<Image> m_IconImageBG;
};

} // namespace Tovak
