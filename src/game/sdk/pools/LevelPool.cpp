/*
 * Serves items by kind from a TovakPool, with the name of the enum value as the pool's id. OnAwake
 * sets up a pool for each configured kind, so items can be had only after it has run.
 */
#include "game/sdk/pools/LevelPool.h"

#include "engine/content/Fields.h"
#include "game/production/items/IStock.h"
#include "game/sdk/pools/TovakPool.h"

namespace Tovak {

REGISTER_CLASS(LevelPool);

void LevelPoolItemData::Describe(Fields& fields) {
    fields.Required("ItemPrefabs", ItemPrefabs);
    fields("StartingPoolCount", StartingPoolCount);
    fields.Check(!ItemPrefabs.empty(), "ItemPrefabs", "at least one template");
}

void LevelPool::Describe(Fields& fields) {
    fields("m_LevelPoolItemConfigDict", m_LevelPoolItemConfigDict);
    fields.Required("m_TovakPool", m_TovakPool);
}

void LevelPool::OnAwake() {
    for (const auto& [itemType, data] : m_LevelPoolItemConfigDict)
        m_TovakPool->SetupPool(EnumName(itemType), {data.ItemPrefabs.front(), data.StartingPoolCount});
}

Ref<Item> LevelPool::GetItemFromPool(Item::Type itemType) {
    return m_TovakPool->GetFromPool<Item>(EnumName(itemType));
}

void LevelPool::ReturnItemToPool(Ref<Item> item) {
    m_TovakPool->ReturnToPool(item);
}

Ref<Item> LevelPool::Spawn(Item::Type itemType, Vec3 position) {
    const Ref<Item> item = GetItemFromPool(itemType);
    if (item) {
        item->Object().SetPosition(position);
        // Returning an item does not reset its scale, so what its last user left is undone here,
        // before the item is activated.
        item->Object().SetLocalScale(Vec3(1));
        item->Object().SetActive(true);
    }
    return item;
}

Ref<Item> LevelPool::TakeFromStock(IStock& stock, Item::Type countedType) {
    if (stock.IsStockEmpty())
        return nullptr;
    const Ref<Item> item = stock.RemoveItemFromStock();
    // The stock decides whether there is a real item to hand over. Even with the replacement the
    // result can be empty, when countedType has no pool.
    return item ? item : Spawn(countedType, stock.Object().Position());
}

} // namespace Tovak
