#include "game/progression/boosts/StackedPowerUpManager.h"

#include "engine/ui/RectTransform.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/boosts/StackedPowerUpDataSO.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/ads/RVButton.h"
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
    // TODO(StackedPowerUpPanelUI): these three are inside the popup; require them and drop the tests for their absence
    fields("m_ActivatePowerUpButton", m_ActivatePowerUpButton);
    fields("m_ProfitIAPUpsell", m_ProfitIAPUpsell);
    fields("m_SpeedIAPUpsell", m_SpeedIAPUpsell);
    fields.Method("HidePanel", [this] { HidePanel(); });
    fields.Method("OpenIAP", [this] { OpenIAP(); });
}

void StackedPowerUpManager::OnAwake() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(Key_StackedPowerUpManager);
    // TODO(StackedPowerUpPanelUI): hand the popup this manager
    if (m_ActivatePowerUpButton) {
        m_ActivatePowerUpButton->AddOnRVBtnClicked({this, &StackedPowerUpManager::OnRVStarted});
        m_ActivatePowerUpButton->AddOnRVClosedListener({this, &StackedPowerUpManager::OnRVClosed});
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_StackedRVClaimBtn,
                                     RectTransform::Of(m_ActivatePowerUpButton->Object()));
    }
    RestoreSavedPowerUps();
    TovakSDK::RegisterGameManagerComponent(this);
}

void StackedPowerUpManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void StackedPowerUpManager::RestoreSavedPowerUps() {
    const auto isOver = [now = DateTime::Now()](PowerUp, const RuntimeData& boost) { return boost.EndTime <= now; };
    if (m_Payload.ActivePowerUps.RemoveIf(isOver) > 0)
        SavePayload();
    for (const PowerUp powerUp : m_Payload.ActivePowerUps.Keys()) {
        StartCountDown(powerUp);
        OnPowerUpStateChange(powerUp, PowerUpState::Active);
    }
}

Ref<StackedPowerUpDataSO> StackedPowerUpManager::GetPowerUpDataSO(PowerUp powerUp) const {
    return m_StackedPowerUpConfigDict.At(powerUp).DataSO;
}

float StackedPowerUpManager::GetVaultBonusSeconds(PowerUp powerUp) {
    switch (powerUp) {
    case PowerUp::Train_Speed_2x: return VaultManager::ValueOf(VaultItem::Common_SpeedBoostDuration);
    case PowerUp::Overall_Profit_Boost_2x: return VaultManager::ValueOf(VaultItem::Common_ProfitBoostDuration);
    default: return 0;
    }
}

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
    const bool isFree = GetPowerUpDataSO(powerUp)->HasInitialFreeOffer && !IsPowerUpClaimed(powerUp);
    if (m_ActivatePowerUpButton)
        m_ActivatePowerUpButton->SetIsNextRVFree(isFree);
    m_LastPickedPowerup = powerUp;
    // TODO(StackedPowerUpPanelUI): paint and show the popup for (powerUp, isFree)
    ShowUpsellFor(powerUp);
    TovakSDK::Events->TriggerEvent(TovakEvent::StackedRV::PopupOpen, StackedRVPopuEventData());
}

void StackedPowerUpManager::ShowUpsellFor(PowerUp powerUp) {
    const bool isProfit = powerUp == PowerUp::Overall_Profit_Boost_2x;
    const bool isSpeed = powerUp == PowerUp::Train_Speed_2x;
    if (!m_ProfitIAPUpsell || !m_SpeedIAPUpsell)
        return;
    const Ref<MenuBar> bar = MenuBar::Current();
    if ((isProfit || isSpeed) && bar && !bar->IsMenuBarItemUnlocked(MenuBarItem::SHOP))
        return;
    m_ProfitIAPUpsell->SetActive(isProfit);
    m_SpeedIAPUpsell->SetActive(isSpeed);
}

void StackedPowerUpManager::HidePanel() {
    // TODO(StackedPowerUpPanelUI): hide the popup
    TovakSDK::Events->TriggerEvent(TovakEvent::StackedRV::PopupClosed, StackedRVPopuEventData());
}

void StackedPowerUpManager::OpenIAP() {
    // TODO(IAPUI): Show(0)
}

Ref<GameObject> StackedPowerUpManager::GetOnboardingTarget(PowerUp, StackedRVUIType uiType) const {
    // TODO(StackedPowerUpPanelUI): its m_ActivateBtnTarget for ActivateBtn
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
    if (!m_StackedPowerUpConfigDict.Contains(powerUp))
        return;

    // A running boost gets back the time that went on the video.
    const DateTime now = DateTime::Now();
    DateTime& end = m_Payload.ActivePowerUps[powerUp].EndTime;
    end = end > now ? end + (now - m_RVStartTime) : now;
    end = end.AddSeconds(GetPowerUpDataSO(powerUp)->RunTime + GetVaultBonusSeconds(powerUp));
    m_Payload.ClaimedPowerUps.Add(powerUp);
    SavePayload();

    StartCountDown(powerUp);
    // TODO(StackedPowerUpPanelUI): repaint the popup for (powerUp, not free)
    OnPowerUpStateChange(powerUp, PowerUpState::Active);
    TovakSDK::Events->TriggerEvent(TovakEvent::StackedRV::Activated, StatckedRVAppliedEventData(powerUp));
}

void StackedPowerUpManager::StartCountDown(PowerUp powerUp) {
    const auto seconds = static_cast<float>((GetPowerUpEndTime(powerUp) - DateTime::Now()).TotalSeconds());
    GameManager::Instance()->GetManager<CountDownManager>()->PlayCountDownByCreateOrUpdate(EnumName(powerUp),
                                                                                           {seconds, this});
}

void StackedPowerUpManager::OnCountDownTimeUpdate(const std::string& name, TimeSpan remaining) {
    m_CountDownTimeDict.Set(name, remaining);
    for (const Ref<IPowerUpCountdownListener>& listener : m_PowerUpCountDownListenerDict[name].ToVector())
        if (listener)
            listener->OnCountDownTimeUpdate(remaining);
}

void StackedPowerUpManager::OnCountDownEnd(const std::string& name) {
    const PowerUp powerUp = ParseEnum<PowerUp>(name).value_or(PowerUp::NONE);
    if (!m_StackedPowerUpConfigDict.Contains(powerUp))
        return;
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
