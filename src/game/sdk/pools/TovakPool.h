#pragma once

#include "engine/data/OrderedMap.h"
#include "game/Game.h"

#include <unordered_set>

namespace Tovak {

// A pooled component that wants to know when it has been made.
class ITovakPoolItem {
public:
    virtual ~ITovakPoolItem() = default;

    virtual void OnCreate() = 0;
};

// Keeps copies of templates for reuse, in any number of named pools. It is ready without any start-up.
//
//     m_Pool->SetupPool("Bubble", {m_BubbleTemplate, 3});
//     const Ref<Bubble> bubble = m_Pool->GetFromPool<Bubble>("Bubble");
class TovakPool : public Component {
public:
    struct Config {
        Ref<Component> Prefab; // the items are the copies of this component
        int Size = 0;
        bool AutoExtend = true;
    };

    void Describe(Fields& fields) override;

    // Setting up an id twice throws. Deleting a pool also destroys the items that are handed out.
    void SetupPool(std::string_view poolId, const Config& config);
    void DeletePool(std::string_view poolId);
    bool HasPool(std::string_view poolId) const { return m_Pools.Contains(poolId); }
    std::vector<std::string> PoolIds() const { return m_Pools.Keys(); }

    // An item as it lay in the pool: inactive, for the caller to place and activate. Empty when there is none to give.
    template <class T>
    Ref<T> GetFromPool(std::string_view poolId) {
        const Ref<Component> item = Take(poolId);
        return item ? Ref<T>(dynamic_cast<T&>(*item)) : nullptr;
    }

    // Deactivates an item and takes it back. Anything that is not handed out is ignored.
    void ReturnToPool(Ref<Component> item);
    void ReturnAll();

    // How many items each pool has idle and handed out.
    std::string Debug() const;

private:
    struct Pool : Config {
        std::vector<Ref<Component>> Available;
        std::unordered_set<Ref<Component>> Busy;
    };

    Ref<Component> Take(std::string_view poolId);
    Ref<Component> CreateItem(Ref<Component> prefab) const;
    Ref<GameObject> PoolParent() const { return m_PoolParent ? m_PoolParent : Object(); }

    Ref<GameObject> m_PoolParent;
    OrderedMap<std::string, Pool> m_Pools;
};

} // namespace Tovak
