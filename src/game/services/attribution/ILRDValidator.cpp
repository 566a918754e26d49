/*
 * Reports ad revenue to a backend in three steps. TrackILRD turns away impressions that cannot be
 * reported, ILRDPayload gathers the impression and the player's state into one JSON body, and
 * SendILRDRequest posts it. The answer is looked at only to log a failure, so the caller never
 * learns how a report ended.
 */
#include "game/services/attribution/ILRDValidator.h"

#include "engine/core/World.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Reporting.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Http.h"
#include "platform/Json.h"

namespace Tovak {

REGISTER_CLASS(ILRDValidator);

namespace {

constexpr std::string_view TRACK_ILRD_URL = "{}/trackILRD";
constexpr double k_TimeoutSeconds = 10;

std::int64_t UnixMilliseconds() {
    // The divisor is the number of ticks in one millisecond; the integer division drops the part
    // of a millisecond left over.
    return (DateTime::UtcNow().Ticks() - Platform::Clock::k_UnixEpochTicks) /
           (Platform::Clock::k_TicksPerSecond / 1000);
}

} // namespace

void ILRDValidator::Describe(Fields& fields) {
    fields("m_Host", m_Host);
}

void ILRDValidator::TrackILRD(const Platform::AdInfo& adInfo, std::string_view placementId) {
    // No host means that reporting is switched off, which is a normal setup and therefore gets no
    // warning, unlike the two checks below.
    if (m_Host.empty())
        return;
    const std::string& userId = TovakSDK::CloudDB->UserId();
    // A report without a user could not be assigned to anyone, so it is dropped here and not kept
    // for when the id arrives.
    if (userId.empty())
        return Log::Warning("[ILRDValidator] Cannot track ILRD - UserId not set");
    if (adInfo.Revenue <= 0)
        return Log::Warning("[ILRDValidator] Revenue is zero or negative, skipping ILRD tracking");
    // Building the body asks several managers and may throw. The catch keeps a failed report from
    // disturbing the code that handles the ad.
    try {
        SendILRDRequest(ILRDPayload(userId, adInfo, placementId));
    } catch (const std::exception& error) {
        Log::Warning("[ILRDValidator] Error preparing ILRD data: {}", error.what());
    }
}

std::string ILRDValidator::ILRDPayload(std::string_view userId, const Platform::AdInfo& adInfo,
                                       std::string_view placementId) {
    // The values are read at the moment of the impression, so level, playtime and timestamp
    // describe the player as the ad paid. The abTestData entry is already JSON text and goes in as
    // a string, not as a nested object, so the receiver has to parse it a second time.
    return Platform::WriteJson(Value::Map({{"userId", userId},
                                           {"revenue", adInfo.Revenue},
                                           {"networkName", adInfo.NetworkName},
                                           {"adUnitId", adInfo.AdUnitIdentifier},
                                           {"adFormat", adInfo.AdFormat},
                                           {"placementId", placementId},
                                           {"creativeId", adInfo.CreativeIdentifier},
                                           {"revenuePrecision", adInfo.RevenuePrecision},
                                           {"country", GetCountryCode()},
                                           {"currentLevel", TovakSDK::GameLevel->CurrentLevelNumber()},
                                           {"playtimeMinutes", Reporting::PlayMinutes()},
                                           {"lifetimeDays", TovakSDK::DB->DaysSinceInstall()},
                                           {"abTestData", GetABTestDataJson()},
                                           {"devicePlatform", Reporting::PlatformName()},
                                           {"appVersion", Platform::AppVersion()},
                                           {"timestamp", UnixMilliseconds()}}));
}

void ILRDValidator::SendILRDRequest(std::string body) {
    // The callback uses nothing but the response, so it does not depend on the state of this
    // component when the answer comes.
    const Callback<const Platform::HttpResponse&> done{this, [](const Platform::HttpResponse& response) {
                                                           if (!response.IsSuccess())
                                                               Log::Warning("[ILRDValidator] ILRD request failed: {}",
                                                                            response.Error);
                                                       }};
    // The host fills the placeholder in front of the path, so a slash at the end of m_Host would
    // be doubled.
    World::Current().Host().GetHttp().PostJson(fmt::format(TRACK_ILRD_URL, m_Host), std::move(body), k_TimeoutSeconds,
                                               done);
}

std::string ILRDValidator::GetCountryCode() {
    // Stays empty when the country cannot be read, and the report then goes out with an empty
    // country.
    std::string code;
    Reporting::AttemptQuietly([&] { code = Reporting::Services().Ads.CountryCode(); });
    return code;
}

std::string ILRDValidator::GetABTestDataJson() {
    // Starts as an empty map, so without an experiment manager or features the result is an empty
    // JSON object and still valid.
    Value treatments = Value::Map();
    if (TovakSDK::ABTest)
        for (const std::string& feature : TovakSDK::ABTest->AllABFeatures())
            treatments.Set(feature, TovakSDK::ABTest->GetFeatureTreatmentValue(feature));
    return Platform::WriteJson(treatments);
}

} // namespace Tovak
