/*
 * Fans each reported moment out to the Facebook app events, Tenjin and the cloud's event log. Init
 * loads the sent flags and subscribes to the milestone and user events, while ManualInit later
 * starts Facebook and Tenjin. Facebook start-up has one end, OnFacebookReady, whether the SDK was
 * ready already or has just answered. Reports limited to one per install go through ClaimOnce,
 * which saves the flag before anything is sent.
 */
#include "game/services/attribution/MMPManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/attribution/TenjinManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Reporting.h"
#include "platform/services/Attribution.h"
#include "platform/services/StoreService.h"

namespace Tovak {

REGISTER_CLASS(MMPManager);

using namespace Reporting;

namespace {

// What is left of a price after the store's commission.
constexpr double k_RevenueShare = 0.85;

Platform::AppEvents& AppEvents() {
    return Services().AppEvents;
}

void LogAppEvent(std::string_view name, std::optional<float> value, Platform::EventParameters parameters) {
    // Calls made before the SDK is ready are dropped here, so callers need no check of their own.
    if (AppEvents().IsInitialized())
        AppEvents().LogEvent(name, value, std::move(parameters));
}

} // namespace

void MMPManager::Payload::Describe(Fields& fields) {
    fields("IsD1RetentionEventSent_FB", IsD1RetentionEventSent_FB);
    fields("IsD1RetentionEventSent_Singular", IsD1RetentionEventSent_Singular);
    fields("IsD1RetentionEventSent_Firebase", IsD1RetentionEventSent_Firebase);
    fields("IsTutorialCompleteEventSent_FB", IsTutorialCompleteEventSent_FB);
}

void MMPManager::Describe(Fields& fields) {
    fields.Required("m_TenjinManager", m_TenjinManager);
}

void MMPManager::Init() {
    // Loaded before the listeners are added, so that no event can meet flags that are still at
    // their defaults.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    TovakSDK::Events->AddListener(this, {TovakEvent::Ads::AdWatchMilestoneReached, TovakEvent::CloudDB::UserReady});
    m_TenjinManager->Initialize();
}

void MMPManager::ManualInit() {
    InitFacebook();
    m_TenjinManager->ManualInit();
}

void MMPManager::OnEvent(TovakEvent event, const IEventData& data) {
    if (event == TovakEvent::CloudDB::UserReady)
        m_TenjinManager->SetUserIdAndLog(TovakSDK::CloudDB->UserId());
    else if (const auto* milestone = data.As<AdWatchMilestoneEventData>())
        LogAdMilestone(milestone->AdCount);
}

void MMPManager::OnApplicationPause(bool isPaused) {
    if (isPaused)
        return;
    // Coming back to the foreground counts as a new activation. If Facebook is not initialized
    // yet, the return is used to try again, which is how an earlier failure gets another chance.
    if (AppEvents().IsInitialized())
        ActivateFacebook();
    else
        InitFacebook();
}

void MMPManager::InitFacebook() {
    // The SDK may be up before this manager asks. Privacy, activation and the retention check must
    // still run, so this goes to the same end as a successful answer.
    if (AppEvents().IsInitialized())
        return OnFacebookReady();
    const auto onAnswer = [this](const Platform::Result<>& result) {
        if (result)
            OnFacebookReady();
        else
            Log::Error("Failed to Initialize the Facebook SDK");
    };
    AppEvents().Initialize(Callback<const Platform::Result<>&>{this, onAnswer});
}

void MMPManager::OnFacebookReady() {
    // Advertiser id collection is settled before the activation is reported.
    ConfigureFacebookPrivacy();
    ActivateFacebook();
    // ClaimOnce must stay last in the condition: it sets and saves the flag, so calling it on any
    // other day would use up the event before the day-one return.
    if (IsDayOneReturn() && ClaimOnce(m_Payload.IsD1RetentionEventSent_FB))
        LogAppEvent("d1_retention", std::nullopt, {});
}

void MMPManager::ConfigureFacebookPrivacy() {
    AppEvents().EnableAdvertiserIdCollection();
}

void MMPManager::ActivateFacebook() {
    AppEvents().ActivateApp();
}

void MMPManager::LogD1Retention_Firebase() {
    // The readiness test comes before the claim. While Firebase is not ready the flag stays unset,
    // and a later call can still send the event.
    if (TovakSDK::CloudDB->IsFirebaseReady() && IsDayOneReturn() &&
        ClaimOnce(m_Payload.IsD1RetentionEventSent_Firebase))
        TovakSDK::CloudDB->LogExactEvent("d1_retention", {});
}

void MMPManager::LogTenjin60MinPlaytime() {
    m_TenjinManager->Log60MinPlaytime_Tenjin();
}

void MMPManager::LogEra2Reached() {
    m_TenjinManager->LogEra2Reached();
}

void MMPManager::LogTutorialComplete(int tutorialNumber) {
    // Sent ahead of the claim, so the cloud gets it on each call, while Facebook and Tenjin below
    // share one flag and hear of the first tutorial only.
    TovakSDK::CloudDB->LogExactEvent("unlock_achievement", {{"achievement_id", "step_1"}});
    if (!ClaimOnce(m_Payload.IsTutorialCompleteEventSent_FB))
        return;
    LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                {{"fb_content_id", "step_1"}, {"fb_description", "Zone2Unlocked"}, {"fb_success", "1"}});
    m_TenjinManager->LogTutorialComplete(tutorialNumber);
}

