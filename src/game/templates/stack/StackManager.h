#pragma once

#include "game/Game.h"

namespace Tovak {

class INode;

// The runner's stack, oldest node first and the front last.
class StackManager : public Component {
public:
    bool NodesHaveSnakeLikeMovement = false;
    bool NodesRotateWhileMoving = false;
    float RotationSpeed = 0;
    Vec3 HeadNodePositionAsChild;
    Ref<INode> HeadNodeInStack;

    void Describe(Fields& fields) override;

    float DistanceBetweenNodes() const { return m_DistanceBetweenNodes; }
    const std::vector<Ref<INode>>& CollectedNodes() const { return m_CollectedNodes; }

    void AddNodeToStack(INode& node) { m_CollectedNodes.emplace_back(node); }

    // An obstacle hit this node: it and every node in front of it are thrown off, or destroyed. A node that is not in
    // the stack takes nothing with it.
    void RemoveAllUptoThis(INode& node);
    void KillUptoThis(INode& node);

    // Take one node out: any of them, the front one, or the front one destroyed after a while. An empty stack gives
    // nothing.
    void SnatchNode(INode& node);
    void SnatchLastNode();
    void RemoveFromStack(INode& node, float timeToDestroy);

    // Every node from the second on follows the one before it.
    void ResetNodes();

protected:
    void Awake() override;

private:
    void RemoveFrom(INode& node, bool destroys);
    void TakeFront();

    float m_DistanceBetweenNodes = 2.25f;
    Ref<INode> m_StartingHeadNode;
    std::vector<Ref<INode>> m_CollectedNodes;
};

} // namespace Tovak
