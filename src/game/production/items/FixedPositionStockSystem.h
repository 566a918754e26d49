#pragma once

#include "engine/data/SlotSet.h"
#include "game/production/items/Item.h"
#include "game/production/items/StockGrid.h"

namespace Tovak {

// Sets items down on a fixed grid, such as the crops of a field. It announces nothing and closes no gaps: whichever
// item leaves, the next goes to the highest place that was filled.
class FixedPositionStockSystem : public Component {
public:
    void Describe(Fields& fields) override { m_Grid.Describe(fields); }

    // Of places, not of items.
    int Count() const { return m_Grid.PlaceCount(); }
    const std::vector<PosRot>& StockPositions() const { return m_Grid.Places(); }

    bool IsStockFull() const { return m_CurrentStashIndex >= Count(); }
    bool IsStockEmpty() const { return m_CurrentStashIndex == 0; }

    // A copy, which may be walked while items are removed.
    std::vector<Ref<Item>> GetAllItems() const { return {m_StockItems.begin(), m_StockItems.end()}; }

    // The caller activates what it adds, and moves on what it removes or clears.
    void AddItemWithoutTween(Ref<Item> item);
    void RemoveItemFromStock(Ref<Item> item);
    void Clear();

    // Authoring.
    void CacheStashPositions() { m_Grid.CacheAllPlaces(); }
    void TestBuildStash(Ref<GameObject> itemTemplate) { m_Grid.BuildSample(itemTemplate, Object()); }

protected:
    void OnLoaded() override { m_Grid.CacheStartingPlaces(); }

private:
    StockGrid m_Grid;
    SlotSet<Ref<Item>> m_StockItems;
    int m_CurrentStashIndex = 0;
};

} // namespace Tovak
