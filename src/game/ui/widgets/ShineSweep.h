#pragma once

#include "game/Game.h"

namespace Tovak {

// Sweeps a glint across its rectangle, from beyond the left edge, over and over.
class ShineSweep : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<RectTransform> m_ShineImage;
    float m_SweepDuration = 0.6f;
    float m_Delay = 2;
};

} // namespace Tovak
