/*
 * Starts two routines, one that polls the services and one that counts down the timeout, and lets
 * the first to finish call MoveAhead. MoveAhead settles the experiments before the scene is
 * switched, so the game starts with their values fixed.
 */
#include "game/sdk/scenes/TovakPostSDKLoader.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(TovakPostSDKLoader);

namespace {

// Passes isReady through and logs the event the first time it is true. The flag is exchanged only
// when isReady holds, so earlier polls do not use up the event.
bool LogOnceReady(bool isReady, bool& wasLogged, std::string_view eventName) {
    if (isReady && !std::exchange(wasLogged, true))
        TovakSDK::CloudDB->LogFirebaseEvent(eventName);
    return isReady;
}

} // namespace

void TovakPostSDKLoader::Describe(Fields& fields) {
    fields("m_TimeoutSeconds", m_TimeoutSeconds);
}

void TovakPostSDKLoader::Init() {
    m_Readiness = StartRoutine(WaitForServices());
    m_Timeout = After(m_TimeoutSeconds, [this] { MoveAhead(); });
}

Routine TovakPostSDKLoader::WaitForServices() {
    bool adsLogged = false;
    bool iapLogged = false;
    co_await Until([&] {
        // Both services are asked before the results are combined. Inside one chain of && the
        // store would not be asked until the ads were ready, and its event would be logged late.
        const bool areAdsReady = LogOnceReady(TovakSDK::Ads->IsInitialized(), adsLogged, "splash_ads_ready");
        const bool isStoreReady = LogOnceReady(TovakSDK::IAP->IsInitialized(), iapLogged, "splash_iap_ready");
        return areAdsReady && isStoreReady && TovakSDK::CloudDB->IsFirebaseReady();
    });
    MoveAhead();
}

void TovakPostSDKLoader::MoveAhead() {
    // Both handles are stopped, so the routine that lost the race cannot leave the splash a second
    // time.
    m_Readiness.Stop();
    m_Timeout.Stop();
    // Has to come before the values are locked, as the test is only for players whose experiments
    // are still open.
    if (!TovakSDK::ABTest->IsLocked() && !TovakSDK::ABTest->IsMainABTestTreatmentAvailable())
        TovakSDK::CloudDB->LogFirebaseEvent("ab_treatment_unavailable");
    TovakSDK::ABTest->SetAndLockDefaultABTestValuesIfNotYetLocked();
    TovakSDK::CloudDB->LogFirebaseEvent("exit_splash");
    LoadScene();
    TovakSDK::CloudDB->LogFirebaseEvent("enter_game");
}

void TovakPostSDKLoader::LoadScene() {
    TovakSDK::ScreenManager->SwitchScene(TovakSDK::GameLevel->CurrentLevelNumber());
}

} // namespace Tovak
