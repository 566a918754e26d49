/*
 * Drives a node from lying idle, through being carried, to being thrown off and lying idle again.
 * A carried node that touches an idle one hands it to PickupNode, which links it to the current
 * front and puts it in SET_POS. Update then closes the gap and switches to MOVE, where the node
 * trails its target each frame. An obstacle goes through the StackManager, which calls
 * RemoveNodeAfterHit on the nodes it throws off, and the end of the throw makes them idle.
 */
#include "game/templates/stack/StackNode.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenSequence.h"
#include "game/templates/stack/ForwardStackController.h"
#include "game/templates/stack/StackManager.h"

namespace Tovak {

REGISTER_CLASS(StackNode);

namespace {

constexpr float k_SettleSpeed = 150;
constexpr float k_SettledDistance = 0.5f;
constexpr float k_FollowRate = 40;
constexpr float k_PulseSeconds = 0.1f;
// Shorter than one phase of the pulse, so the next node starts to swell before this one has
// finished swelling.
constexpr float k_PulseRipple = 0.065f;

} // namespace

void INode::Describe(Fields& fields) {
    fields("m_CurretNodeState", m_CurretNodeState);
    fields("LerpSpeed", LerpSpeed);
}

// The state is stored before the hook runs, so the hook already sees the new one.
void INode::ChangeState(NodeState newState) {
    m_CurretNodeState = newState;
    OnStateChange(newState);
}

void StackNode::Describe(Fields& fields) {
    INode::Describe(fields);
    fields("m_HeadNode", m_HeadNode);
    fields("m_IsFirstNode", m_IsFirstNode);
    fields.Required("m_TweenModel", m_TweenModel);
    fields("m_IdleNodeLayer", m_IdleNodeLayer);
    fields("m_StackNodeLayer", m_StackNodeLayer);
    fields("m_NormalDebuffLayer", m_NormalDebuffLayer);
    fields("m_KillerDebuffLayer", m_KillerDebuffLayer);
    fields("m_Ease", m_Ease);
    fields("m_ScaleDelta", m_ScaleDelta);
}

void StackNode::Start() {
    const Ref<ForwardStackController> player = ForwardStackController::Instance();
    // Read before the early return, because ScaleSignal builds its sizes from it. Each pulse aims
    // at fixed sizes and not at the current one, so a pulse that interrupts another still ends at
    // the original scale.
    m_InitialScale = m_TweenModel->LocalScale();
    if (!player) {
        // Nothing can pick it up, and nothing does.
        Log::Warning("[StackNode] {} has no runner to join", Object().Path());
        m_CurretNodeState = NodeState::IDLE;
        return;
    }
    m_PlayerStackManager = player->StackManager();
    m_ZOffset = m_PlayerStackManager->DistanceBetweenNodes();
    if (m_IsFirstNode) {
        ChangeState(NodeState::IS_HEAD);
        return;
    }
    // Set directly and not through ChangeState, so the object keeps the layer it was authored
    // with.
    m_CurretNodeState = NodeState::IDLE;
    m_IsAvailableForPickup = true;
}

void StackNode::OnStateChange(NodeState newState) {
    switch (newState) {
    case NodeState::IS_HEAD:
    case NodeState::BONUS: m_IsAvailableForPickup = false; break;
    case NodeState::IDLE:
        m_IsAvailableForPickup = true;
        // Undoes the block that RemoveNodeAfterHit put on collisions for the length of the throw.
        m_CanCollide = true;
        Object().SetLayer(m_IdleNodeLayer);
        break;
    // The followed object must be set before this state is entered, since both the offset and xDir
    // are read from it. Starting xDir at the followed x keeps Follow from easing out of an old
    // value.
    case NodeState::SET_POS:
        m_IsAvailableForPickup = false;
        CalculateOffset();
        xDir = m_HeadNode->Position().x;
        break;
    case NodeState::HIT_DEBUFF: m_HeadNode = nullptr; break;
    case NodeState::MOVE: break;
    }
}

// The resting place lies m_ZOffset further along z than the followed object, at this node's own
// height. With the object at z 10 and an offset of 2.25, that is z 12.25.
void StackNode::CalculateOffset() {
    m_Offset = m_HeadNode->Position() + Vec3(0, 0, m_ZOffset);
    m_Offset.y = Object().Position().y;
}

void StackNode::Update() {
    switch (m_CurretNodeState) {
    case NodeState::IS_HEAD: Spin(); break;
    case NodeState::SET_POS: {
        if (!m_HeadNode)
            break;
        CalculateOffset();
        const Vec3 position = Object().Position();
        const Vec3 gap = m_Offset - position;
        // At 60 frames a second the step is 2.5 units. A gap no longer than the step is closed at
        // once, which prevents overshoot and also keeps a zero distance out of the division below.
        const float step = k_SettleSpeed * static_cast<float>(Time::Delta());
        const float distance = glm::length(gap);
        Object().SetPosition(distance <= step ? m_Offset : position + gap / distance * step);
        if (glm::distance(Object().Position(), m_Offset) < k_SettledDistance)
            ChangeState(NodeState::MOVE);
        break;
    }
    case NodeState::MOVE:
        if (m_HeadNode)
            Follow();
        Spin();
        break;
    default: break;
    }
}

// Eases twice: xDir moves towards the followed x at LerpSpeed, then the position moves towards the
// target at k_FollowRate. With a LerpSpeed of 30 and a frame of 0.02 s, xDir covers 0.6 of its gap
// and the position 0.8 of its own. The clamps make a long frame land on the target instead of
// passing it.
void StackNode::Follow() {
    const float delta = static_cast<float>(Time::Delta());
    const Vec3 followed = m_HeadNode->Position();
    xDir += (followed.x - xDir) * std::clamp(LerpSpeed * delta, 0.0f, 1.0f);
    const Vec3 position = Object().Position();
    const Vec3 target(xDir, position.y, followed.z + m_ZOffset);
    Object().SetPosition(position + (target - position) * std::clamp(delta * k_FollowRate, 0.0f, 1.0f));
    if (m_PlayerStackManager->NodesHaveSnakeLikeMovement)
        LookAwayFrom(followed);
}

void StackNode::LookAwayFrom(const Vec3& point) {
    // The followed point mirrored through this node: from x 5, a point at 3 gives 7. When the two
    // coincide there is no direction to look in, so the rotation is left alone.
    const Vec3 away = 2.0f * Object().Position() - point;
    if (glm::distance(away, Object().Position()) > 1e-5f)
        Object().LookAt(away);
}

void StackNode::Spin() {
    if (m_PlayerStackManager && m_PlayerStackManager->NodesRotateWhileMoving)
        m_TweenModel->SetLocalRotation(m_TweenModel->LocalRotation() *
                                       glm::angleAxis(glm::radians(m_PlayerStackManager->RotationSpeed), Axis::Right));
}

// With an initial scale of 1 and a delta of 0.6, the model goes to 1.6, then 0.5, then back to 1.
// The pulse passes from node to node through m_HeadNode and ends at the first node or at a broken
// link.
void StackNode::ScaleSignal() {
    TweenSequence(this)
        .Append(Tween::Scale(m_TweenModel, m_InitialScale + Vec3(m_ScaleDelta), k_PulseSeconds).Ease(m_Ease))
        .Append(Tween::Scale(m_TweenModel, m_InitialScale - Vec3(m_ScaleDelta - 0.1f), k_PulseSeconds))
        .Append(Tween::Scale(m_TweenModel, m_InitialScale, k_PulseSeconds));
    if (m_IsFirstNode || !m_HeadNode)
        return;
    After(k_PulseRipple, [this] {
        // Tested again because a hit during the delay clears the link.
        if (m_HeadNode)
            if (const Ref<INode> followed = m_HeadNode->GetComponent<INode>())
                followed->ScaleSignal();
    });
}

void StackNode::PickupNode(INode& node) {
    // Read before HeadNodeInStack is replaced below. The new node follows the front of the stack,
    // even when a node further back touched it.
    const Ref<INode> front = m_PlayerStackManager->HeadNodeInStack;
    node.Object().SetLayer(m_StackNodeLayer);
    node.SetHeadNode(front->Object());
    // Each pickup follows more loosely than the one before, 40 then 39 then 38, and never below 1,
    // so the sideways lag grows towards the front.
    node.LerpSpeed = std::max(1.0f, front->LerpSpeed - 1);
    m_PlayerStackManager->HeadNodeInStack = node;
    m_PlayerStackManager->AddNodeToStack(node);
    node.ChangeState(NodeState::SET_POS);
    node.ScaleSignal();
}

void StackNode::OnTriggerEnter(Collider& other) {
    // An idle node waits to be touched and collects nothing itself. The manager is null when Start
    // found no runner.
    if (m_IsAvailableForPickup || !m_CanCollide || !m_PlayerStackManager)
        return;
    const int layer = other.Layer();
    if (layer == m_IdleNodeLayer) {
        const Ref<INode> node = other.GetComponent<INode>();
        if (node && node->AvaiableForPickup())
            PickupNode(*node);
    } else if (layer == m_NormalDebuffLayer) {
        m_PlayerStackManager->RemoveAllUptoThis(*this);
    } else if (layer == m_KillerDebuffLayer) {
        m_PlayerStackManager->KillUptoThis(*this);
    }
}

void StackNode::RemoveNodeAfterHit() {
    Object().SetLayer(m_IdleNodeLayer);
    // Until the throw ends the node neither reacts to triggers nor can be picked up, as HIT_DEBUFF
    // leaves its availability off. It is unparented before the throw so that the local height
    // moves are not relative to a moving parent.
    m_CanCollide = false;
    ChangeState(NodeState::HIT_DEBUFF);
    Object().SetParent(nullptr);
    AnimateThrow();
}

// The x is a place across the track, while the z counts from where the node stands. The rise of 4
// and the fall of 4 take 0.25 s each, which matches the 0.5 s slide.
void StackNode::AnimateThrow() {
    const auto x = static_cast<float>(Random::Range(-3, 3));
    const float z = Object().Position().z + static_cast<float>(Random::Range(20, 25));
    TweenSequence(this)
        .Append(Tween::MoveX(Object(), x, 0.5f).Ease(Ease::InOutSine))
        .Join(Tween::MoveZ(Object(), z, 0.5f).Ease(Ease::InOutSine))
        .Join(Tween::LocalMoveY(Object(), 4, 0.25f)
                  .Relative()
                  .OnComplete(this, [this] { Tween::LocalMoveY(Object(), -4, 0.25f).Relative(); }))
        .OnComplete(this, [this] { ChangeState(NodeState::IDLE); });
}

void StackNode::AnimatePaste() {
    TweenSequence(this)
        .Append(Tween::Scale(Object(), 1.5f, 0.1f).Ease(Ease::Linear))
        .Append(Tween::Scale(Object(), 1, 0.1f).Ease(Ease::Linear));
}

void StackNode::TurnOffCollisions() {
    m_CanCollide = false;
    After(0.5, [this] { m_CanCollide = true; });
}

} // namespace Tovak
