#pragma once

#include "game/production/items/IStock.h"
#include "game/production/warehouses/IWarehouseZone.h"

namespace Tovak {

// A warehouse with its pile, which a goods zone fills and trucks empty.
class WarehouseZone : public IWarehouseZone {
public:
    Ref<IStock> WarehouseStock;

    void Describe(Fields& fields) override;

    int WarehouseSize() const { return ToInt(GetCapacityFromGacha()); }
    int GetAvailableQuantity() const { return WarehouseStock->OccupiedCapacity(); }
    bool CanProvideQuantity(int quantity) const { return GetAvailableQuantity() >= quantity; }

    // Hands out the item that came last, or none. For a stock that only counts, a new one of that kind stands for it.
    bool CanCollectItem() const { return !WarehouseStock->IsStockEmpty(); }
    Ref<Item> CollectItem(Item::Type countedType);

    // Takes up to that many back into the pool, and tells how many.
    int CollectItems(int quantity);
};

} // namespace Tovak
