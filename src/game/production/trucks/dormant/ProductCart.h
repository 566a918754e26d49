#pragma once

#include "game/production/items/Item.h"
#include "game/templates/business/IBStation.h"

#include <unordered_set>

namespace Tovak {

class IBCustomer;
class IBEmployee;
class ProceduralStockSystem;

// Something that a worker can take items of one kind from.
class IBPickable {
public:
    virtual ~IBPickable() = default;

    virtual Item::Type PickableType() const = 0;
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
    virtual bool HasItemForPickup() const = 0;
    virtual Ref<Item> GetItem() = 0;
};

// A box of items of one kind that a transport sets down and opens. Items are picked from it at random; once it is
// empty it shrinks away and is destroyed.
class ProductCart : public Component, public IBPickable {
public:
    static constexpr float k_OpenSeconds = 0.3f;
    static constexpr double k_EmptyDelaySeconds = 0.5;
    static constexpr float k_ShrinkSeconds = 0.3f;

    Signal<> OnProductCartEmpty;
    Signal<> OnProductCartReady;

    void Describe(Fields& fields) override;

    // Fills the pile from the pool, with the point it will be set down on.
    void Build(Item::Type type, Vec3 dropPoint);
    void Open();
    void Close() {}
    Vec3 StartingPosition() const { return m_StartingPosition; }
    int ItemsLeft() const { return static_cast<int>(m_PickableItemSet.size()); }

    Item::Type PickableType() const override { return m_ItemType; }
    void OnSelected() override;
    void OnDeselected() override;
    bool HasItemForPickup() const override { return !m_PickableItemSet.empty(); }
    Ref<Item> GetItem() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetOutline(float width) const;
    Routine Vanish();

    Ref<ProceduralStockSystem> m_StockingSystem;
    Ref<GameObject> m_LFlap;
    Ref<GameObject> m_RFlap;
    Ref<MeshRenderer> m_PackageMaterialRenderer;
    float m_OpenDegree = 150;
    std::vector<Ref<Item>> m_PickableItemSet;
    Item::Type m_ItemType = Item::Type::WheatCollectable;
    Vec3 m_StartingPosition;
};

// The bag that an employee packs a customer's items into: the items fly in one by one, and the employee then goes
// back to wait, unless it is the receptionist. The customer carries the bag off in a hand.
class ProductBag : public Component {
public:
    static constexpr double k_OpenSeconds = 0.3;
    static constexpr double k_ItemSeconds = 0.2;

    void Describe(Fields& fields) override;

    void AssignEmployeeCustomer(Ref<IBEmployee> employee, Ref<IBCustomer> customer);
    void PackBag();
    void MoveBagToCustomerHands(Ref<GameObject> hand);
    void DisableItems();

    std::vector<Ref<Item>>& ItemsInBag() { return m_ItemsInBag; }

private:
    Routine Pack();
    void FlyIn(Item& item);

    Ref<GameObject> m_Display;
    Ref<Animator> m_Animator;
    Ref<GameObject> m_InBagPoint;
    std::vector<Ref<Item>> m_ItemsInBag;
    Ref<IBCustomer> m_Customer;
    Ref<IBEmployee> m_Employee;
};

// Two places where a held box of items is put down. Their services are not written: each logs so and does nothing,
// but for the second's end of a service, which does nothing at all.
class ProductPickupStation1 : public IBPickupStation {
public:
    void Initialize(Ref<IStationZone> stationZone) override;
    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
};

class ProductPickupStation2 : public IBPickupStation {
public:
    void Initialize(Ref<IStationZone> stationZone) override;
    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> /*serviceDocument*/) {}
};

} // namespace Tovak
