/*
 * Fills the grid's places in order, with m_CurrentStashIndex as both the next place and the test
 * for full or empty.
 */
#include "game/production/items/FixedPositionStockSystem.h"

namespace Tovak {

REGISTER_CLASS(FixedPositionStockSystem);

void FixedPositionStockSystem::AddItemWithoutTween(Ref<Item> item) {
    if (IsStockFull())
        return;
    const PosRot& place = StockPositions().at(static_cast<std::size_t>(m_CurrentStashIndex++));
    item->LocalSpawnAt(place.LocalPos, ToEuler(place.LocalRot), Object());
    m_StockItems.Add(item);
}

void FixedPositionStockSystem::RemoveItemFromStock(Ref<Item> item) {
    // An item that is not in the set leaves the index alone, so removing it twice is harmless.
    if (m_StockItems.Remove(item))
        --m_CurrentStashIndex;
}

void FixedPositionStockSystem::Clear() {
    m_StockItems.Clear();
    m_CurrentStashIndex = 0;
}

} // namespace Tovak
