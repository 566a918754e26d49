#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/IUIObject.h"

namespace Tovak {

// A bar that fills, from 0 to 1. Disabling it stops its animation.
class TovakProgressBar : public IUIObject {
public:
    void Describe(Fields& fields) override;

    float Progress() const;

    // A running animation goes on.
    void SetProgressTo(float percent);

    // Fills at an even pace, in place of any earlier animation.
    void ProgressTo(float percent, float time, Action callback = {}, bool ignoreTimeScale = false);

    // The first jumps to the end and runs the callback; the second leaves the bar where it is and drops the callback.
    void ForceProgressComplete() { m_ProgressTween.Complete(); }
    void StopProgress() { m_ProgressTween.Kill(); }

    void UpdateProgressSpeed(float speed);

protected:
    void OnDisable() override { StopProgress(); }

private:
    Ref<Image> m_FillImage;
    Tween m_ProgressTween;
};

} // namespace Tovak
