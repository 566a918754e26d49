/*
 * Credits coins at once and marks the spot with a popup and a particle burst. The popups are
 * gathered on waking and used in rotation, so an early one is reused when the list runs out.
 */
#include "game/ui/world/dormant/IncomeManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/ParticleManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/world/income/IncomeUI.h"

namespace Tovak {

namespace {

constexpr float k_BurstDepth = 20;

} // namespace

REGISTER_CLASS(IncomeManager);

void IncomeManager::CacheIncomeUIs() {
    m_IncomeUIs = Object().GetComponentsInChildren<IncomeUI>(Inactive::Include);
}

void IncomeManager::AcquireIncomeWithUIEffect(double value, Vec3 position) {
    // Throws if there are no popups, before any coins are credited.
    m_IncomeUIs.at(m_CurrentIndex)->PaintAndShow(value, position);
    m_CurrentIndex = (m_CurrentIndex + 1) % m_IncomeUIs.size();
    // The wallet does not wait for the popup to finish.
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, value);
    TovakSDK::Instance()->GetManager<ParticleManager>()->PlayParticle(Bindings::Particles::CoinBurst,
                                                                      position - Axis::Up * k_BurstDepth);
}

} // namespace Tovak
