/*
 * Drives the attribution service: starts it when a usable key is set, passes it the player's id,
 * and reports purchases, ad impressions, tutorial steps and milestones. Initialize has to run
 * before ManualInit, because the saved flags decide which milestones are still to be sent. Until
 * InitializeTenjin sets m_IsInitialized, the reports return without sending. One-off events go
 * through SendOnce, which saves their flag and hands them to LogCustomEvent; purchases,
 * impressions and tutorial steps bypass it and go out at each call.
 */
#include "game/services/attribution/TenjinManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/attribution/SKANManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Reporting.h"
#include "platform/Json.h"
#include "platform/services/Attribution.h"
#include "platform/services/StoreService.h"

namespace Tovak {

REGISTER_CLASS(TenjinManager);

using Reporting::Attempt;

namespace {

Platform::Attribution& Attribution() {
    return Reporting::Services().Attribution;
}

Value AppLovinImpressionData(const Platform::AdInfo& ad) {
    return Value::Map({{"creative_id", ad.CreativeIdentifier},
                       {"placement", ad.Placement},
                       {"format", ad.AdFormat},
                       {"ad_revenue_currency", "USD"},
                       {"network_placement", ad.NetworkPlacement},
                       {"revenue_precision", ad.RevenuePrecision},
                       {"ad_unit_id", ad.AdUnitIdentifier},
                       {"revenue", ad.Revenue},
                       {"network_name", ad.NetworkName}});
}

} // namespace

bool IsDayOneReturn() {
    // Both ends count: 24.0 and 48.0 hours give true, 23.9 and 48.1 give false.
    const float hours = TovakSDK::DB->TimeSpanSinceInstallHrs();
    return hours >= 24 && hours <= 48;
}

void TenjinManager::Payload::Describe(Fields& fields) {
    fields("IsD1RetentionEventSent_Tenjin", IsD1RetentionEventSent_Tenjin);
    fields("Is60MinPlaytimeEventSent", Is60MinPlaytimeEventSent);
    fields("IsEra2ReachedEventSent", IsEra2ReachedEventSent);
    fields("IsUserIdSetEventSent", IsUserIdSetEventSent);
}

void TenjinManager::Describe(Fields& fields) {
    fields("m_TenjinApiKey_iOS", m_TenjinApiKey_iOS);
    fields("m_TenjinApiKey_Android", m_TenjinApiKey_Android);
    fields("m_EnableDebugMode", m_EnableDebugMode);
}

void TenjinManager::Initialize() {
    // If this ran after the start, SendOnce would work on default flags: events already reported
    // would go out again, and its save would replace the stored record.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
}

void TenjinManager::ManualInit() {
    // An empty key or one of the two placeholder texts ends here with a warning, and
    // m_IsInitialized stays false.
    if (IsDefaultApiKey(GetPlatformApiKey()))
        Log::Warning("TenjinManager: API Key not configured for {0}. Skipping Tenjin initialization.",
                     Reporting::PlatformName());
    else
        Attempt("TenjinManager: Failed to initialize Tenjin - ", [this] { InitializeTenjin(); });
}

void TenjinManager::InitializeTenjin() {
    Attribution().Start(GetPlatformApiKey(), m_EnableDebugMode);
    // The cloud sign-in may finish before or after this start. If before, the id is set here,
    // ahead of Connect; if after, it has to come in through SetUserIdAndLog.
    const bool hasUser = TovakSDK::CloudDB->IsUserIdReady();
    if (hasUser)
        Attribution().SetCustomerUserId(TovakSDK::CloudDB->UserId());
    Attribution().Connect();
    // Set before the reports below, since SendOnce refuses while it is false. An exception in the
    // calls above leaves it false, so the manager stays silent as if it had no key.
    m_IsInitialized = true;
    if (hasUser)
        LogUserIdSet("tenjin_user_id_set_pre_connect");
    LogD1Retention_Tenjin();
    TovakSDK::SKAN->ManualInit(this);
}

void TenjinManager::OnApplicationPause(bool isPaused) {
    // Goes on only when the game returns to the foreground after a successful start. The
    // second-day check is then made again, and its saved flag prevents a second report.
    if (isPaused || !m_IsInitialized)
        return;
    Attribution().Connect();
    LogD1Retention_Tenjin();
}

void TenjinManager::SetUserIdAndLog(std::string_view userId) {
    // An id that comes too early is not kept here; InitializeTenjin asks CloudDB for it at the
    // start.
    if (!m_IsInitialized)
        return TovakSDK::CloudDB->LogFirebaseEventOnce("tenjin_user_id_dropped_not_ready");
    if (userId.empty())
        return;
    Attribution().SetCustomerUserId(userId);
    LogUserIdSet("tenjin_user_id_sent");
}

void TenjinManager::LogUserIdSet(std::string_view cloudEventName) {
    // Treatment 0 is a real one and is sent as "0", while a negative one sends an empty value. The
    // cloud event follows only if SendOnce let this one through.
    const int treatment = GetMainABTreatmentInt();
    if (SendOnce(m_Payload.IsUserIdSetEventSent, "user_id_set", treatment >= 0 ? std::to_string(treatment) : ""))
        TovakSDK::CloudDB->LogFirebaseEventOnce(cloudEventName);
}

void TenjinManager::LogD1Retention_Tenjin() {
    if (IsDayOneReturn())
        SendOnce(m_Payload.IsD1RetentionEventSent_Tenjin, "d1_retention");
}

void TenjinManager::Log60MinPlaytime_Tenjin() {
    SendOnce(m_Payload.Is60MinPlaytimeEventSent, "milestone_60_min");
}

void TenjinManager::LogEra2Reached() {
    SendOnce(m_Payload.IsEra2ReachedEventSent, "era_2_reached");
}

// The flag must be a field of m_Payload, because that is the record saved here. The start is
// tested first, so an event refused before it leaves its flag false and can still go out later.
// The flag is saved before the sending, so an event whose sending fails is not tried again: at
// most once, not at least once.
bool TenjinManager::SendOnce(bool& isSent, std::string_view eventName, std::string_view eventValue) {
    if (!m_IsInitialized || std::exchange(isSent, true))
        return false;
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
    LogCustomEvent(eventName, eventValue);
    return true;
}

void TenjinManager::LogTutorialComplete(int tutorialNumber) {
    if (m_IsInitialized)
        Attempt("TenjinManager: Failed to log tutorial complete - ",
                [&] { Attribution().SendEvent("tutorial_complete", fmt::format("step_{}", tutorialNumber)); });
}

void TenjinManager::LogPurchase(const Platform::StoreProduct& product) {
    if (m_IsInitialized)
        Attempt("TenjinManager: Failed to log purchase - ", [&] {
            // Dividing by a real number keeps the cents: 499 becomes 4.99.
            Attribution().SendPurchase({.ProductId = product.Id,
                                        .CurrencyCode = product.CurrencyCode,
                                        .UnitPrice = product.PriceCents / 100.0,
                                        .TransactionId = product.TransactionId});
        });
}

void TenjinManager::LogAppLovinImpression(const Platform::AdInfo& adInfo) {
    if (m_IsInitialized)
        Attempt("TenjinManager: Failed to log AppLovin impression - ",
                [&] { Attribution().SendAdImpression(Platform::WriteJson(AppLovinImpressionData(adInfo))); });
}

void TenjinManager::LogCustomEvent(std::string_view eventName, std::string_view eventValue) {
    if (m_IsInitialized)
        Attempt(fmt::format("TenjinManager: Failed to log custom event '{}' - ", eventName),
                [&] { Attribution().SendEvent(eventName, eventValue); });
}

int TenjinManager::GetMainABTreatmentInt() {
    return TovakSDK::ABTest ? TovakSDK::ABTest->GetFeatureTreatmentValue(ABFeatures::ActiveFTUE) : k_UnsetTreatment;
}

bool TenjinManager::IsDefaultApiKey(std::string_view key) {
    return key.empty() || key == k_UnsetIosKey || key == k_UnsetAndroidKey;
}

} // namespace Tovak
