#include "game/sdk/scenes/TovakPostSDKLoader.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/scenes/ScreenManager.h"

namespace Tovak {

REGISTER_CLASS(TovakPostSDKLoader);

void TovakPostSDKLoader::Describe(Fields& fields) {
    fields("m_LeastSeconds", m_LeastSeconds);
    fields("m_TimeoutSeconds", m_TimeoutSeconds);
}

void TovakPostSDKLoader::Init() {
    m_Readiness = StartRoutine(WaitForServices());
    m_Timeout = After(m_TimeoutSeconds, [this] { MoveAhead(); });
}

Routine TovakPostSDKLoader::WaitForServices() {
    const double earliest = Time::Now() + m_LeastSeconds;
    // TODO(AdsManager): also wait for the ads, and log "splash_ads_ready" the first time they are
    // TODO(IAPManager): also wait for the store, and log "splash_iap_ready" the first time it is
    // TODO(CloudDBManager): also wait for the cloud
    co_await Until([earliest] { return Time::Now() >= earliest; });
    MoveAhead();
}

void TovakPostSDKLoader::MoveAhead() {
    m_Readiness.Stop();
    m_Timeout.Stop();
    // TODO(ABTestManager): log "ab_treatment_unavailable" if unlocked and without a main treatment; lock the values
    // TODO(CloudDBManager): log "exit_splash" before the load and "enter_game" after it
    LoadScene();
}

void TovakPostSDKLoader::LoadScene() {
    TovakSDK::ScreenManager->SwitchScene(TovakSDK::GameLevel->CurrentLevelNumber());
}

} // namespace Tovak
