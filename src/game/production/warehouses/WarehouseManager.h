/*
 * Offers wallet counts for a configured set of resources, read afresh at each call, so nothing
 * here can go stale.
 */
#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

using ResourceCounts = OrderedMap<Bindings::Currency, int>;

// Reports the resources in the wallet, in whole pieces.
class WarehouseManager : public Component, public IManager {
public:
    // Static, so code with its own list can count without this manager's.
    static ResourceCounts CountsOf(const std::vector<Bindings::Currency>& resources);

    void Describe(Fields& fields) override;
    void OnAwake() override {}

    ResourceCounts GetResources() const { return CountsOf(m_ResourceListToManage); }

private:
    std::vector<Bindings::Currency> m_ResourceListToManage;
};

} // namespace Tovak
