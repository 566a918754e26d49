#pragma once

#include "game/production/items/IStock.h"

namespace Tovak {

// A stock that is only a number, which need not be whole. It keeps no item, and so gives none back.
class CounterStock : public IStock {
public:
    void Describe(Fields& fields) override;

    double CurrentStock() const { return m_CurrentStock; }
    bool IsStockFull() const override { return m_CurrentStock >= m_TotalCapacity; }
    bool IsStockEmpty() const override { return m_CurrentStock <= 0; }
    int TotalCapacity() const override { return m_TotalCapacity; }
    int OccupiedCapacity() const override { return CeilToInt(static_cast<float>(m_CurrentStock)); }
    int OccupiedCapacityRespectingTweens() const override { return OccupiedCapacity(); }
    int RemainingCapacity() const { return m_TotalCapacity - OccupiedCapacity(); }
    float FillPercentage() const;

    void AddItem(Ref<Item> item) override;
    void AddItemWithoutTween(Ref<Item> item) override { AddItem(item); }
    void AddItemWithJump(Ref<Item> item) override { AddItem(item); }
    Ref<Item> RemoveItemFromStock() override;

    // Adding stops at the capacity. Removing takes all that is asked for or nothing, and tells which.
    void AddAmount(double amount);
    bool RemoveAmount(double amount);
    bool TryRemoveAmount(double amount) { return RemoveAmount(amount); }

    // Setting announces only that it has become full or empty.
    void SetStock(double value);
    void ResetStock();

    // The first two only ever grow it. The third can also shrink it, and cuts the stock down to fit.
    void IncreaseStockSizeBy(int value) override;
    void SetStockSize(int value) override;
    void SetTotalCapacity(int capacity);

private:
    void Raise(double stock, Item::Type itemType);
    void Lower(double stock);

    int m_TotalCapacity = 100;
    Item::Type m_ItemType = Item::Type::Wheat;
    double m_CurrentStock = 0;
};

} // namespace Tovak