void MMPManager::LogAdMilestone(int adCount) {
    // The count is part of the name as well as a parameter: 10 ads give "ad_milestone_10" with an
    // ad_count of 10.
    const std::string eventName = fmt::format("ad_milestone_{0}", adCount);
    TovakSDK::CloudDB->LogExactEvent(eventName, {{"ad_count", adCount}});
    m_TenjinManager->LogCustomEvent(eventName, std::to_string(adCount));
    Log::Info("MMPManager: Ad milestone event sent - {0} with count: {1}", eventName, adCount);
}

void MMPManager::LogPurchase(const Platform::StoreProduct& product, bool /*isRestore*/) {
    TovakSDK::CloudDB->LogExactEvent("purchase", {{"currency", product.CurrencyCode},
                                                  {"value", product.PriceCents / 100.0 * k_RevenueShare},
                                                  {"transaction_id", product.TransactionId},
                                                  {"item_id", product.Id},
                                                  {"item_name", product.Title},
                                                  CurrentLevel(),
                                                  PlaytimeMinutes(),
                                                  LifetimeDays()});
    m_TenjinManager->LogPurchase(product);
}

void MMPManager::LogAdImpression(const Platform::AdInfo& adInfo, std::string_view placementId) {
    // Written as a negated "greater than" so that a NaN revenue is refused too; a plain "<= 0"
    // would let it pass.
    if (!(adInfo.Revenue > 0))
        return Log::Error("Failed to parse valid revenue value from ad info or revenue is not greater than 0");
    LogAppEvent("AdImpression", static_cast<float>(adInfo.Revenue), {{"fb_currency", "USD"}});
    TovakSDK::CloudDB->LogExactEvent("ad_impression", {LifetimeDays(),
                                                       {"ad_placement_id", placementId},
                                                       {"ad_platform", "AppLovin"},
                                                       {"ad_source", adInfo.NetworkName},
                                                       {"ad_unit_name", adInfo.AdUnitIdentifier},
                                                       {"ad_format", adInfo.AdFormat},
                                                       {"value", adInfo.Revenue},
                                                       {"currency", "USD"},
                                                       CurrentLevel(),
                                                       PlaytimeMinutes()});
    m_TenjinManager->LogAppLovinImpression(adInfo);
    TovakSDK::CloudDB->TrackILRD(adInfo, placementId);
}

// Returns true for the first caller only. The flag passed in has to be a field of m_Payload,
// because the whole payload is what gets saved. As the save comes before the caller sends, a crash
// in between loses the event but cannot duplicate it.
bool MMPManager::ClaimOnce(bool& isSent) {
    if (std::exchange(isSent, true))
        return false;
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
    return true;
}

} // namespace Tovak
