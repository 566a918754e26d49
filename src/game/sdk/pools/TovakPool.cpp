/*
 * Moves copies of a template between two collections in each named pool, Available and Busy. Take
 * brings an item from the first to the second, and makes a new one when none is idle and
 * AutoExtend allows it. ReturnToPool finds the owner of an item by searching the Busy sets, so
 * callers need not name the pool.
 */
#include "game/sdk/pools/TovakPool.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(TovakPool);

void TovakPool::Describe(Fields& fields) {
    fields("m_PoolParent", m_PoolParent);
}

void TovakPool::SetupPool(std::string_view poolId, const Config& config) {
    Pool& pool = m_Pools.Add(poolId, {config});
    for (int i = 0; i < config.Size; ++i)
        pool.Available.push_back(CreateItem(config.Prefab));
}

void TovakPool::DeletePool(std::string_view poolId) {
    // The pool leaves the table before its items are destroyed, so that code run by their
    // destruction no longer finds it under this id.
    Pool pool = m_Pools.GetOr(poolId);
    m_Pools.Remove(poolId);
    pool.Available.insert(pool.Available.end(), pool.Busy.begin(), pool.Busy.end());
    for (const Ref<Component>& item : pool.Available)
        if (item)
            item->Object().Destroy();
}

Ref<Component> TovakPool::CreateItem(Ref<Component> prefab) const {
    const Ref<Component> item = Instantiate(prefab, PoolParent());
    // OnCreate runs once for each copy, when it is already inactive, and not again when the copy
    // is reused.
    item->Object().SetActive(false);
    if (const Ref<ITovakPoolItem> poolItem = item.As<ITovakPoolItem>())
        poolItem->OnCreate();
    return item;
}

Ref<Component> TovakPool::Take(std::string_view poolId) {
    Pool* pool = m_Pools.Find(poolId);
    if (!pool)
        return nullptr;

    // Items can be destroyed behind the pool's back, with whatever they were put under.
    Ref<Component> item;
    // The pop also runs after a live item has been found, because the condition is tested only
    // afterwards. Handles of destroyed items are dropped on the way.
    for (; !item && !pool->Available.empty(); pool->Available.pop_back())
        item = pool->Available.back();
    if (!item && pool->AutoExtend) {
        std::erase_if(pool->Busy, [](const Ref<Component>& busy) { return !busy; });
        item = CreateItem(pool->Prefab);
    }
    if (item)
        pool->Busy.insert(item);
    return item;
}

void TovakPool::ReturnToPool(Ref<Component> item) {
    for (auto& [poolId, pool] : m_Pools) {
        if (!pool.Busy.erase(item) || !item)
            continue;
        pool.Available.push_back(item);
        item->Object().SetActive(false);
        item->Object().SetParent(PoolParent());
        return;
    }
}

void TovakPool::ReturnAll() {
    // ReturnToPool erases from the Busy sets in m_Pools, so this loop must not walk those sets
    // themselves.
    for (const Pool& snapshot : m_Pools.Values())
        for (const Ref<Component>& item : snapshot.Busy)
            ReturnToPool(item);
}

std::string TovakPool::Debug() const {
    std::string available;
    std::string busy;
    for (const auto& [poolId, pool] : m_Pools) {
        available += fmt::format("{} Available: {}\n", poolId, pool.Available.size());
        busy += fmt::format("{} Busy: {}\n", poolId, pool.Busy.size());
    }
    return available + busy;
}

} // namespace Tovak
