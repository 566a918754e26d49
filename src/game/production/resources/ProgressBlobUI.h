#pragma once

#include "game/Game.h"

namespace Tovak {

class TovakProgressBar;

// A dial in the town that fills while something is being made.
class ProgressBlobUI : public Component {
public:
    void Describe(Fields& fields) override;

    void PaintAndShow(float currentProgress, float totalTime, Vec3 position);
    void Hide() { Object().SetActive(false); }

private:
    Ref<TovakProgressBar> m_PickupProgressUI;
};

} // namespace Tovak
