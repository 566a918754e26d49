/*
 * Drives a train back and forth along a spline. Each frame it finds its place on the current
 * spline, aims at a point farther along and moves towards it; touching a bridge node swaps that
 * spline between the main track and the arch.
 */
#include "game/trains/bridge/TestTrain.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "game/trains/bridge/BridgeConnection.h"

namespace Tovak {

REGISTER_CLASS(TestTrain);

void TestTrain::Describe(Fields& fields) {
    fields("m_MoveSpeed", m_MoveSpeed);
    fields("m_TravelSpeed", m_TravelSpeed);
    fields("m_SmoothRotationSpeed", m_SmoothRotationSpeed);
    fields.Required("m_MainSpline", m_MainSpline);
}

void TestTrain::Start() {
    m_CurrentSpline = m_MainSpline;
}

void TestTrain::Update() {
    if (!m_CurrentSpline)
        return;
    const SplineSample here = m_CurrentSpline->Project(Object().Position());
    // Turns only when heading for that end: at 0.97 going forward it flips once, and the backward
    // heading no longer matches on the next frame. On an arch it does not turn.
    if (!m_IsRidingOnBridge &&
        ((m_CurrentDirection > 0 && here.Percent >= 0.96) || (m_CurrentDirection < 0 && here.Percent <= 0.04)))
        m_CurrentDirection = -m_CurrentDirection;
    // m_TravelSpeed is how far ahead to aim, while m_MoveSpeed sets the step: 60 at 1/60 s gives 1
    // unit.
    const double ahead = m_CurrentSpline->Travel(
        here.Percent, m_TravelSpeed, m_CurrentDirection > 0 ? SplineDirection::Forward : SplineDirection::Backward);
    const SplineSample target = m_CurrentSpline->Evaluate(ahead);
    const float step = static_cast<float>(Time::Delta());
    Object().SetPosition(MoveTowards(Object().Position(), target.Position, m_MoveSpeed * step));
    const Quat facing = LookRotation(target.Forward * static_cast<float>(m_CurrentDirection));
    Object().SetRotation(Slerp(Object().Rotation(), facing, step * m_SmoothRotationSpeed));
}

// A bridge's end switches between the track and the arch.
void TestTrain::OnTriggerEnter(Collider& other) {
    if (other.Layer() != 8)
        return;
    const Ref<BridgeNode> node = other.GetComponent<BridgeNode>();
    if (!node)
        return;
    Log::Info("OnPassed Bridge Node");
    // The first node met boards the bridge and the next one leaves it, whichever end each is.
    if (m_IsRidingOnBridge) {
        m_IsRidingOnBridge = false;
        m_CurrentSpline = m_MainSpline;
        node->OnExitBridge();
    } else {
        m_IsRidingOnBridge = true;
        m_CurrentSpline = node->BridgeConnection->ConnectionSpline;
        node->OnEnterBridge();
    }
}

} // namespace Tovak
