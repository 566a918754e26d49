/*
 * Lifts one track over a junction and lets it down again. Build raises the track's middle control
 * point and lays an arch through the same three points; ClearBridge marks the bridge due, and
 * CheckDestruction undoes the lift once it is both due and not being ridden. The end nodes pass
 * entries and exits on to the bridge, and the junction decides which of its tracks are usable.
 */
#include "game/trains/bridge/BridgeConnection.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/tween/Tween.h"
#include "game/trains/bridge/BridgeBuilderUI.h"

namespace Tovak {

REGISTER_CLASS(BridgeJunction);
REGISTER_CLASS(BridgeNode);
REGISTER_CLASS(BridgeConnection);

namespace {
constexpr float k_GrowSeconds = 1;
} // namespace

void BridgeJunction::Connection::Describe(Fields& fields) {
    fields.Required("Spline", Spline);
    fields.Required("PointIndex", PointIndex);
    fields("IsServiceTrain", IsServiceTrain);
    fields("MeshClipPercentRequired", MeshClipPercentRequired);
}

void BridgeJunction::Describe(Fields& fields) {
    fields("Connections", Connections);
}

bool BridgeJunction::IsUsable(const Connection& connection) {
    if (!connection.Spline || !connection.Spline->Object().IsActiveInHierarchy())
        return false;
    if (!connection.IsServiceTrain)
        return true;
    const Ref<SplineMesh> mesh = connection.Spline->GetComponent<SplineMesh>();
    // Compares the far end of the mesh clip with the mark: with 0.5 required, 0.4 fails and 0.5
    // passes. A railway line without a mesh is not usable.
    return mesh && mesh->ClipTo() >= connection.MeshClipPercentRequired;
}

std::vector<BridgeJunction::Connection> BridgeJunction::UsableConnections() const {
    std::vector<Connection> usable;
    for (const Connection& connection : Connections)
        if (IsUsable(connection))
            usable.push_back(connection);
    return usable;
}

void BridgeNode::Describe(Fields& fields) {
    fields.Required("BridgeConnection", BridgeConnection);
    fields("NodeType", NodeType);
}

void BridgeNode::OnEnterBridge() {
    BridgeConnection->OnEnterBridge();
}

void BridgeNode::OnExitBridge() {
    BridgeConnection->OnExitBridge();
}

void BridgeConnection::Describe(Fields& fields) {
    fields.Required("ConnectionSpline", ConnectionSpline);
    fields.Required("m_SplineMesh", m_SplineMesh);
    fields.Required("NodeA", NodeA);
    fields.Required("NodeB", NodeB);
    fields.Required("NodeMidC", NodeMidC);
}

void BridgeConnection::Build(const ConnectionData& data) {
    // Kept because removal must lower the same point by the same height.
    m_ConnectionData = data;
    const Spline& track = *data.Spline;
    const Vec3 front = track.Point(data.FrontPointIndex);
    const Vec3 mid = track.Point(data.MidPointIndex) + data.HeightMultiplier;
    const Vec3 back = track.Point(data.BackPointIndex);
    NodeA->Object().SetPosition(front);
    NodeB->Object().SetPosition(back);
    NodeMidC->SetPosition(mid);
    ConnectionSpline->SetPoints({front, mid, back});
    // Adds to the present height, so Build is meant for one call per bridge: a middle at 2 raised
    // by 14 goes to 16, and the single subtraction in CheckDestruction brings it back to 2.
    data.Spline->SetPoint(data.MidPointIndex, mid);

    m_SplineMesh->SetClipRange(0, 0);
    Tween::Between(m_SplineMesh, 0.0, 1.0, k_GrowSeconds, [mesh = m_SplineMesh](double to) {
        mesh->SetClipRange(0, to);
    }).Ease(Ease::OutQuad);
}

void BridgeConnection::ClearBridge() {
    m_IsDestructionDue = true;
    CheckDestruction();
}

void BridgeConnection::OnExitBridge() {
    m_IsRidingOnBridge = false;
    CheckDestruction();
}

void BridgeConnection::CheckDestruction() {
    if (!m_IsDestructionDue || m_IsRidingOnBridge || m_IsRemoved)
        return;
    // The sinking takes a second, in which ClearBridge or OnExitBridge can lead here again;
    // without this flag the track would be lowered twice.
    m_IsRemoved = true;
    if (m_ConnectionData.PlacementUIItem)
        m_ConnectionData.PlacementUIItem->Clear();
    const Ref<Spline> track = m_ConnectionData.Spline;
    track->SetPoint(m_ConnectionData.MidPointIndex,
                    track->Point(m_ConnectionData.MidPointIndex) - m_ConnectionData.HeightMultiplier);
    DestroyBridge();
}

void BridgeConnection::DestroyBridge() {
    // Moves the start of the clip towards its end, so the arch vanishes in the direction it grew.
    // The object has to last until the tween is done.
    Tween::Between(m_SplineMesh, 0.0, 1.0, k_GrowSeconds,
                   [mesh = m_SplineMesh](double from) { mesh->SetClipRange(from, 1); })
        .Ease(Ease::OutQuad)
        .OnComplete(this, [this] { Object().Destroy(); });
}

} // namespace Tovak
