/*
 * Shows a popup that stops game time while the device is offline, and closes it once the network
 * is back. Opening it starts a routine that checks at intervals, and either button checks at once;
 * all of them end in CloseNoNetworkPopup, which hides the popup, stops the routine and lets time
 * run again.
 */
#include "game/sdk/dormant/NetworkManager.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "platform/Host.h"

namespace Tovak {

REGISTER_CLASS(NetworkManager);

namespace {

constexpr float k_PunchDegrees = 15;
constexpr float k_PunchSeconds = 0.5f;

} // namespace

void NetworkManager::Describe(Fields& fields) {
    fields("m_NetworkCheckInterval", m_NetworkCheckInterval);
    fields.Required("m_Popup", m_Popup);
    fields.Required("m_RetryButton", m_RetryButton);
    fields.Required("m_IAPPurchaseButton", m_IAPPurchaseButton);
    fields.Required("m_NoAdsToast", m_NoAdsToast);
    fields.Method("HandleRetryBtnClick", [this] { HandleRetryBtnClick(); });
    fields.Method("HandleIAPPurchaseBtn", [this] { HandleIAPPurchaseBtn(); });
}

bool NetworkManager::IsConnected() {
    return World::Current().Host().GetDevice().IsInternetReachable();
}

void NetworkManager::ShowNoNetworkPopup() {
    m_Popup->SetActive(true);
    // Showing the popup again while the routine runs must not start a second one.
    if (!m_NetworkCheckCron)
        m_NetworkCheckCron = StartRoutine(ConstantlyCheckInternet());
    Time::SetScale(0);
}

void NetworkManager::CloseNoNetworkPopup() {
    m_Popup->SetActive(false);
    m_NetworkCheckCron.Stop();
    // Time returns to normal speed, whatever the scale was before the popup.
    Time::SetScale(1);
}

// In real time, since the popup has stopped the game's.
Routine NetworkManager::ConstantlyCheckInternet() {
    // The wait comes before the check: with an interval of 2, the network is asked after about 2,
    // 4 and 6 real seconds.
    do {
        co_await RealSeconds(m_NetworkCheckInterval);
    } while (!IsConnected());
    CloseNoNetworkPopup();
}

void NetworkManager::HandleRetryBtnClick() {
    CheckAgainFor(*m_RetryButton);
}

void NetworkManager::HandleIAPPurchaseBtn() {
    CheckAgainFor(*m_IAPPurchaseButton);
    // The network is asked once more here, after the popup may have closed; the toast appears just
    // when it is still away.
    if (!IsConnected())
        m_NoAdsToast->SetActive(true);
}

void NetworkManager::CheckAgainFor(Button& pressed) {
    // Finishing the last punch first lets the new one start from the button's resting angle when
    // it is pressed quickly.
    Tween::Complete(pressed.Object());
    // The popup has set the time scale to 0, so a scaled tween would stand still.
    Tween::PunchRotation(pressed.Object(), {0, 0, k_PunchDegrees}, k_PunchSeconds).Unscaled();
    if (IsConnected())
        CloseNoNetworkPopup();
}

} // namespace Tovak
