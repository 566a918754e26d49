#pragma once

#include "engine/tween/Ease.h"
#include "game/production/items/Item.h"
#include "game/sdk/core/IManager.h"

#include <list>

namespace Tovak {

class ProductCart;
class TruckQueueManager;

// Something that brings a product cart to its drop point: a delivery man, a scooter or a van. With the call queue it
// waits its turn and comes back when it has delivered.
class ITransportManager : public Component {
public:
    static constexpr float k_DropSeconds = 0.75f;
    static constexpr float k_ReturnSeconds = 2;

    Ref<GameObject> ProductCartSpawnPoint;
    Ref<GameObject> ProductCartDropPoint;
    Ref<GameObject> TransportStartPoint;
    Ref<GameObject> TransportDeliveryPoint;
    Ref<GameObject> ProductCartTemplate;
    bool ShouldUseTransportQueue = false;
    Ref<GameObject> DisplayObject;

    void Describe(Fields& fields) override;

    Ref<ProductCart> ActiveProductCart() const { return m_ActiveProductCart; }
    bool IsTransportDelivering() const { return m_IsTransportDelivering; }
    Ref<Tovak::TruckQueueManager> TransportQueueManager() const { return m_TruckQueueManager; }

    // Authoring: the four points, found by name among the children.
    void CacheReferences();

    Ref<ProductCart> BringProductCartOfType(Item::Type type, float time);

    virtual void MoveAndDeliverProductCart(Action onTruckCleared, float time) = 0;
    virtual void SendForPurchase(float time) = 0;

protected:
    void Awake() override;

    void MoveTo(Vec3 position, Action callback, float time, Ease ease);
    void MoveTo(Vec3 position, Action callback, float time);
    void DropProductCart(Ref<ProductCart> cart, Action callback, Ease ease, float yOffset);
    void DropProductCart(Ref<ProductCart> cart, Action callback, float yOffset);

    bool m_IsTransportDelivering = false;
    Ref<ProductCart> m_ActiveProductCart;

private:
    void Drop(Ref<ProductCart> cart, Action callback, std::optional<Ease> ease, float yOffset);

    Ref<Tovak::TruckQueueManager> m_TruckQueueManager;
};

// A delivery man who carries the cart in his arms.
class HumanTransport : public ITransportManager {
public:
    Signal<> OnProductCartDropped;

    void Describe(Fields& fields) override;
    void MoveAndDeliverProductCart(Action onTruckCleared, float time) override;
    void SendForPurchase(float time) override;

private:
    void Pose(float carrying, std::string_view trigger) const;
    void Face(Vec3 point) const;

    Ref<Animator> m_DeliveryManAnimator;
};

// A scooter that rides its spline once, and drops the cart on the way.
class ScooterTransport : public ITransportManager {
public:
    Signal<> OnProductCartDropped;

    void Describe(Fields& fields) override;
    void MoveAndDeliverProductCart(Action onTruckCleared, float time) override;
    void SendForPurchase(float) override {}

    double CurrentPercent() const { return m_CurrentPercent; }
    float SpeedMultiplier() const { return m_SpeedMultiplier; }

protected:
    void Update() override;

private:
    Ref<Spline> m_DeliverySpline;
    float m_MoveSpeed = 1;
    float m_DeliverProductAt = 0.5f;
    double m_CurrentPercent = 0;
    bool m_CanMoveOnSpline = false;
    bool m_HasDeliveredProduct = false;
    float m_SpeedMultiplier = 1;
    Action m_OnTruckCleared;
};

// A van that opens its doors to set the cart down.
class TruckManager : public ITransportManager {
public:
    static constexpr float k_DoorSeconds = 1;

    void Describe(Fields& fields) override;
    void MoveAndDeliverProductCart(Action onTruckCleared, float time) override;
    void SendForPurchase(float time) override;

private:
    Routine Deliver(Action onTruckCleared, float time);

    Ref<GameObject> m_LDoor;
    Ref<GameObject> m_RDoor;
};

// Lets transports deliver one at a time, in the order they were called.
class TruckQueueManager : public Component, public IManager {
public:
    static constexpr double k_DrainSeconds = 0.1;
    static constexpr float k_DeliverySeconds = 2;

    void OnAwake() override;
    void AddToTruckCallQueue(Ref<ITransportManager> transport) { m_TruckCallQueue.push_back(transport); }
    int QueuedTransports() const { return static_cast<int>(m_TruckCallQueue.size()); }

private:
    void DrainQueue();

    std::list<Ref<ITransportManager>> m_TruckCallQueue;
};

} // namespace Tovak
