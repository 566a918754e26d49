#pragma once

#include "game/production/warehouses/IWarehouseZone.h"
#include "game/sdk/stock/IStock.h"

namespace Tovak {

// A warehouse with its pile, which a goods zone fills and trucks empty.
class WarehouseZone : public IWarehouseZone {
public:
    Ref<IStock> WarehouseStock;

    void Describe(Fields& fields) override;

    int WarehouseSize() const { return ToInt(GetCapacityFromGacha()); }
    int GetAvailableQuantity() const { return WarehouseStock->OccupiedCapacity(); }
    bool CanProvideQuantity(int quantity) const { return GetAvailableQuantity() >= quantity; }

    // Hands out the item that came last, or none.
    bool CanCollectItem() const { return !WarehouseStock->IsStockEmpty(); }
    Ref<Item> CollectItem();

    // Takes up to that many back into the pool, and tells how many.
    int CollectItems(int quantity);
};

} // namespace Tovak
