/*
 * Turns game events into calls on the gameplay analytics and the cloud's event log, and reports
 * play-time milestones whose progress is kept in a database payload. Init loads that payload,
 * starts the gameplay analytics and leaves a routine waiting for it. Once it is up, a repeating
 * check compares the minutes played with the two schedules in m_Payload and stores the payload
 * again. Design events pass through GaDesign, which drops them while the gameplay analytics is not
 * ready, whereas resource and ad events run inside a wrapper that catches exceptions.
 */
#include "game/services/online/GAFirebaseStats.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Reporting.h"
#include "game/services/online/Stats.h"

namespace Tovak {

REGISTER_CLASS(GAFirebaseStats);

using namespace Reporting;

namespace {

constexpr int k_MinutesPerHour = 60;
// Both ends are multiples of five above 60, so the five-minute steps land on them exactly.
constexpr int k_LastGameplayMilestone = 600;
constexpr int k_LastCloudMilestone = 120;

Platform::GameplayAnalytics& Gameplay() {
    return Services().Gameplay;
}

// Moves a schedule on by one milestone, if that is due: every minute of the first hour, then every fifth.
bool AdvanceSchedule(int& lastSent, int lastMilestone, int minutesPlayed) {
    if (lastSent >= lastMilestone)
        return false;
    // From -1 the first milestone is 0, then 1, 2 and so on to 60, then 65 and 70. One call moves
    // one step at most: with lastSent at 10 and 13 minutes played, three calls yield 11, 12 and
    // 13, and a fourth returns false.
    const int next = lastSent + (lastSent < k_MinutesPerHour ? 1 : 5);
    if (minutesPlayed < next)
        return false;
    lastSent = next;
    return true;
}

} // namespace

// The lower bound of -1 admits the starting value of both schedules, which stands for nothing sent
// yet, since 0 is itself a milestone.
void GAFirebaseStats::Payload::Describe(Fields& fields) {
    // The schedule of the retention events only moves on.
    fields("LastRetentionMinuteSent", LastRetentionMinuteSent, AtLeast(-1).Growing());
    fields("LastFirebaseRetentionMinuteSent", LastFirebaseRetentionMinuteSent, AtLeast(-1).Growing());
    fields("ActualInstallTime", ActualInstallTime);
    fields("IsD1RetentionLogged", IsD1RetentionLogged);
}

void GAFirebaseStats::Init() {
    // The payload must be in place before the routine starts, because the retention check advances
    // m_Payload and writes it back under the same key.
    m_Payload = TovakSDK::DB->GetPayload(Stats::PayloadKey, Payload{.ActualInstallTime = DateTime::Now()});
    Gameplay().Initialize();
    StartRoutine(WaitForGAInit());
}

Routine GAFirebaseStats::WaitForGAInit() {
    // The check started from here also serves the cloud and the 60-minute milestone, so those wait
    // for the gameplay analytics too.
    co_await Until(GaIsInitialized);
    StartRetentionLogging();
}

bool GAFirebaseStats::GaIsInitialized() {
    return Gameplay().IsInitialized();
}

void GAFirebaseStats::SetUserId(std::string_view userId) {
    Gameplay().SetUserId(userId);
}

void GAFirebaseStats::SetABTestCustomDimension(int treatmentValue) {
    // A treatment value without a text in the table sends nothing, which leaves the dimension as
    // it was.
    if (const std::string* text = ABTestManager::ABTestTreatmentToStringLiteral().Find(treatmentValue))
        Gameplay().SetCustomDimension(*text);
}

void GAFirebaseStats::PublishMainProgression(std::string_view dim1, std::string_view dim2, std::string_view dim3) {
    if (GaIsInitialized())
        Gameplay().LogProgressionComplete(dim1, dim2, dim3, PlayMinutes());
}

void GAFirebaseStats::PublishProgression(std::string_view dim1, Dimension dim2, Dimension dim3, Dimension dim4,
                                         Dimension dim5, bool sendFirebase) {
    std::string id(dim1);
    // Absent levels add nothing, while a present but empty one still adds its colon. For example,
    // "retention" with dim2 "5" and the rest absent gives "retention:5".
    for (const Dimension& dimension : {dim2, dim3, dim4, dim5})
        if (dimension)
            id.append(":").append(*dimension);
    GaDesign(id, static_cast<float>(PlayMinutes()));
    // The cloud copy does not depend on GaDesign having sent its event. It has a fixed set of
    // levels, so absent ones go out as empty strings.
    if (sendFirebase)
        TovakSDK::CloudDB->LogFirebaseProgressionEvent(dim1, dim2.value_or(""), dim3.value_or(""), dim4.value_or(""),
                                                       dim5.value_or(""), PlayMinutes());
}

void GAFirebaseStats::PublishResourceSource(int amount, std::string_view itemType, std::string_view itemId) {
    PublishResource(true, amount, itemType, itemId);
}

void GAFirebaseStats::PublishResourceSink(int amount, std::string_view itemType, std::string_view itemId) {
    PublishResource(false, amount, itemType, itemId);
}

void GAFirebaseStats::PublishResource(bool source, int amount, std::string_view itemType, std::string_view itemId) {
    // Both reports share one Attempt: if the gameplay call throws, the cloud event is skipped as
    // well, and the caller sees no exception.
    Attempt("[Stats] PublishResource failed: ", [&] {
        const auto flow = source ? Platform::ResourceFlow::Source : Platform::ResourceFlow::Sink;
        Gameplay().LogResource(flow, "Gems", static_cast<float>(amount), itemType, itemId);
        const int gemBalance = ToInt(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel));
        TovakSDK::CloudDB->LogFirebaseResourceEvent(source, amount, itemType, itemId, gemBalance);
    });
}

