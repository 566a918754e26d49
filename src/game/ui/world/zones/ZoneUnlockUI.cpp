/*
 * Shows what a locked zone costs and passes the player's tap on to the zone. Initialize caches the
 * cost and the first station, and every later decision rests on those two: the station tells
 * whether the button may be seen, the cost whether it can be pressed. Coin updates repaint the
 * button while the component is listening, and EnableUI reads the balance again before showing it.
 */
#include "game/ui/world/zones/ZoneUnlockUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/widgets/Pulse.h"
#include "platform/Log.h"

namespace Tovak {

namespace {

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

} // namespace

REGISTER_CLASS(ZoneUnlockUI);

void ZoneUnlockUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_UnlockCostTM", m_UnlockCostTM);
    fields.Required("m_ZoneIcon", m_ZoneIcon);
    fields.Required("m_Pulse", m_Pulse);
    fields.Required("BuildButton", BuildButton);
    fields.Required("m_EnabledBG", m_EnabledBG);
    fields.Required("m_DisabledBG", m_DisabledBG);
    fields.Required("m_CurrencyIcon", m_CurrencyIcon);
    // These two captions are not marked as required, so Initialize tests each before setting its
    // text.
    fields("m_EnabledUnlockTM", m_EnabledUnlockTM);
    fields("m_DisabledUnlockTM", m_DisabledUnlockTM);
}

void ZoneUnlockUI::Initialize(Ref<IStationZone> associatedZone) {
    AssociatedZone = associatedZone;
    m_UnlockCost = associatedZone->ZoneUpgradeHandler->UnlockCost();
    Object().SetPosition(associatedZone->GetZoneUnlockTM()->Position());
    // Returning here leaves m_FirstStation empty, so a later EnableUI cannot bring up a free zone
    // or one that is already open.
    if (m_UnlockCost == 0 || !associatedZone->IsFirstStationHidden()) {
        DisableUI();
        return;
    }

    m_FirstStation = associatedZone->GetFirstStation();
    m_FirstStation->OnAvailabilityStateChange.Connect(this, [this](auto, auto, IBAvailabilityState newState) {
        // Either state means that the station is past HIDDEN and the offer is over, whether or not
        // the change came from this button.
        if (newState == IBAvailabilityState::AVAILABLE || newState == IBAvailabilityState::AVAILABLE_FOR_UNLOCK)
            DisableUI();
    });
    m_UnlockCostTM->SetText(LargeNumberCalculator::FormatNumber(m_UnlockCost));
    m_ZoneIcon->SetSprite(associatedZone->ZoneUpgradeHandler->ZoneIcon());
    m_CurrencyIcon->SetSprite(TovakSDK::Currency->GetCoinIconForLevel());
    for (const Ref<Label>& caption : {m_EnabledUnlockTM, m_DisabledUnlockTM})
        if (caption)
            caption->SetKey("UNLOCK");
}

void ZoneUnlockUI::OnEnable() {
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
}

void ZoneUnlockUI::Start() {
    BuildButton->OnClick.Connect(this, &ZoneUnlockUI::Btn_Build);
    HandleBuildButton(Coins());
}

void ZoneUnlockUI::OnDisable() {
    // The currency manager may already be gone when this runs, hence the test.
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void ZoneUnlockUI::EnableUI() {
    HandleBuildButton(Coins());
    // A call to EnableUI is only a request: without a first station, or with one in any state but
    // HIDDEN, it hides the button instead.
    SetShown(m_FirstStation && m_FirstStation->CurrentAvailabilityState() == IBAvailabilityState::HIDDEN);
}

void ZoneUnlockUI::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
    Object().SetActive(isShown);
}

void ZoneUnlockUI::HandleBuildButton(double currencyAmount) {
    // The exact price is enough: with a cost of 500, 500 coins enable the button and 499 grey it
    // out and pause the pulse.
    const bool isAffordable = currencyAmount >= m_UnlockCost;
    BuildButton->SetInteractable(isAffordable);
    m_EnabledBG->SetActive(isAffordable);
    m_DisabledBG->SetActive(!isAffordable);
    if (isAffordable)
        m_Pulse->Play();
    else
        m_Pulse->Pause();
}

void ZoneUnlockUI::Btn_Build() {
    if (!BuildButton->IsInteractable())
        return;
    if (!AssociatedZone) {
        Log::Error(
            "ZoneUnlockUI: AssociatedZone is null when trying to build. UI may not have been properly initialized.");
        return;
    }
    AssociatedZone->AvailableForUnlock();
    // Dropping the station makes this final: ZoneUI may call EnableUI again at a later service or
    // milestone event, and the button then stays hidden.
    m_FirstStation = nullptr;
    DisableUI();
}

std::vector<Bindings::Currency> ZoneUnlockUI::CurrencyToListenToForUpdates() const {
    // OnCurrencyUpdated ignores which currency it is told of and compares the amount with the cost
    // in coins, so this list must hold nothing but Coin.
    return {Bindings::Currency::Coin};
}

void ZoneUnlockUI::OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double) {
    HandleBuildButton(updatedCurrency);
}

} // namespace Tovak
