#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// Spells out a parked train's snoring.
class ParkedTrainUI : public Component {
public:
    void Describe(Fields& fields) override;

    // The delay is real time.
    void Show(float delay);
    void Hide();

private:
    void Snore();
    void StopSnoring();

    Ref<Label> m_Text;
    float m_AnimationSpeed = 0.5f;

    Tween m_SleepSequence;
    Tween m_DelayTween;
};

} // namespace Tovak
