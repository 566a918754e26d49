#pragma once

#include "game/production/items/Item.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class IStock;
class TovakPool;

struct LevelPoolItemData {
    std::vector<Ref<Item>> ItemPrefabs; // only the first is used
    int StartingPoolCount = 1;

    void Describe(Fields& fields);
};

using LevelPoolItemConfigDict = SerializedDictionary<Item::Type, LevelPoolItemData>;

// The town's items, one growing pool for each kind. It takes no slot: ask the GameManager for it.
class LevelPool : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // The item comes inactive. A kind that this town does not list gives none.
    Ref<Item> GetItemFromPool(Item::Type itemType);
    void ReturnItemToPool(Ref<Item> item);

    // The same, but active, at its full size and at a place in the world.
    Ref<Item> Spawn(Item::Type itemType, Vec3 position);

    // Takes one unit out of a stock. For a stock that only counts, a new item of that kind stands for it.
    Ref<Item> TakeFromStock(IStock& stock, Item::Type countedType);

private:
    LevelPoolItemConfigDict m_LevelPoolItemConfigDict;
    Ref<TovakPool> m_TovakPool;
};

} // namespace Tovak
