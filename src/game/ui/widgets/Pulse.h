#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// Draws the eye: swells, wiggles and shrinks, over and over.
class Pulse : public Component {
public:
    void Describe(Fields& fields) override;

    // Neither does anything before the component has started.
    void Play() { m_Sequence.Play(); }
    void Pause() { m_Sequence.Pause(); }

protected:
    void Start() override;

private:
    Vec3 m_ScaleUpTo{1};
    float m_ScaleUpTime = 0;
    Vec3 m_ScaleDownTo{1};
    float m_ScaleDownTime = 0;
    float m_Rotation = 15;
    bool m_PlayOnStart = true;

    Tween m_Sequence;
};

} // namespace Tovak
