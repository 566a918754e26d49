/*
 * Turns rewarded videos into boost time. ShowPanelFor remembers the boost on offer, the shared
 * button reports the start and close of the video, and ActivateLast extends that boost's saved end
 * and restarts its countdown. The countdown is derived from the saved end, and its ticks and its
 * finish are passed on to listeners under the boost's enumeration name. On waking, saved boosts
 * are taken up again through the same StartCountDown, so the payload must be loaded first.
 */
#include "game/progression/boosts/StackedPowerUpManager.h"

#include "engine/ui/RectTransform.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/boosts/BoostTexts.h"
#include "game/progression/boosts/StackedPowerUpDataSO.h"
#include "game/progression/boosts/StackedPowerUpPanelUI.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/ads/RVButton.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/TovakConstants.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak {

REGISTER_CLASS(StackedPowerUpManager);

void StackedPowerUpConfig::Describe(Fields& fields) {
    fields.Required("DataSO", DataSO);
}

void StackedPowerUpManager::RuntimeData::Describe(Fields& fields) {
    fields("EndTime", EndTime);
}

void StackedPowerUpManager::Payload::Describe(Fields& fields) {
    fields("ActivePowerUps", ActivePowerUps);
    fields("ClaimedPowerUps", ClaimedPowerUps);
}

void StackedPowerUpManager::Describe(Fields& fields) {
    fields.Required("m_StackedPowerUpConfigDict", m_StackedPowerUpConfigDict);
    fields.Required("m_PanelUI", m_PanelUI);
    fields.Required("m_ActivatePowerUpButton", m_ActivatePowerUpButton);
    fields.Required("m_ProfitIAPUpsell", m_ProfitIAPUpsell);
    fields.Required("m_SpeedIAPUpsell", m_SpeedIAPUpsell);
    fields.Method("HidePanel", [this] { HidePanel(); });
    fields.Method("OpenIAP", [this] { OpenIAP(); });
}

void StackedPowerUpManager::OnAwake() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(Key_StackedPowerUpManager);
    m_PanelUI->Initialize(this);
    m_ActivatePowerUpButton->AddOnRVBtnClicked({this, &StackedPowerUpManager::OnRVStarted});
    m_ActivatePowerUpButton->AddOnRVClosedListener({this, &StackedPowerUpManager::OnRVClosed});
    TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_StackedRVClaimBtn,
                                 RectTransform::Of(m_ActivatePowerUpButton->Object()));
    // Needs the payload read above. Registration follows, so saved boosts are already restored
    // when the manager is registered.
    RestoreSavedPowerUps();
    TovakSDK::RegisterGameManagerComponent(this);
}

void StackedPowerUpManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void StackedPowerUpManager::RestoreSavedPowerUps() {
    // A boost that ends exactly now counts as over. The payload is written back only if something
    // was dropped.
    const auto isOver = [now = DateTime::Now()](PowerUp, const RuntimeData& boost) { return boost.EndTime <= now; };
    if (m_Payload.ActivePowerUps.RemoveIf(isOver) > 0)
        SavePayload();
    for (const PowerUp powerUp : m_Payload.ActivePowerUps.Keys()) {
        // StartCountDown may shorten the saved end, so it runs before Active goes out and handlers
        // read the corrected one.
        StartCountDown(powerUp);
        OnPowerUpStateChange(powerUp, PowerUpState::Active);
    }
}

Ref<StackedPowerUpDataSO> StackedPowerUpManager::GetPowerUpDataSO(PowerUp powerUp) const {
    return m_StackedPowerUpConfigDict.At(powerUp).DataSO;
}

// With a RunTime of 1800 and 300 seconds from the vault, one activation adds 2100.
float StackedPowerUpManager::GetActivationSeconds(PowerUp powerUp) const {
    return GetPowerUpDataSO(powerUp)->RunTime + BoostTexts::GetVaultDurationSeconds(powerUp);
}

bool StackedPowerUpManager::IsFreeOfferOpen(PowerUp powerUp) const {
    return GetPowerUpDataSO(powerUp)->HasInitialFreeOffer && !IsPowerUpClaimed(powerUp);
}

// An entry stays after its countdown ends, so true means that a tick has come, not that the boost
// is running. Without an entry, remaining is set to the default.
bool StackedPowerUpManager::TryGetCountDownTime(PowerUp powerUp, TimeSpan& remaining) const {
    remaining = m_CountDownTimeDict.GetOr(EnumName(powerUp));
    return m_CountDownTimeDict.Contains(EnumName(powerUp));
}

void StackedPowerUpManager::AddPowerUpCountDownListener(std::string_view name,
                                                        Ref<IPowerUpCountdownListener> listener) {
    m_PowerUpCountDownListenerDict[name].Add(listener);
}

void StackedPowerUpManager::RemovePowerUpCountDownListener(std::string_view name,
                                                           Ref<IPowerUpCountdownListener> listener) {
    m_PowerUpCountDownListenerDict[name].Remove(listener);
}

void StackedPowerUpManager::ShowPanelFor(PowerUp powerUp) {
    // All boosts share the button, so one boost's free offer must not stay on it for the next.
    const bool isFree = IsFreeOfferOpen(powerUp);
    m_ActivatePowerUpButton->SetIsNextRVFree(isFree);
    // OnRVClosed does not say which boost was paid for, so ActivateLast relies on this value.
    m_LastPickedPowerup = powerUp;
    m_PanelUI->ShowPanelFor(powerUp, isFree);
    ShowUpsellFor(powerUp);
    TovakSDK::Events->TriggerEvent(TovakEvent::StackedRV::PopupOpen, StackedRVPopuEventData());
}

