/*
 * Keeps a HUD button's labels in step with one boost, m_PowerUp. While enabled it hears the
 * manager's state signal and the store, vault and language events. An Active signal signs it up
 * for countdown ticks, which then write the time label; an Inactive one puts the offer text back
 * and signs it off. A permanent purchase overrides both, so the countdown handlers test
 * IsPermanent before they write.
 */
#include "game/progression/boosts/StackedPowerUpIngressUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/progression/boosts/BoostTexts.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/Helper.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(StackedPowerUpIngressUI);

using VaultHelper::Gold;
using VaultHelper::VaultSpriteTag;

void StackedPowerUpIngressUI::Describe(Fields& fields) {
    MenuBarBtnUI::Describe(fields);
    fields.Required("m_PowerUp", m_PowerUp);
    fields("m_InactiveText", m_InactiveText);
    fields.Required("m_TimeLeftTM", m_TimeLeftTM);
    fields("m_BoostTextTM", m_BoostTextTM);
    fields.Required("m_FreeImg", m_FreeImg);
    fields.Required("m_RVImg", m_RVImg);
}

void StackedPowerUpIngressUI::OnAwake() {
    if (IsWithdrawn())
        Object().SetActive(false);
}

void StackedPowerUpIngressUI::OnEnable() {
    if (IsWithdrawn())
        return Object().SetActive(false);

    StackedPowerUpManager& boosts = *TovakSDK::StackedPowerUp;
    boosts.OnPowerUpStateChange.Connect(this, &StackedPowerUpIngressUI::OnPowerUpStateChange);
    // The manager may have announced a restored boost before this button connected, so the state
    // is asked for once here and passed through the same handler.
    if (boosts.IsPowerUpActive(m_PowerUp))
        OnPowerUpStateChange(m_PowerUp, PowerUpState::Active);
    m_FreeImg->SetActive(boosts.IsFreeOfferOpen(m_PowerUp));
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::ProductPurchased, TovakEvent::IAP::UserDataApplied,
                                         TovakEvent::Vault::ItemAcquired, TovakEvent::Vault::ItemUpgraded,
                                         TovakEvent::Localization::LanguageChanged});
    // Comes last so that the look of a permanent boost replaces the free mark and the time set
    // above.
    RefreshLabels();
}

void StackedPowerUpIngressUI::OnDisable() {
    // The manager and the events object may already be gone when this runs, hence the null checks.
    if (TovakSDK::StackedPowerUp)
        TovakSDK::StackedPowerUp->OnPowerUpStateChange.Disconnect(this);
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void StackedPowerUpIngressUI::OnBtnClicked() {
    if (!IsLocked() && !IsPermanent())
        TovakSDK::StackedPowerUp->ShowPanelFor(m_PowerUp);
}

Ref<GameObject> StackedPowerUpIngressUI::ButtonTM() const {
    return Btn()->Object();
}

// OnAwake and OnEnable both ask this, so a withdrawn button that is switched on again turns itself
// off.
bool StackedPowerUpIngressUI::IsWithdrawn() const {
    return m_PowerUp == PowerUp::Automate_Stocking && ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1;
}

bool StackedPowerUpIngressUI::IsPermanent() const {
    return (m_PowerUp == PowerUp::Overall_Profit_Boost_2x && TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED) ||
           (m_PowerUp == PowerUp::Train_Speed_2x && TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED);
}

// The signal carries the other boosts' changes too. Active also comes when a running boost is
// extended, so the listener may be added again; the manager keeps listeners in an OrderedSet,
// which holds it once.
void StackedPowerUpIngressUI::OnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    if (powerUp != m_PowerUp)
        return;
    if (state == PowerUpState::Active) {
        TovakSDK::StackedPowerUp->AddPowerUpCountDownListener(EnumName(m_PowerUp), this);
    } else {
        // Called from here because the manager sends Inactive before it walks its listeners, and
        // by then this one has been removed.
        OnCountDownEnd();
        TovakSDK::StackedPowerUp->RemovePowerUpCountDownListener(EnumName(m_PowerUp), this);
    }
}

// A timed boost may still be running when the permanent one is bought, and must not write over it.
void StackedPowerUpIngressUI::OnCountDownTimeUpdate(TimeSpan remainingTimeSpan) {
    if (IsPermanent())
        return;
    // A tick at or below zero already shows the offer instead of a timer that has run out.
    if (remainingTimeSpan.TotalSeconds() <= 0)
        return OnCountDownEnd();
    m_TimeLeftTM->SetText(Helper::Countdown(remainingTimeSpan));
    m_FreeImg->SetActive(false);
}

void StackedPowerUpIngressUI::OnCountDownEnd() {
    if (IsPermanent())
        return;
    RefreshTimeLeftLabel();
    m_FreeImg->SetActive(false);
}

void StackedPowerUpIngressUI::RefreshLabels() const {
    RefreshBoostLabel();
    // The time label of a running boost is left alone, as the next tick writes it.
    if (IsPermanent())
        ShowPermanentState();
    else if (!TovakSDK::StackedPowerUp->IsPowerUpActive(m_PowerUp))
        RefreshTimeLeftLabel();
}

void StackedPowerUpIngressUI::ShowPermanentState() const {
    m_FreeImg->SetActive(false);
    m_RVImg->SetActive(false);
    Btn()->SetInteractable(false);
    m_TimeLeftTM->SetText(
        Format("<color=green><size=80%>{0}</size></color>", TovakSDK::Localization->GetText("ACTIVATED!")));
}

// A label that cannot be written keeps the button working.
void StackedPowerUpIngressUI::RefreshTimeLeftLabel() const {
    try {
        // With a vault card worth more than 0 the label shows what one activation adds, otherwise
        // the plain inactive text.
        const VaultItem card = VaultDurationCardFor(m_PowerUp);
        if (VaultManager::ValueOf(card) > 0)
            m_TimeLeftTM->SetText(Gold(VaultSpriteTag(card) + "+" + BoostTexts::ActivationTime(m_PowerUp)));
        else
            m_TimeLeftTM->SetKey(m_InactiveText);
    } catch (const std::exception& error) {
        Log::Error("[StackedPowerUpIngressUI] RefreshTimeLeftLabel failed: {0}", error.what());
    }
}

void StackedPowerUpIngressUI::RefreshBoostLabel() const {
    const VaultItem card = VaultValueCardFor(m_PowerUp);
    // m_BoostTextTM is optional in Describe, and a boost without a value card leaves the label as
    // it is.
    if (!m_BoostTextTM || card == VaultItem::NONE)
        return;
    const bool isProfit = m_PowerUp == PowerUp::Overall_Profit_Boost_2x;
    try {
        if (VaultManager::ValueOf(card) > 0)
            m_BoostTextTM->SetText(Gold(VaultSpriteTag(card) + BoostTexts::Multiplier(m_PowerUp) + "x " +
                                        TovakSDK::Localization->GetText(isProfit ? "Profit" : "Speed")));
        else
            m_BoostTextTM->SetKey(isProfit ? "x2 PROFIT" : "x2 SPEED");
    } catch (const std::exception& error) {
        Log::Error("[StackedPowerUpIngressUI] RefreshBoostLabel failed: {0}", error.what());
    }
}

} // namespace Tovak
