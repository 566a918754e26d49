/*
 * Moves the player forward and sideways and grows a stack from the nodes it touches. Finger
 * events, connected while the component is enabled, write m_IsTouching and m_SwipeDelta, and
 * Update turns the swipe into movement. Layers carry the state of a pickup: OnTriggerEnter accepts
 * nodes on the idle layer and moves them to the stack layer, the one that IBuff reacts to.
 * ForwardStackSO stands apart: it keeps prefabs by type, and InitItemsList must run before
 * GetItemsListDB is read.
 */
#include "game/templates/stack/ForwardStackController.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/templates/stack/StackManager.h"
#include "game/templates/stack/StackNode.h"

namespace Tovak {

REGISTER_CLASS(ForwardStackController);
REGISTER_CLASS(ForwardStackSO);

void ForwardStackController::Describe(Fields& fields) {
    fields("m_ForwardSpeed", m_ForwardSpeed);
    fields("m_SidewaysSpeed", m_SidewaysSpeed);
    fields.Required("m_StackManager", m_StackManager);
}

void ForwardStackController::OnEnable() {
    Input::Get().OnFingerDown.Connect(this, &ForwardStackController::OnFingerDown);
    Input::Get().OnFingerUpdate.Connect(this, &ForwardStackController::OnFingerUpdate);
    Input::Get().OnFingerUp.Connect(this, &ForwardStackController::OnFingerUp);
}

void ForwardStackController::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this, &ForwardStackController::OnFingerDown);
    Input::Get().OnFingerUpdate.Disconnect(this, &ForwardStackController::OnFingerUpdate);
    Input::Get().OnFingerUp.Disconnect(this, &ForwardStackController::OnFingerUp);
}

void ForwardStackController::OnFingerDown(const Finger& finger) {
    // A touch that begins on the UI does not raise the flag, so pressing a button does not start
    // steering.
    if (!finger.StartedOverUi)
        m_IsTouching = true;
}

void ForwardStackController::OnFingerUp(const Finger&) {
    m_IsTouching = false;
    m_MoveX = 0;
}

void ForwardStackController::OnFingerUpdate(const Finger& finger) {
    m_SwipeDelta = m_IsTouching ? Vec3(finger.ScaledDelta().x, 0, 0) : Vec3();
}

void ForwardStackController::Update() {
    const float delta = static_cast<float>(Time::Delta());
    const float length = glm::length(m_SwipeDelta);
    // Without the threshold a zero swipe would be divided by zero and put NaN into the position.
    const Vec3 direction = length > 0.00001f ? m_SwipeDelta / length : Vec3();
    // The sideways step is capped at 1 unit a frame. With a delta of 0.02 and a speed of 5, a
    // swipe of 4 gives 0.4, and one of 20 gives 2, which is cut to 1.
    const float t = std::clamp(delta * m_SidewaysSpeed * length, 0.0f, 1.0f);
    Object().SetPosition(Object().Position() + direction * t + Axis::Forward * delta * m_ForwardSpeed);
}

void ForwardStackController::OnTriggerEnter(Collider& other) {
    if (other.Layer() != k_IdleNodeLayer)
        return;
    const Ref<INode> node = other.GetComponent<INode>();
    if (!node || !node->AvaiableForPickup())
        return;
    // Changed at once, so that a further contact with the same node fails the layer test above.
    node->Object().SetLayer(k_StackNodeLayer);
    if (!m_StackManager->HeadNodeInStack) {
        m_StackManager->HeadNodeInStack = node;
        m_StackManager->AddNodeToStack(*node);
        node->ChangeState(INode::NodeState::IS_HEAD);
        // The parent comes first, because the local position is measured from it.
        node->Object().SetParent(Object());
        node->Object().SetLocalPosition(m_StackManager->HeadNodePositionAsChild);
    } else {
        // Kept before the new node takes its place, because the new one follows it with a
        // LerpSpeed lower by 1: after a first node at 10 the next two get 9 and 8. HeadNodeInStack
        // is thus the newest node, while IS_HEAD is given here only to the first.
        const Ref<INode> front = m_StackManager->HeadNodeInStack;
        node->SetHeadNode(front->Object());
        node->LerpSpeed = front->LerpSpeed - 1;
        m_StackManager->HeadNodeInStack = node;
        m_StackManager->AddNodeToStack(*node);
        node->ChangeState(INode::NodeState::SET_POS);
        node->ScaleSignal();
    }
    if (TovakSDK::Haptic)
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

void IBuff::OnTriggerEnter(Collider& other) {
    if (other.Layer() != ForwardStackController::k_StackNodeLayer)
        return;
    if (const Ref<INode> node = other.GetComponent<INode>())
        OnNodePass(*node);
}

void ForwardStackSO::ItemsList::Describe(Fields& fields) {
    fields("InteractableType", InteractableType);
    fields("Prefab", Prefab);
}

void ForwardStackSO::Describe(Fields& fields) {
    fields("ItemsListDB", ItemsListDB);
    fields("PlayerObject", PlayerObject);
}

void ForwardStackSO::InitItemsList() {
    // Starting from an empty map lets this run again; otherwise the types from the last run would
    // count as listed twice.
    GetItemsListDB = {};
    for (const ItemsList& item : ItemsListDB) {
        if (GetItemsListDB.Contains(item.InteractableType))
            throw std::invalid_argument("the type " + EnumName(item.InteractableType) + " is listed twice");
        GetItemsListDB.Set(item.InteractableType, item.Prefab);
    }
}

Ref<GameObject> ForwardStackSO::SpawnPlayerObject() const {
    const Ref<GameObject> player = Instantiate(PlayerObject);
    player->SetPositionAndRotation({}, {});
    return player;
}

} // namespace Tovak
