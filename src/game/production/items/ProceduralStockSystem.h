#pragma once

#include "game/production/items/IStock.h"
#include "game/production/items/StockGrid.h"

#include <unordered_map>

namespace Tovak {

// A pile that shows its items on a grid, in the order they came. Its signals are raised while an item is still in the
// air. A full pile refuses an item in silence, and an item that is taken out stays where it is for the caller to move.
class ProceduralStockSystem : public IStock {
public:
    void Describe(Fields& fields) override;

    // Item i belongs to place i.
    const std::vector<Ref<Item>>& Items() const { return m_Items; }
    const std::vector<PosRot>& StockPositions() const { return m_Grid.Places(); }

    bool IsStockFull() const override { return OccupiedCapacity() >= TotalCapacity(); }
    bool IsStockEmpty() const override { return m_Items.empty(); }
    int TotalCapacity() const override { return m_Grid.PlaceCount(); }
    int OccupiedCapacity() const override { return static_cast<int>(m_Items.size()); }
    int OccupiedCapacityRespectingTweens() const override {
        return OccupiedCapacity() - static_cast<int>(m_Flights.size());
    }

    // The item flies straight, flies in an arc, or is there at once.
    void AddItem(Ref<Item> item) override { Add(item, Arrival::Straight); }
    void AddItemWithJump(Ref<Item> item) override { Add(item, Arrival::Arc); }
    void AddItemWithoutTween(Ref<Item> item) override { Add(item, Arrival::AtOnce); }
    void AddItemWithoutTweenAndWithoutNotifying(Ref<Item> item) { Add(item, Arrival::Unannounced); }

    // Take the latest item, or another, after which the rest close the gap. Empty when there is no such item.
    Ref<Item> RemoveItemFromStock() override { return RemoveItemAtIndex(OccupiedCapacity() - 1); }
    Ref<Item> RemoveItemAtIndex(int index);
    void RemoveItemFromStock(Ref<Item> item) { RemoveItemAtIndex(IndexOf(item)); }

    // A pile only grows. The first announces the size, also when it is the same.
    void IncreaseStockSizeBy(int value) override;
    void SetStockSize(int value) override { m_Grid.GrowTo(value); }

    // Authoring.
    void CacheStashPositions() { m_Grid.CacheAllPlaces(); }
    void TestBuildStash(Ref<GameObject> itemTemplate) { m_Grid.BuildSample(itemTemplate, Object()); }

protected:
    void OnLoaded() override { m_Grid.CacheStartingPlaces(); }

private:
    enum class Arrival { Straight, Arc, AtOnce, Unannounced };

    void Add(Ref<Item> item, Arrival arrival);
    void Send(Ref<Item> item, Arrival arrival, Action onLanded);
    void Land(Ref<Item> item, int flight);
    void PutInPlace(int index);
    int IndexOf(Ref<Item> item) const;

    StockGrid m_Grid;
    std::vector<Ref<Item>> m_Items;

    // The items that have not landed. Flights are numbered, as a pooled item may leave and come again during one.
    std::unordered_map<Ref<Item>, int> m_Flights;
    int m_FlightCount = 0;
};

} // namespace Tovak
