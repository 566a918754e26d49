/*
 * Works out treatments from a hash and saves none of them, so equal inputs give an equal answer in
 * each run. Init gathers the device's facts and reduces the experiments to one for each feature.
 * Resolve then reads only what Init cached: it finds the experiment, checks country and versions,
 * and leaves the choice to WeightedBucket. Before Init the lookup is empty, and Resolve answers
 * unset.
 */
#include "game/services/abtest/LocalABTestProvider.h"

#include "engine/core/World.h"
#include "engine/data/Strings.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/DeviceCountryDetector.h"
#include "platform/Device.h"
#include "platform/Host.h"

#include <filesystem>
#include <numeric>

namespace Tovak {

REGISTER_CLASS(LocalABTestProvider);

namespace {

const Platform::DeviceFacts& ThisDevice() {
    return World::Current().Host().GetDevice().Facts();
}

} // namespace

void CountryConfig::Describe(Fields& fields) {
    fields.Required("CountryCode", CountryCode);
    fields("Weights", Weights);
    // Resolve compares codes exactly and the detector gives capitals, so "de" here would match no
    // player.
    fields.Check(CountryCode.size() == 2 && CountryCode == Strings::ToUpper(CountryCode), "CountryCode",
                 "two capital letters");
}

void ExperimentConfig::Describe(Fields& fields) {
    fields("FeatureKey", FeatureKey);
    fields("Platform", Platform);
    fields("MinAppVersion", MinAppVersion);
    fields("Treatments", Treatments);
    fields("Countries", Countries);
    fields("DefaultTreatment", DefaultTreatment);
    fields("FreshInstallOnly", FreshInstallOnly);
}

void LocalABTestProvider::Describe(Fields& fields) {
    fields("m_Experiments", m_Experiments);
}

void LocalABTestProvider::Init() {
    m_DeviceId = ThisDevice().UniqueId;
    m_CountryCode = DeviceCountryDetector::GetCountryCode(ThisDevice());
    m_Platform = DetectRuntimePlatform();
    m_AppVersion = ParseVersion(Platform::AppVersion());
    // Without a database the install version stays empty, which Resolve treats as not fresh where
    // an experiment has a minimum version.
    if (TovakSDK::DB)
        m_InstallVersion = ParseVersion(TovakSDK::DB->InstalledAppVersion());
    m_ExperimentLookup = BuildLookup(m_Experiments, m_Platform);
}

int LocalABTestProvider::Resolve(std::string_view abFeatureKey) const {
    const ExperimentConfig* experiment = m_ExperimentLookup.Find(abFeatureKey);
    if (!experiment)
        return k_UnsetTreatment;
    const auto country = std::ranges::find(experiment->Countries, m_CountryCode, &CountryConfig::CountryCode);
    if (country == experiment->Countries.end() || !IsRecentEnoughFor(*experiment))
        return experiment->DefaultTreatment;
    return WeightedBucket(m_DeviceId, m_CountryCode, abFeatureKey, experiment->Treatments, country->Weights);
}

bool LocalABTestProvider::IsRecentEnoughFor(const ExperimentConfig& experiment) const {
    // Without a readable minimum everyone passes, whatever FreshInstallOnly says. With one, an
    // unreadable app version still passes, but an unreadable install version fails the
    // fresh-install test.
    const Version minimum = ParseVersion(experiment.MinAppVersion);
    if (!minimum)
        return true;
    if (m_AppVersion && *m_AppVersion < *minimum)
        return false;
    return !experiment.FreshInstallOnly || (m_InstallVersion && *m_InstallVersion >= *minimum);
}

LocalABTestProvider::Version LocalABTestProvider::ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    // A piece that is no number becomes -1, which voids the whole version: "1.4.2" gives {1, 4,
    // 2}, "1.x" gives none. The size is tested before the minimum, which is undefined for an empty
    // list.
    for (const std::string& piece : Strings::Split(text, '.'))
        numbers.push_back(Strings::ParseInt(piece).value_or(-1));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        return std::nullopt;
    return numbers;
}

ABPlatform LocalABTestProvider::DetectRuntimePlatform() {
    switch (ThisDevice().Kind) {
    case Platform::DeviceKind::Android: return ABPlatform::Android;
    case Platform::DeviceKind::iOS: return ABPlatform::iOS;
    default: return ABPlatform::Any;
    }
}

LocalABTestProvider::Lookup LocalABTestProvider::BuildLookup(const std::vector<ExperimentConfig>& experiments,
                                                             ABPlatform devicePlatform) {
    Lookup lookup;
    // The device's own platform comes second, so its experiment replaces a general one even if
    // that stands later in the list.
    for (const ABPlatform platform : {ABPlatform::Any, devicePlatform})
        for (const ExperimentConfig& experiment : experiments)
            if (experiment.Platform == platform && !experiment.FeatureKey.empty())
                lookup.Set(experiment.FeatureKey, experiment);
    return lookup;
}

int LocalABTestProvider::WeightedBucket(std::string_view deviceId, std::string_view countryCode,
                                        std::string_view featureKey, const std::vector<int>& treatments,
                                        const std::vector<int>& weights) {
    if (treatments.empty())
        return k_UnsetTreatment;
    // The order and separators of this text are part of the assignment: changing them would
    // regroup players. With the feature in it, one device can fall into different groups for
    // different features.
    const std::uint32_t hash = StableHash(fmt::format("{}:{}:{}", deviceId, countryCode, featureKey)) & 0x7FFFFFFF;
    if (weights.size() != treatments.size())
        return treatments[hash % treatments.size()];

    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (sum <= 0)
        return treatments.front();
    std::int64_t rest = hash % sum;
    // Each weight takes its share of the range from 0 to sum - 1. With weights 50, 30, 20 and a
    // rest of 65, 65 - 50 leaves 15 and 15 - 30 is negative, so the second treatment wins. A rest
    // from 80 up passes both and falls to the last.
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        rest -= weights[i];
        if (rest < 0)
            return treatments[i];
    }
    return treatments.back();
}

std::uint32_t LocalABTestProvider::StableHash(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5;
    for (const char16_t unit : std::filesystem::path(text).u16string())
        hash = (hash ^ unit) * 0x01000193;
    return hash;
}

} // namespace Tovak
