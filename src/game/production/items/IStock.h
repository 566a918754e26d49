#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

// A number of items with a capacity: a pile that shows them, or a bare count.
class IStock : public Component {
public:
    // What its record is saved under, so owners give each stock its own.
    std::string UniqueId = "S_1";

    Signal<> OnStockEmpty;
    Signal<> OnStockFull;
    Signal<Change, Item::Type> OnStockCapacityChange; // an item came or went
    Signal<Ref<IStock>, int> OnStockSizeChange;       // the new capacity

    void Describe(Fields& fields) override;

    virtual bool IsStockFull() const = 0;
    virtual bool IsStockEmpty() const = 0;
    virtual int TotalCapacity() const = 0;

    // The second leaves out the items that are still flying in.
    virtual int OccupiedCapacity() const = 0;
    virtual int OccupiedCapacityRespectingTweens() const = 0;

    virtual void AddItem(Ref<Item> item) = 0;
    virtual void AddItemWithoutTween(Ref<Item> item) = 0;
    virtual void AddItemWithJump(Ref<Item> item) = 0;
    virtual Ref<Item> RemoveItemFromStock() = 0;

    virtual void IncreaseStockSizeBy(int value) = 0;
    virtual void SetStockSize(int value) = 0;
};

} // namespace Tovak
