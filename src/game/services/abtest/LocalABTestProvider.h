#pragma once

#include "game/services/abtest/ABFeatures.h"

namespace Tovak {

NAMED_ENUM(ABPlatform, Any, Android, iOS);

// How one country's players are shared among an experiment's treatments: one weight for each.
struct CountryConfig {
    std::string CountryCode;
    std::vector<int> Weights;

    void Describe(Fields& fields);
};

// One experiment. Players outside its countries, or with too old an app or install, get its default treatment.
struct ExperimentConfig {
    std::string FeatureKey;
    ABPlatform Platform = ABPlatform::Any;
    std::string MinAppVersion;
    std::vector<int> Treatments{0, 1};
    std::vector<CountryConfig> Countries;
    int DefaultTreatment = k_UnsetTreatment;
    bool FreshInstallOnly = false;

    void Describe(Fields& fields);
};

class IABTestProvider {
public:
    virtual ~IABTestProvider() = default;

    // This install's treatment; unset for a feature without an experiment.
    virtual int Resolve(std::string_view abFeatureKey) const = 0;
};

// Assigns treatments on the device, without a server: the same device, country and feature always give the same one.
class LocalABTestProvider : public Component, public IABTestProvider {
public:
    using Lookup = OrderedMap<std::string, ExperimentConfig>;

    void Describe(Fields& fields) override;
    void Init();
    int Resolve(std::string_view abFeatureKey) const override;

    const std::string& DetectedCountry() const { return m_CountryCode; }
    ABPlatform DetectedPlatform() const { return m_Platform; }
    static ABPlatform DetectRuntimePlatform();

    // The experiment that counts for each feature: one for the device's own platform first, then the later one.
    static Lookup BuildLookup(const std::vector<ExperimentConfig>& experiments, ABPlatform devicePlatform);

    // Weights that do not match the treatments in number count as equal.
    static int WeightedBucket(std::string_view deviceId, std::string_view countryCode, std::string_view featureKey,
                              const std::vector<int>& treatments, const std::vector<int>& weights);

    // 32-bit FNV-1a over the text's UTF-16 code units. Changing it would move players between groups.
    static std::uint32_t StableHash(std::string_view text);

private:
    // Two to four numbers, which compare from the left.
    using Version = std::optional<std::vector<int>>;

    static Version ParseVersion(std::string_view text);
    bool IsRecentEnoughFor(const ExperimentConfig& experiment) const;

    std::vector<ExperimentConfig> m_Experiments;

    Lookup m_ExperimentLookup;
    std::string m_DeviceId;
    std::string m_CountryCode;
    ABPlatform m_Platform = ABPlatform::Any;
    Version m_AppVersion;
    Version m_InstallVersion;
};

} // namespace Tovak
