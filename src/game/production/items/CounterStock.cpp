/*
 * Keeps a stock as one fractional amount beside a whole capacity, and signals its changes. Adding
 * and removing end in Raise or Lower, which announce the change first and then fullness or
 * emptiness. The setters write the amount directly and do their own signalling.
 */
#include "game/production/items/CounterStock.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(CounterStock);

void CounterStock::Describe(Fields& fields) {
    IStock::Describe(fields);
    fields("m_TotalCapacity", m_TotalCapacity);
    fields("m_ItemType", m_ItemType);
}

float CounterStock::FillPercentage() const {
    // A share from 0 up, not a percentage: 25 of 100 gives 0.25. A capacity below 1 gives 0 and
    // avoids dividing by zero.
    return m_TotalCapacity < 1 ? 0 : static_cast<float>(m_CurrentStock / m_TotalCapacity);
}

void CounterStock::AddItem(Ref<Item> item) {
    if (!IsStockFull())
        Raise(m_CurrentStock + 1, item->ItemType());
}

Ref<Item> CounterStock::RemoveItemFromStock() {
    if (!IsStockEmpty())
        Lower(std::max(m_CurrentStock - 1, 0.0));
    return nullptr;
}

void CounterStock::AddAmount(double amount) {
    if (amount > 0)
        Raise(static_cast<float>(std::min<double>(m_CurrentStock + amount, m_TotalCapacity)), m_ItemType);
}

bool CounterStock::RemoveAmount(double amount) {
    const bool isThere = amount > 0 && amount <= m_CurrentStock;
    if (isThere)
        Lower(static_cast<float>(m_CurrentStock - amount));
    return isThere;
}

void CounterStock::Raise(double stock, Item::Type itemType) {
    if (std::exchange(m_CurrentStock, stock) != stock)
        OnStockCapacityChange(Change::Added, itemType);
    // Tested even if the amount did not change, so adding to a full stock raises OnStockFull
    // again.
    if (IsStockFull())
        OnStockFull();
}

void CounterStock::Lower(double stock) {
    if (std::exchange(m_CurrentStock, stock) != stock)
        OnStockCapacityChange(Change::Removed, m_ItemType);
    if (IsStockEmpty())
        OnStockEmpty();
}

void CounterStock::SetStock(double value) {
    // Both are read before the write, so only a crossing is announced: 40 to 100 of 100 raises
    // OnStockFull, 100 to 100 raises nothing.
    const bool wasFull = IsStockFull();
    const bool wasEmpty = IsStockEmpty();
    m_CurrentStock = static_cast<float>(std::max(std::min<double>(value, m_TotalCapacity), 0.0));
    if (!wasFull && IsStockFull())
        OnStockFull();
    if (!wasEmpty && IsStockEmpty())
        OnStockEmpty();
}

void CounterStock::ResetStock() {
    if (std::exchange(m_CurrentStock, 0) <= 0)
        return;
    // Emptiness is announced before the change here, the reverse of Lower.
    OnStockEmpty();
    OnStockCapacityChange(Change::Removed, m_ItemType);
}

void CounterStock::IncreaseStockSizeBy(int value) {
    SetStockSize(m_TotalCapacity + value);
}

void CounterStock::SetStockSize(int value) {
    if (value <= m_TotalCapacity)
        return;
    m_TotalCapacity = value;
    OnStockSizeChange(this, value);
}

void CounterStock::SetTotalCapacity(int capacity) {
    if (capacity < 0)
        return;
    m_TotalCapacity = capacity;
    m_CurrentStock = std::min<double>(m_CurrentStock, capacity);
    OnStockSizeChange(this, capacity);
}

} // namespace Tovak