void GAFirebaseStats::PublishChestPurchase(std::string_view chestType, int value) {
    GaDesign(fmt::format("chest:{}", chestType), static_cast<float>(value));
}

// The level is part of the key, so each level of a card is an event of its own: card "Fox" at
// level 3 gives "gacha:Fox:3".
void GAFirebaseStats::PublishGachaUpgrade(std::string_view cardName, int newLevel, float value) {
    GaDesign(fmt::format("gacha:{0}:{1}", cardName, newLevel), value);
}

void GAFirebaseStats::GaDesign(std::string_view key, float value) {
    if (GaIsInitialized())
        Gameplay().LogDesign(key, value);
}

void GAFirebaseStats::PublishIAPPurchase(std::string_view currency, int priceCents, std::string_view itemId) {
    if (GaIsInitialized())
        Gameplay().LogBusiness(currency, priceCents, "Shop_Item", itemId, "Shop_01");
}

void GAFirebaseStats::PublishRVShown(std::string_view placementId) {
    AttemptQuietly([&] { Gameplay().LogAdShown(Platform::AdKind::Rewarded, Stats::STR_ADS_SDK, placementId); });
}

void GAFirebaseStats::PublishInterstitialShown() {
    AttemptQuietly([] { Gameplay().LogAdShown(Platform::AdKind::Interstitial, Stats::STR_ADS_SDK, "default"); });
}

void GAFirebaseStats::LogBQEvent(std::string_view eventName, const Platform::EventParameters& parameters) {
    TovakSDK::CloudDB->LogFirebaseEvent(eventName, parameters);
}

void GAFirebaseStats::StartRetentionLogging() {
    Every(0, 1, [this] { CheckAndPublishRetention(); });
}

// The minutes are read once, so all three handlers judge the same moment. The payload is stored
// last, after the handlers have moved their schedules on.
void GAFirebaseStats::CheckAndPublishRetention() {
    const int minutes = PlayMinutes();
    HandleGARetentionEvent(minutes);
    HandleFirebaseRetentionEvent(minutes);
    HandleTenjinMilestoneEvent(minutes);
    TovakSDK::DB->SetPayload(Stats::PayloadKey, m_Payload);
}

void GAFirebaseStats::HandleGARetentionEvent(int totalPlaytimeMinutes) {
    int& lastSent = m_Payload.LastRetentionMinuteSent;
    // Readiness is tested first because AdvanceSchedule changes lastSent. In the other order a
    // milestone would be marked as sent while GaDesign dropped it. The event's value is the
    // minutes actually played, which can exceed the milestone in its key when the schedule is
    // catching up.
    if (GaIsInitialized() && AdvanceSchedule(lastSent, k_LastGameplayMilestone, totalPlaytimeMinutes))
        PublishProgression("retention", std::to_string(lastSent), {}, {}, {}, false);
}

void GAFirebaseStats::HandleFirebaseRetentionEvent(int totalPlaytimeMinutes) {
    int& lastSent = m_Payload.LastFirebaseRetentionMinuteSent;
    // Here too the order matters: the schedule stands still until the cloud is ready, then catches
    // up by one milestone per check.
    if (TovakSDK::CloudDB->IsFirebaseReady() && AdvanceSchedule(lastSent, k_LastCloudMilestone, totalPlaytimeMinutes))
        TovakSDK::CloudDB->LogFirebaseRetentionEvent(lastSent);
}

// This class keeps no record of the call, so each check from minute 60 on makes it again.
void GAFirebaseStats::HandleTenjinMilestoneEvent(int totalPlaytimeMinutes) {
    if (totalPlaytimeMinutes >= k_MinutesPerHour)
        TovakSDK::MMP->LogTenjin60MinPlaytime();
}

} // namespace Tovak
