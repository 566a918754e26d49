#pragma once

#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// Whether the device is on a network, and a popup that pauses the game until it is again.
class NetworkManager : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override {}

    static bool IsConnected();

    void ShowNoNetworkPopup();
    void CloseNoNetworkPopup();

    // Both close the popup when the network is back.
    void HandleRetryBtnClick();
    void HandleIAPPurchaseBtn();

private:
    Routine ConstantlyCheckInternet();
    void CheckAgainFor(Button& pressed);

    float m_NetworkCheckInterval = 2;
    Ref<GameObject> m_Popup;
    Ref<Button> m_RetryButton;
    Ref<Button> m_IAPPurchaseButton;
    Ref<GameObject> m_NoAdsToast;

    RoutineHandle m_NetworkCheckCron;
};

} // namespace Tovak
