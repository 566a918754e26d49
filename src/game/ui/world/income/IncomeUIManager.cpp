/*
 * Adds coins to the wallet, plays a burst at the spot and, on request, floats the amount there for
 * a second. The floating amounts come from a pool set up on awake, and a routine borrows one,
 * paints it and gives it back, so the credit does not wait for the effect.
 */
#include "game/ui/world/income/IncomeUIManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/world/income/IncomeUI.h"

namespace Tovak {

namespace {

constexpr int k_PoolSize = 5;
constexpr double k_PopupSeconds = 1;

} // namespace

REGISTER_CLASS(IncomeUIManager);

void IncomeUIManager::Describe(Fields& fields) {
    fields.Required("m_PopupTemplate", m_PopupTemplate);
    fields.Required("m_IncomeUIPool", m_IncomeUIPool);
}

void IncomeUIManager::OnAwake() {
    m_IncomeUIPool->SetupPool(PoolId, {m_PopupTemplate, k_PoolSize});
}

void IncomeUIManager::AcquireIncomeWithUIEffect(double value, Vec3 position, bool isBoostActive, bool withTextEffect) {
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, value);
    TovakSDK::FX->PlayFX(isBoostActive ? Bindings::Particles::CoinBurstx2 : Bindings::Particles::CoinBurst, position);
    if (withTextEffect)
        StartRoutine(PlayUIEffect(value, position));
}

Routine IncomeUIManager::PlayUIEffect(double value, Vec3 position) {
    const Ref<IncomeUI> popup = m_IncomeUIPool->GetFromPool<IncomeUI>(PoolId);
    popup->PaintAndShow(value, position);
    co_await Seconds(k_PopupSeconds);
    // Returned only after the wait, since a popup handed back sooner could be lent out again while
    // its amount still shows.
    m_IncomeUIPool->ReturnToPool(popup);
}

} // namespace Tovak
