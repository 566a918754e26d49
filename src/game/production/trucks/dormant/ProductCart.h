#pragma once

#include "game/production/items/Item.h"

#include <unordered_set>

namespace Engine {
class MeshRenderer;
}

namespace Tovak {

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

// TODO(IBEmployee): the product bag, which packs a customer's items and sends the employee who packed it back to idle.
// TODO(IBPickupStation): the two product pickup stations, whose services are not written.

} // namespace Tovak
