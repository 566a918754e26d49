/*
 * Decides whether an interstitial may play by comparing the time since the last StartCoolDown with
 * the length that call set. Initialize loads the saved permission and sets the default length but
 * starts no pause, so with the timestamp still 0 the time test passes at once.
 */
#include "game/services/ads/dormant/InterstitialsHandler.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(InterstitialsHandler);

void InterstitialsHandler::Payload::Describe(Fields& fields) {
    fields("IsInterstitialsEnabled", IsInterstitialsEnabled);
}

void InterstitialsHandler::Initialize() {
    Log::Info("Initialze");
    m_Payload = TovakSDK::DB->GetPayload<Payload>(AdsManagerDBKey);
    m_CoolDownTime = DefaultCoolDownTime;
}

void InterstitialsHandler::OnLevelLoaded() {
    m_CurrentLevelNumber = 1;
    StartCoolDown(m_CoolDownTime);
}

void InterstitialsHandler::EnableInterstitials() {
    // Writes to the database only when the flag really changes.
    if (!std::exchange(m_Payload.IsInterstitialsEnabled, true))
        TovakSDK::DB->SetPayload(AdsManagerDBKey, m_Payload);
}

bool InterstitialsHandler::CanPlayInterstitials() const {
    // Whole seconds, and the test is strict: with a pause of 150, exactly 150 seconds passed is
    // still too early and 151 is enough.
    const std::int64_t passed = DateTime::UtcNow().ToUnixSeconds() - m_LastAdWatchTimeStamp;
    return IsInterstitialsEnabled() && static_cast<double>(passed) > m_CoolDownTime;
}

void InterstitialsHandler::StartCoolDown(float seconds) {
    m_CoolDownTime = seconds;
    m_LastAdWatchTimeStamp = DateTime::UtcNow().ToUnixSeconds();
}

} // namespace Tovak
