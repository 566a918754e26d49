#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class Item;
class TovakPool;

// An SDK manager that hands out whole objects, already active, from named pools. An unknown name throws.
class NamedPoolManager : public Component, public ITovakManager {
public:
    void Init() override;

    Ref<GameObject> GetItemFromPool(std::string_view poolName);
    virtual void ReturnItemToPool(std::string_view poolName, Ref<GameObject> object);

protected:
    Ref<TovakPool> m_PoolsComp;

private:
    TovakPool& PoolsWith(std::string_view poolName) const;
};

// Its pools exist from the start, and what comes back is set to its natural size.
class GlobalPoolManager : public NamedPoolManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void ReturnItemToPool(std::string_view poolName, Ref<GameObject> object) override;

private:
    SerializedDictionary<std::string, Ref<Component>> m_Templates;
};

// Its pools are made on request.
class ManualPoolManager : public NamedPoolManager {
public:
    void Describe(Fields& fields) override;

    void SetupPool(const std::vector<std::string>& poolItemKeys);
    bool IsPoolAvailableInSet(std::string_view poolName) const;
    void ClearPool();

private:
    using ManualPoolInfoDict = SerializedDictionary<std::string, Ref<Item>>;

    ManualPoolInfoDict m_ManualPoolInfoDict;
    int m_PoolSize = 1000;
};

} // namespace Tovak
