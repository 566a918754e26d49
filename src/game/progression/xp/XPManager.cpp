/*
 * Keeps a whole-number copy of the Star currency and offers three ways to add to it: with the big
 * star, silently, or with a flight from a given object. The currency manager holds the real count
 * and reports changes to OnCurrencyUpdated, which refreshes the copy and raises the event. The
 * visible counter is refreshed separately, so that it can wait for an animation.
 */
#include "game/progression/xp/XPManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/progression/xp/XPEffectUI.h"
#include "game/progression/xp/XPManagerUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(XPManager);

using Bindings::Currency;

void XPManager::Describe(Fields& fields) {
    fields.Required("m_XpEffectTemplate", m_XpEffectTemplate);
    fields.Required("m_XpManagerUI", m_XpManagerUI);
}

void XPManager::Init() {
    // Fills the copy at once, without waiting for the first update.
    m_CurrentXP = ToInt(TovakSDK::Currency->GetCurrencyCount(Currency::Star));
    m_XpManagerUI->Init();
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
}

void XPManager::CollectXP(int amt) {
    if (!m_XpEffectUI) {
        CollectXPSilent(amt);
        return;
    }
    // Added before the star flies, so an interrupted flight delays the counter but loses no
    // experience.
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Star, amt);
    m_XpEffectUI->PlayEffect(m_XpManagerUI->CollectTransform(), {m_XpManagerUI.Get(), &XPManagerUI::UpdateCurrency});
}

void XPManager::CollectXPSilent(int amt) {
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Star, amt);
    m_XpManagerUI->UpdateCurrency();
}

// The currency manager receives both the amount and the counter's refresh, so nothing is
// incremented here.
void XPManager::CollectXP(int amt, Ref<GameObject> from) {
    const CollectionData flight{1, static_cast<double>(amt), UICollectEffect::XPStarEffect};
    TovakSDK::Currency->CollectCurrencyWithUIEffect(Currency::Star, {from}, {m_XpManagerUI->CollectTransform()}, flight,
                                                    false, {m_XpManagerUI.Get(), &XPManagerUI::UpdateCurrency});
}

void XPManager::ShowUI() {
    m_XpManagerUI->SetShown(true);
}

void XPManager::HideUI() {
    m_XpManagerUI->SetShown(false);
}

void XPManager::SetupXPEffectUI() {
    // The last scene may have taken a star with it in mid-flight.
    m_XpManagerUI->UpdateCurrency();
    // Keeps a star that still exists. Without a camera none is made, and CollectXP falls back to
    // the silent way.
    if (m_XpEffectUI || !GetCamera())
        return;
    m_XpEffectUI = Instantiate(m_XpEffectTemplate, GetCamera()->Object());
    // Stays hidden until PlayEffect activates it.
    m_XpEffectUI->Object().SetActive(false);
    m_XpEffectUI->SetCamera(GetCamera());
}

Ref<Camera> XPManager::GetCamera() {
    if (!m_MainCamera)
        m_MainCamera = Camera::Main();
    return m_MainCamera;
}

// Star is the sole entry, which lets OnCurrencyUpdated ignore its currency argument.
std::vector<Currency> XPManager::CurrencyToListenToForUpdates() const {
    return {Currency::Star};
}

void XPManager::OnCurrencyUpdated(Currency, double updatedCurrency, double) {
    // Set before the event, so listeners that ask the manager see the new value.
    m_CurrentXP = ToInt(updatedCurrency);
    TovakSDK::Events->TriggerEvent(TovakEvent::XP::Updated, XPUpdatedEventData(m_CurrentXP));
}

} // namespace Tovak
