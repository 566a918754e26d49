#pragma once

#include "game/Game.h"

namespace Tovak {

// Rides to and fro along its track, and over any bridge whose end it meets: a harness for trying bridges out.
class TestTrain : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsRidingOnBridge() const { return m_IsRidingOnBridge; }
    Ref<Engine::Spline> CurrentSpline() const { return m_CurrentSpline; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float m_MoveSpeed = 60;
    float m_TravelSpeed = 8;
    float m_SmoothRotationSpeed = 6;
    Ref<Engine::Spline> m_MainSpline;
    Ref<Engine::Spline> m_CurrentSpline;
    int m_CurrentDirection = 1;
    bool m_IsRidingOnBridge = false;
};

} // namespace Tovak
