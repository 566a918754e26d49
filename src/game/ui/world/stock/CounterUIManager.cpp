/*
 * Lends counters from a pool, sets each up for the stock in the caller's settings and turns it to
 * the camera. OnAwake sets up the pool and registers the manager, so it has to run before the
 * first request; OnDestroy takes the registration back. The manager also supplies the pictures
 * that a counter asks for during its setup.
 */
#include "game/ui/world/stock/CounterUIManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/world/FacesCamera.h"

namespace Tovak {

namespace {

constexpr int k_PoolSize = 10;

} // namespace

REGISTER_CLASS(CounterUIManager);

void CounterUIManager::Describe(Fields& fields) {
    fields.Required("m_CounterPool", m_CounterPool);
    fields.Required("m_CounterTemplate", m_CounterTemplate);
    fields("m_ItemImageDict", m_ItemImageDict);
}

void CounterUIManager::OnAwake() {
    m_CounterPool->SetupPool(k_PoolId, {m_CounterTemplate, k_PoolSize});
    TovakSDK::RegisterGameManagerComponent(this);
}

void CounterUIManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

Ref<CounterUI> CounterUIManager::GetCounterUI(const CounterUI::Settings& settings) {
    const Ref<CounterUI> counter = m_CounterPool->GetFromPool<CounterUI>(k_PoolId);
    counter->Setup(*this, settings);
    // Setup may give the counter a new parent and position, so it is turned to the camera
    // afterwards.
    FaceCamera(counter->Object());
    return counter;
}

void CounterUIManager::ReleaseCounterUI(Ref<CounterUI> counterUI) {
    m_CounterPool->ReturnToPool(counterUI);
}

Ref<Sprite> CounterUIManager::GetItemImage(Item::Type itemType) const {
    const Ref<Sprite> own = m_ItemImageDict.GetOr(itemType);
    return own ? own : TovakSDK::Currency->GetCurrencySprite(ItemTypeExtentions::Currency(itemType));
}

} // namespace Tovak
