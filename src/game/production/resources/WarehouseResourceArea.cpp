/*
 * Takes in goods from miners, credits coal to the wallet and keeps a visible heap and a billboard.
 * The heap is filled once from the balance and then grows with each drop, while the billboard
 * follows the wallet through currency updates.
 */
#include "game/production/resources/WarehouseResourceArea.h"

#include "engine/content/Fields.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/resources/IResourceZone.h"
#include "game/production/resources/WarehouseBillboardUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(WarehouseResourceArea);
REGISTER_CLASS(WarehousePickupPoint);

void WarehouseResourceArea::Describe(Fields& fields) {
    IResourceArea::Describe(fields);
    fields("m_ResourcesToTrack", m_ResourcesToTrack);
    fields.Required("m_WarehouseBillboardUI", m_WarehouseBillboardUI);
    fields.Required("m_DisplayStack", m_DisplayStack);
}

void WarehouseResourceArea::Initialize(Ref<IResourceZone> zone) {
    // SetResources draws its coal from this pool, so it has to be set first.
    m_LevelPool = zone->LevelPool;
    ApplyAvailability();
    SetResources();
}

void WarehouseResourceArea::StartAreaWork() {
    // Comes before listening, because an update needs the entries that this call binds. A repeated
    // start fills the billboard again but adds the listener only once.
    m_WarehouseBillboardUI->Initialize(GetResources());
    if (!std::exchange(m_IsStarted, true))
        TovakSDK::Currency->AddCurrencyUpdateListener(this);
}

void WarehouseResourceArea::OnDestroy() {
    if (m_IsStarted && TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void WarehouseResourceArea::SetResources() {
    const double balance = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coal);
    // The heap stops at the balance or when full: 7 coal with room for 5 shows 5. A fraction
    // counts as a piece, so 2.5 shows 3.
    for (int count = 0; count < balance && !m_DisplayStack->IsStockFull(); ++count) {
        const Ref<Item> coal = m_LevelPool->GetItemFromPool(Item::Type::Coal);
        coal.As<IResourceItem>()->Initialize();
        m_DisplayStack->AddItemWithoutTween(coal);
    }
}

void WarehouseResourceArea::OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double) {
    m_WarehouseBillboardUI->UpdateResource(currency, updatedCurrency);
}

void WarehouseResourceArea::AcceptResource(Ref<IResourceItem> item) {
    // Credited before the room check, so coal that finds no place on the heap still counts. Other
    // kinds are stacked without being credited.
    if (item.Is<Coal>())
        TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coal, 1);
    if (m_DisplayStack->IsStockFull())
        m_LevelPool->ReturnItemToPool(item->ThisItem());
    else
        m_DisplayStack->AddItemWithoutTween(item->ThisItem());
}

void WarehousePickupPoint::Describe(Fields& fields) {
    fields.Required("m_WarehouseResourceArea", m_WarehouseResourceArea);
}

} // namespace Tovak
