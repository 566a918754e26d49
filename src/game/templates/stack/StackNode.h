#pragma once

#include "engine/tween/Ease.h"
#include "game/Game.h"

namespace Tovak {

class StackManager;

// A piece that the runner of the stacking template picks up, carries in its stack and loses to obstacles.
class INode : public Component {
public:
    NESTED_NAMED_ENUM(NodeState, IS_HEAD, IDLE, SET_POS, MOVE, HIT_DEBUFF, BONUS);

    float LerpSpeed = 40;

    void Describe(Fields& fields) override;

    // The object that this node follows.
    virtual Ref<GameObject> HeadNode() const = 0;
    virtual void SetHeadNode(Ref<GameObject> headNode) = 0;
    virtual bool AvaiableForPickup() const = 0;

    // A pulse that runs from this node back along the stack.
    virtual void ScaleSignal() = 0;

    // Thrown off the stack by an obstacle, to be picked up again where it lands.
    virtual void RemoveNodeAfterHit() = 0;

    NodeState CurrentState() const { return m_CurretNodeState; }
    void ChangeState(NodeState newState);

protected:
    virtual void OnStateChange(NodeState) {}

    NodeState m_CurretNodeState = NodeState::IDLE;
};

// A node with its own small state machine: it lies idle on the track, settles behind the node it follows, follows it
// with a lag, and is thrown when an obstacle hits it.
class StackNode : public INode {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> HeadNode() const override { return m_HeadNode; }
    void SetHeadNode(Ref<GameObject> headNode) override { m_HeadNode = headNode; }
    bool AvaiableForPickup() const override { return m_IsAvailableForPickup; }
    void ScaleSignal() override;
    void RemoveNodeAfterHit() override;

    // Takes another node into the stack through this one.
    void PickupNode(INode& node);

    void CalculateOffset();
    void LookAwayFrom(const Vec3& point);
    void AnimateThrow();
    void AnimatePaste();
    void TurnOffCollisions();

    bool CanCollide() const { return m_CanCollide; }

protected:
    void Start() override;
    void OnStateChange(NodeState newState) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Update() override;
    void Spin();
    void Follow();

    Ref<GameObject> m_HeadNode;
    bool m_IsFirstNode = false;
    Ref<GameObject> m_TweenModel;
    int m_IdleNodeLayer = 7;
    int m_StackNodeLayer = 6;
    int m_NormalDebuffLayer = 8;
    int m_KillerDebuffLayer = 9;
    Engine::Ease m_Ease = Engine::Ease::Linear;
    float m_ScaleDelta = 0.6f;

    float m_ZOffset = 2.25f;
    bool m_IsAvailableForPickup = false;
    bool m_CanCollide = true;
    Vec3 m_Offset;
    Vec3 m_InitialScale{1};
    Ref<StackManager> m_PlayerStackManager;
    float xDir = 0;
};

} // namespace Tovak
