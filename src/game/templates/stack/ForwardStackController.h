#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/core/Singletons.h"

namespace Tovak {

class INode;
class StackManager;

// The runner of the stacking template: it runs forward, a swipe steers it sideways, and touching an idle node takes
// the node into its stack.
class ForwardStackController : public SingletonMB<ForwardStackController> {
public:
    // The layers of idle and of stacked nodes.
    static constexpr int k_IdleNodeLayer = 7;
    static constexpr int k_StackNodeLayer = 6;

    void Describe(Fields& fields) override;

    Ref<Tovak::StackManager> StackManager() const { return m_StackManager; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Update() override;
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    float m_ForwardSpeed = 5;
    float m_SidewaysSpeed = 0.4f;
    Ref<Tovak::StackManager> m_StackManager;
    Vec3 m_SwipeDelta;
    bool m_IsTouching = false;
    float m_MoveX = 0;
};

// A gate that acts on each stacked node that passes it.
class IBuff : public Component {
protected:
    virtual void OnNodePass(INode& node) = 0;
    void OnTriggerEnter(Collider& other) override;
};

NAMED_ENUM(ForwardStackItemTypes, NODE, GATE_1, GATE_2);

// What the stacking template places: the player and the things on the track.
class ForwardStackSO : public Asset {
public:
    struct ItemsList {
        ForwardStackItemTypes InteractableType = ForwardStackItemTypes::NODE;
        Ref<GameObject> Prefab;

        void Describe(Fields& fields);
    };

    std::vector<ItemsList> ItemsListDB;
    OrderedMap<ForwardStackItemTypes, Ref<GameObject>> GetItemsListDB;
    Ref<GameObject> PlayerObject;

    void Describe(Fields& fields) override;

    // Authoring: indexes the list by type. A type listed twice throws.
    void InitItemsList();

    Ref<GameObject> SpawnPlayerObject() const;
};

} // namespace Tovak
