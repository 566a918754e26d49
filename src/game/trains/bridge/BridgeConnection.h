#pragma once

#include "game/Game.h"

namespace Tovak {

class BridgeConnection;
class BridgePlacementUIItem;

// A place where tracks meet, each at one of its control points.
class BridgeJunction : public Component {
public:
    struct Connection {
        Ref<Engine::Spline> Spline;
        int PointIndex = 0;
        bool IsServiceTrain = false; // a railway line, which counts only once its track is built far enough
        double MeshClipPercentRequired = 0;

        void Describe(Fields& fields);
    };

    std::vector<Connection> Connections;

    void Describe(Fields& fields) override;

    // A track whose object is active, and a railway line's only once its mesh is built to the clip required.
    static bool IsUsable(const Connection& connection);
    std::vector<Connection> UsableConnections() const;
};

NAMED_ENUM(BridgeNodeType, FRONT, BACK);

// One end of a bridge, where riders get on and off.
class BridgeNode : public Component {
public:
    using BridgeNodeType = Tovak::BridgeNodeType;

    Ref<Tovak::BridgeConnection> BridgeConnection;
    BridgeNodeType NodeType = BridgeNodeType::FRONT;

    void Describe(Fields& fields) override;

    void OnEnterBridge();
    void OnExitBridge();
};

// An arch that lifts one track over the others at a junction for a while, and sinks again once nobody rides it.
class BridgeConnection : public Component {
public:
    struct ConnectionData {
        Ref<Engine::Spline> Spline;
        Ref<BridgeJunction> ConnectionJunction;
        Ref<BridgePlacementUIItem> PlacementUIItem;
        int FrontPointIndex = 0;
        int MidPointIndex = 0;
        int BackPointIndex = 0;
        Vec3 HeightMultiplier{0};
    };

    Ref<Engine::Spline> ConnectionSpline;

    void Describe(Fields& fields) override;

    // Raises the track's middle point and grows the arch.
    void Build(const ConnectionData& data);

    // Marks it due; it goes at once unless it is being ridden.
    void ClearBridge();
    // The sinking alone.
    void DestroyBridge();

    void OnEnterBridge() { m_IsRidingOnBridge = true; }
    void OnExitBridge();

    const ConnectionData& Data() const { return m_ConnectionData; }
    bool IsDestructionDue() const { return m_IsDestructionDue; }
    bool IsRidingOnBridge() const { return m_IsRidingOnBridge; }

private:
    void CheckDestruction();

    Ref<Engine::SplineMesh> m_SplineMesh;
    Ref<BridgeNode> NodeA;
    Ref<BridgeNode> NodeB;
    Ref<GameObject> NodeMidC;
    ConnectionData m_ConnectionData;
    bool m_IsDestructionDue = false;
    bool m_IsRidingOnBridge = false;
    bool m_IsRemoved = false;
};

} // namespace Tovak
