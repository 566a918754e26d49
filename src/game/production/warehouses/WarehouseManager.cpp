/*
 * Turns wallet balances into whole-number counts, either for a given list of currencies or for the
 * list set in content.
 */
#include "game/production/warehouses/WarehouseManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(WarehouseManager);

ResourceCounts WarehouseManager::CountsOf(const std::vector<Bindings::Currency>& resources) {
    ResourceCounts counts;
    // Currencies with a zero balance are entered too, so callers find every one they asked for.
    for (const Bindings::Currency resource : resources)
        counts.Set(resource, ToInt(TovakSDK::Currency->GetCurrencyCount(resource)));
    return counts;
}

void WarehouseManager::Describe(Fields& fields) {
    fields("m_ResourceListToManage", m_ResourceListToManage);
}

} // namespace Tovak
