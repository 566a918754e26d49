/*
 * Adds a physical stock to the warehouse and takes items out of it, one by one or in bulk, through
 * the level's pool.
 */
#include "game/production/warehouses/WarehouseZone.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(WarehouseZone);

void WarehouseZone::Describe(Fields& fields) {
    IWarehouseZone::Describe(fields);
    fields.Required("WarehouseStock", WarehouseStock);
}

Ref<Item> WarehouseZone::CollectItem(Item::Type countedType) {
    return GameManager::Instance()->GetManager<LevelPool>()->TakeFromStock(*WarehouseStock, countedType);
}

int WarehouseZone::CollectItems(int quantity) {
    // Fixed before the loop, as each removal lowers the available quantity. With 3 in stock,
    // asking for 5 takes 3, and a negative request takes none.
    const int count = std::clamp(quantity, 0, GetAvailableQuantity());
    for (int taken = 0; taken < count; ++taken)
        GameManager::Instance()->GetManager<LevelPool>()->ReturnItemToPool(WarehouseStock->RemoveItemFromStock());
    return count;
}

} // namespace Tovak
