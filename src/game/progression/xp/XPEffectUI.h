#pragma once

#include "engine/animation/AnimationTrack.h"
#include "game/Game.h"

namespace Tovak {

// The big star that announces experience: it turns once in front of the camera, and then spins and shrinks its way to
// the counter. It has arrived when it has shrunk, so its size in content sets how far it gets.
class XPEffectUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCamera(Ref<Camera> camera) { m_Camera = camera; }

    // `moveTo` is on a screen canvas. A flight under way starts over, and its own `onComplete` is dropped.
    void PlayEffect(Ref<GameObject> moveTo, Action onComplete);

protected:
    void OnLoaded() override { m_FullScale = Object().LocalScale(); }

private:
    void Update() override;

    // The pace of the flight over its seconds.
    VectorCurve m_Curve;

    Ref<Camera> m_Camera;
    Vec3 m_FullScale{1};
    Ref<GameObject> m_MoveToTarget;
    Action m_OnComplete;
    bool m_CanStartMoving = false;
    float m_Time = 0;
};

} // namespace Tovak
