#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

// Stacks items on a list of points around an origin, the last one added on top. It holds as many as it has points.
class StockingSystem : public Component {
public:
    void Describe(Fields& fields) override;

    // In the origin's space.
    std::vector<Vec3>& StockingPoints() { return m_StockingPoints; }

    // The item flies there on an arc, or is there at once. A full stock refuses it in silence.
    void AddItem(Ref<Item> item);
    void AddItemWithoutTween(Ref<Item> item);

    // The last item added, or none.
    Ref<Item> RemoveItem();

    bool IsStockEmpty() const { return m_ItemsStock.empty(); }
    int ItemsInStock() const { return static_cast<int>(m_ItemsStock.size()); }
    bool IsStockFull() const { return ItemsInStock() == static_cast<int>(m_StockingPoints.size()); }

private:
    bool HasRoom() const { return ItemsInStock() < static_cast<int>(m_StockingPoints.size()); }

    Ref<GameObject> m_StockingOriginTransform;
    Vec3 m_ItemLocalRotation{0, 90, 0};
    std::vector<Vec3> m_StockingPoints;
    std::vector<Ref<Item>> m_ItemsStock;
};

} // namespace Tovak
