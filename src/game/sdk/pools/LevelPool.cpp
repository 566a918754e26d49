#include "game/sdk/pools/LevelPool.h"

#include "engine/content/Fields.h"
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

} // namespace Tovak