void StackedPowerUpManager::ShowUpsellFor(PowerUp powerUp) {
    const bool isProfit = powerUp == PowerUp::Overall_Profit_Boost_2x;
    const bool isSpeed = powerUp == PowerUp::Train_Speed_2x;
    const Ref<MenuBar> bar = MenuBar::Current();
    if ((isProfit || isSpeed) && bar && !bar->IsMenuBarItemUnlocked(MenuBarItem::SHOP))
        return;
    m_ProfitIAPUpsell->SetActive(isProfit);
    m_SpeedIAPUpsell->SetActive(isSpeed);
}

void StackedPowerUpManager::HidePanel() {
    m_PanelUI->Hide();
    TovakSDK::Events->TriggerEvent(TovakEvent::StackedRV::PopupClosed, StackedRVPopuEventData());
}

void StackedPowerUpManager::OpenIAP() {
    TovakSDK::IAP->UI()->Show(0);
}

Ref<Canvas> StackedPowerUpManager::GetCanvas() const {
    return m_PanelUI->Canvas();
}

Ref<GameObject> StackedPowerUpManager::GetOnboardingTarget(PowerUp, StackedRVUIType uiType) const {
    if (uiType == StackedRVUIType::ActivateBtn)
        return m_PanelUI->GetActivateBtnTarget();
    if (uiType == StackedRVUIType::IngressBtn)
        return MenuBar::Current()->GetMenuBarBtn(MenuBarItem::ProfitBoost)->Object();
    return nullptr;
}

void StackedPowerUpManager::OnRVStarted() {
    m_RVStartTime = DateTime::Now();
}

void StackedPowerUpManager::OnRVClosed(bool isRewarded) {
    if (isRewarded)
        ActivateLast();
}

void StackedPowerUpManager::ActivateLast() {
    const PowerUp powerUp = m_LastPickedPowerup;
    // The last pick starts as NONE. A boost without configuration must not get an entry below, and
    // GetActivationSeconds would throw for it.
    if (!m_StackedPowerUpConfigDict.Contains(powerUp))
        return;

    // A running boost gets back the time that went on the video.
    const DateTime now = DateTime::Now();
    DateTime& end = m_Payload.ActivePowerUps[powerUp].EndTime;
    // With 600 seconds left at the press and a video of 30, 570 are left at the close; 30 are
    // given back, and an activation of 1800 makes 2400. A boost whose end is no longer ahead
    // starts from now instead.
    end = end > now ? end + (now - m_RVStartTime) : now;
    end = end.AddSeconds(GetActivationSeconds(powerUp));
    m_Payload.ClaimedPowerUps.Add(powerUp);
    // Saved before the countdown and the handlers run, so the time that was earned is stored
    // first.
    SavePayload();

    StartCountDown(powerUp);
    // The boost is claimed and active by now, so the popup is painted with its running face.
    m_PanelUI->ShowPanelFor(powerUp, false);
    OnPowerUpStateChange(powerUp, PowerUpState::Active);
    TovakSDK::Events->TriggerEvent(TovakEvent::StackedRV::Activated, StatckedRVAppliedEventData(powerUp));
}

// A boost holds at most a full stack and one more activation. Where the clock was moved back, the end that was saved
// lies further ahead than that, and is brought back into the window.
void StackedPowerUpManager::StartCountDown(PowerUp powerUp) {
    const DateTime now = DateTime::Now();
    // With a stack limit of 7200 and an activation of 2100, an end more than 9300 seconds ahead is
    // cut to 9300.
    const DateTime latest = now.AddSeconds(GetPowerUpDataSO(powerUp)->StackUptoRuntime + GetActivationSeconds(powerUp));
    DateTime& end = m_Payload.ActivePowerUps[powerUp].EndTime;
    if (end > latest) {
        end = latest;
        SavePayload();
    }
    // The countdown takes the seconds left, not an end. It goes by name, so a second activation
    // updates the running one rather than adding another.
    const auto seconds = static_cast<float>((end - now).TotalSeconds());
    GameManager::Instance()->GetManager<CountDownManager>()->PlayCountDownByCreateOrUpdate(EnumName(powerUp),
                                                                                           {seconds, this});
}

void StackedPowerUpManager::OnCountDownTimeUpdate(const std::string& name, TimeSpan remaining) {
    m_CountDownTimeDict.Set(name, remaining);
    // ToVector makes a copy, so a listener may add or remove itself during its call. The null test
    // passes over listeners that are gone.
    for (const Ref<IPowerUpCountdownListener>& listener : m_PowerUpCountDownListenerDict[name].ToVector())
        if (listener)
            listener->OnCountDownTimeUpdate(remaining);
}

void StackedPowerUpManager::OnCountDownEnd(const std::string& name) {
    // Countdowns are known by name here. A name that fits no boost becomes NONE and is dropped
    // unless that is configured.
    const PowerUp powerUp = ParseEnum<PowerUp>(name).value_or(PowerUp::NONE);
    if (!m_StackedPowerUpConfigDict.Contains(powerUp))
        return;
    // Removed before the signal, so that handlers asking IsPowerUpActive already get false.
    m_Payload.ActivePowerUps.Remove(powerUp);
    OnPowerUpStateChange(powerUp, PowerUpState::Inactive);
    SavePayload();
    for (const Ref<IPowerUpCountdownListener>& listener : m_PowerUpCountDownListenerDict[name].ToVector())
        if (listener)
            listener->OnCountDownEnd();
}

void StackedPowerUpManager::SavePayload() const {
    TovakSDK::DB->SetPayload(Key_StackedPowerUpManager, m_Payload);
}

} // namespace Tovak
