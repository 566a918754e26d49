#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// Swells and shrinks, over and over. Its two kinds differ in when they run.
class ScalePulse : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void BuildSequence();

    Tween m_Sequence;

private:
    Vec3 m_ScaleUpTo{1.1f};
    float m_ScaleUpTime = 0;
    Vec3 m_ScaleDownTo{1};
    float m_ScaleDownTime = 0;
};

// Runs when code says so.
class CustomPulse : public ScalePulse {
public:
    void Play() { m_Sequence.Play(); }
    void Pause() { m_Sequence.Pause(); }

protected:
    void Awake() override;
};

// Runs while it is enabled, after a delay.
class SimplePulse : public ScalePulse {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_StartDelay = 0;
};

} // namespace Tovak
