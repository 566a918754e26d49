#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// A gentle swell and wiggle about the object's own size and angle, to which it returns when disabled.
class LightPulse : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_ScaleMultiplier = 1.1f;
    float m_ScaleTime = 0.5f;
    float m_Rotation = 5;

    Vec3 m_BaseScale{1};
    Quat m_BaseRotation;
    Tween m_Sequence;
};

} // namespace Tovak
