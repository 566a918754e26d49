/*
 * Hands out and takes back whole objects by pool name, on top of a TovakPool that Init adds to the
 * manager's own object. Init must therefore run before any other call. One kind of manager fills
 * its pools from templates at Init, while the other makes them when SetupPool is called with their
 * keys.
 */
#include "game/sdk/dormant/NamedPoolManager.h"

#include "engine/content/Fields.h"
#include "game/production/items/Item.h"
#include "game/sdk/pools/TovakPool.h"

namespace Tovak {

REGISTER_CLASS(GlobalPoolManager);
REGISTER_CLASS(ManualPoolManager);

void NamedPoolManager::Init() {
    m_PoolsComp = Object().AddComponent<TovakPool>();
}

TovakPool& NamedPoolManager::PoolsWith(std::string_view poolName) const {
    // Checked up front, so that the error names the missing pool.
    if (!m_PoolsComp->HasPool(poolName))
        throw std::out_of_range(fmt::format("there is no pool \"{}\"", poolName));
    return *m_PoolsComp;
}

Ref<GameObject> NamedPoolManager::GetItemFromPool(std::string_view poolName) {
    GameObject& object = PoolsWith(poolName).GetFromPool<Component>(poolName)->Object();
    object.SetActive(true);
    return object;
}

void NamedPoolManager::ReturnItemToPool(std::string_view poolName, Ref<GameObject> object) {
    // The pools take components while callers hold the whole object, so each component on it is
    // handed over.
    for (const Ref<Component>& component : object->GetComponents<Component>())
        PoolsWith(poolName).ReturnToPool(component);
}

void GlobalPoolManager::Describe(Fields& fields) {
    fields("m_Templates", m_Templates);
}

void GlobalPoolManager::Init() {
    // The base goes first, because it creates the TovakPool that the loop fills.
    NamedPoolManager::Init();
    for (const auto& [poolName, prefab] : m_Templates)
        m_PoolsComp->SetupPool(poolName, {prefab});
}

void GlobalPoolManager::ReturnItemToPool(std::string_view poolName, Ref<GameObject> object) {
    NamedPoolManager::ReturnItemToPool(poolName, object);
    // Undoes any scaling done while the object was out, so the next user gets it at (1, 1, 1).
    object->SetLocalScale(Vec3(1));
}

void ManualPoolManager::Describe(Fields& fields) {
    fields("m_ManualPoolInfoDict", m_ManualPoolInfoDict);
    fields("m_PoolSize", m_PoolSize);
}

void ManualPoolManager::SetupPool(const std::vector<std::string>& poolItemKeys) {
    // Keys that already have a pool are skipped, so a repeated request leaves the existing pool
    // and its objects alone. The size is read when a pool is made; changing it later does not
    // touch existing pools.
    for (const std::string& key : poolItemKeys)
        if (!IsPoolAvailableInSet(key))
            m_PoolsComp->SetupPool(key, {m_ManualPoolInfoDict.At(key), m_PoolSize});
}

bool ManualPoolManager::IsPoolAvailableInSet(std::string_view poolName) const {
    return m_PoolsComp->HasPool(poolName);
}

void ManualPoolManager::ClearPool() {
    for (const std::string& poolName : m_PoolsComp->PoolIds())
        m_PoolsComp->DeletePool(poolName);
}

} // namespace Tovak
