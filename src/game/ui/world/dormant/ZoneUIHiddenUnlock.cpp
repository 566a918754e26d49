/*
 * Keeps a hidden station's price tag in step with the player's coins. Coin updates and changes in
 * the station's availability both end in HandleUI, which either switches the tag off or picks its
 * affordable or unaffordable look. Both sources are connected only while the object is enabled.
 */
#include "game/ui/world/dormant/ZoneUIHiddenUnlock.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/stations/IStation.h"

namespace Tovak {

REGISTER_CLASS(ZoneUIHiddenUnlock);

void ZoneUIHiddenUnlock::Describe(Fields& fields) {
    fields.Required("m_DisabledUI", m_DisabledUI);
    fields.Required("m_EnabledUI", m_EnabledUI);
    fields("m_UnlockCost", m_UnlockCost);
    fields("m_Station", m_Station);
    fields.Required("m_Canvas", m_Canvas);
}

void ZoneUIHiddenUnlock::OnEnable() {
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    if (m_Station)
        m_Station->OnAvailabilityStateChange.Connect(this, [this](auto, auto, auto) { Refresh(); });
}

void ZoneUIHiddenUnlock::OnDisable() {
    // The wallet may already be gone at shutdown.
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
    if (m_Station)
        m_Station->OnAvailabilityStateChange.Disconnect(this);
}

void ZoneUIHiddenUnlock::Refresh() {
    HandleUI(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin));
}

void ZoneUIHiddenUnlock::HandleUI(double currency) {
    // A tag without a station is switched off too. Switching off runs OnDisable, which drops both
    // listeners, so the tag hears no further updates until something enables it.
    if (!m_Station || m_Station->CurrentAvailabilityState() != IBAvailabilityState::HIDDEN)
        return Object().SetActive(false);
    // Having exactly the price is enough: at a cost of 500, 500 coins show the enabled look and
    // 499 the disabled one.
    ShowLook(currency >= m_UnlockCost);
    m_Canvas->SetEnabled(true);
    m_Canvas->Object().SetActive(true);
}

void ZoneUIHiddenUnlock::ShowLook(bool isAffordable) {
    m_EnabledUI->SetActive(isAffordable);
    m_DisabledUI->SetActive(!isAffordable);
}

} // namespace Tovak
