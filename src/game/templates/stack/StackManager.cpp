/*
 * Keeps the carried nodes in a vector whose last element is the front. A hit cuts the vector from
 * the struck node to its end, while the other removals take out one node at a time.
 * HeadNodeInStack names the node that the next pickup will follow, and StackNode::PickupNode sets
 * it alongside its call to AddNodeToStack.
 */
#include "game/templates/stack/StackManager.h"

#include "engine/content/Fields.h"
#include "game/templates/stack/StackNode.h"

namespace Tovak {

REGISTER_CLASS(StackManager);

void StackManager::Describe(Fields& fields) {
    fields("m_DistanceBetweenNodes", m_DistanceBetweenNodes);
    fields("m_StartingHeadNode", m_StartingHeadNode);
    fields("NodesHaveSnakeLikeMovement", NodesHaveSnakeLikeMovement);
    fields("NodesRotateWhileMoving", NodesRotateWhileMoving);
    fields("RotationSpeed", RotationSpeed);
    fields("HeadNodePositionAsChild", HeadNodePositionAsChild);
}

void StackManager::Awake() {
    if (!m_StartingHeadNode)
        return;
    HeadNodeInStack = m_StartingHeadNode;
    m_CollectedNodes.push_back(m_StartingHeadNode);
}

void StackManager::RemoveAllUptoThis(INode& node) {
    RemoveFrom(node, false);
}

void StackManager::KillUptoThis(INode& node) {
    RemoveFrom(node, true);
}

// Pops from the back until only the nodes before the hit one are left. With five nodes and a hit
// at index 2, indices 4, 3 and 2 go in that order and index 1 becomes the front.
void StackManager::RemoveFrom(INode& node, bool destroys) {
    const auto place = std::ranges::find(m_CollectedNodes, Ref<INode>(node));
    if (place == m_CollectedNodes.end())
        return;
    const auto hit = static_cast<std::size_t>(place - m_CollectedNodes.begin());
    while (m_CollectedNodes.size() > hit) {
        // Copied before the pop, which ends the element that back() refers to.
        const Ref<INode> front = m_CollectedNodes.back();
        m_CollectedNodes.pop_back();
        if (!front)
            continue;
        if (destroys)
            front->Object().Destroy();
        else
            front->RemoveNodeAfterHit();
    }
    if (hit < 1) {
        HeadNodeInStack = nullptr;
        Log::Info("GAME OVER");
    } else {
        HeadNodeInStack = m_CollectedNodes[hit - 1];
    }
}

void StackManager::SnatchNode(INode& node) {
    if (std::erase(m_CollectedNodes, Ref<INode>(node)) == 0)
        return;
    node.SetEnabled(false);
    // With A, B and C in the stack, taking out B makes C follow A.
    ResetNodes();
}

void StackManager::ResetNodes() {
    for (std::size_t i = 1; i < m_CollectedNodes.size(); ++i)
        m_CollectedNodes[i]->SetHeadNode(m_CollectedNodes[i - 1]->Object());
}

// Needs a stack that is not empty, which both callers check first.
void StackManager::TakeFront() {
    m_CollectedNodes.pop_back();
    if (!m_CollectedNodes.empty())
        HeadNodeInStack = m_CollectedNodes.back();
}

void StackManager::SnatchLastNode() {
    if (m_CollectedNodes.empty())
        return;
    const Ref<INode> front = m_CollectedNodes.back();
    TakeFront();
    front->SetEnabled(false);
}

void StackManager::RemoveFromStack(INode&, float timeToDestroy) {
    if (m_CollectedNodes.empty())
        return;
    const Ref<INode> front = m_CollectedNodes.back();
    TakeFront();
    const Ref<GameObject> removed = front->Object();
    // The object may be gone before the time is up, so the callback tests it again.
    After(timeToDestroy, [removed] {
        if (removed)
            removed->Destroy();
    });
}

} // namespace Tovak
