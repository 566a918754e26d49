/*
 * Fills a pile from the level pool in one go and lets a countdown decide when the area becomes
 * ready. Initialize leads through ApplyAvailability to StartAreaWork if the area is available, and
 * the end of the countdown comes back in OnCountDownEnd.
 */
#include "game/production/resources/FarmResourceArea.h"

#include "engine/content/Fields.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/resources/ResourceZone.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(FarmResourceArea);

void FarmResourceArea::Describe(Fields& fields) {
    IResourceArea::Describe(fields);
    fields.Required("m_Item", m_Item);
    fields.Required("m_Stock", m_Stock);
    fields("m_GrowthTime", m_GrowthTime);
    fields.Check(m_GrowthTime >= 0, "m_GrowthTime", "no negative time");
}

void FarmResourceArea::Initialize(Ref<IResourceZone> zone) {
    m_ResourceZone = zone.As<ResourceZone>();
    // The pool must be set before ApplyAvailability, which may start the work at once and draw
    // from it.
    m_LevelPool = zone->LevelPool;
    ApplyAvailability();
}

void FarmResourceArea::StartAreaWork() {
    GameManager::Instance()->GetManager<CountDownManager>()->PlayCountDownWithUI(
        CountDownKey, {.Position = Object().Position(), .CountDownForSeconds = m_GrowthTime, .CountDownUser = this});
    while (!m_Stock->IsStockFull()) {
        const Ref<Item> item = m_LevelPool->GetItemFromPool(m_Item);
        // When the pool gives no item the filling ends early, and the countdown runs on
        // regardless.
        if (!item)
            break;
        if (const Ref<IResourceItem> resource = item.As<IResourceItem>())
            resource->Initialize();
        m_Stock->AddItemWithoutTween(item);
    }
}

void FarmResourceArea::OnCountDownEnd(const std::string& /*key*/) {
    SetAreaState(ResourceAreaState::Ready);
}

} // namespace Tovak
