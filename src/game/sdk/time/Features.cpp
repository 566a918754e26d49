/*
 * Keeps the active features in a saved payload and lets countdowns switch the timed ones off.
 * OnAwake loads the payload, drops what ran out by the wall clock and starts countdowns for the
 * rest. Activate adds an entry, and DisableFeature or OnCountDownEnd takes it out. The feature's
 * enum name is the countdown's key, which OnCountDownEnd parses back.
 */
#include "game/sdk/time/Features.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(Features);

void Features::FeatureConfig::Describe(Fields& fields) {
    fields("RunTimeInSeconds", RunTimeInSeconds);
}

void Features::FeatureMetadata::Describe(Fields& fields) {
    fields("StartTime", StartTime);
}

void Features::Payload::Describe(Fields& fields) {
    fields("ActiveFeaturesDict", ActiveFeaturesDict);
}

void Features::Describe(Fields& fields) {
    fields("m_FeatureConfigDict", m_FeatureConfigDict);
    fields.Required("m_CountDownManager", m_CountDownManager);
}

void Features::OnAwake() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
    // With a run time of 3600, an entry started 3700 seconds ago goes and one started 1800 seconds
    // ago stays. Removal comes first, so that expired features get no countdown below.
    m_Payload.ActiveFeaturesDict.RemoveIf([this](FeatureType featureType, const FeatureMetadata& metadata) {
        const int runTime = GetFeatureRunTime(featureType);
        return runTime != k_Unlimited && (DateTime::Now() - metadata.StartTime).TotalSeconds() > runTime;
    });
    for (const FeatureType featureType : m_Payload.ActiveFeaturesDict.Keys())
        StartCountDown(featureType);
}

void Features::Activate(FeatureType featureType) {
    // A feature that is already on keeps its start time, and nothing is saved or signalled.
    if (!m_Payload.ActiveFeaturesDict.TryAdd(featureType, {DateTime::Now()}))
        return;
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
    StartCountDown(featureType);
    OnFeatureStateChange(featureType, true);
}

void Features::DisableFeature(FeatureType featureType) {
    m_Payload.ActiveFeaturesDict.Remove(featureType);
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
    OnFeatureStateChange(featureType, false);
}

void Features::StartCountDown(FeatureType featureType) {
    if (const int runTime = GetFeatureRunTime(featureType); runTime != k_Unlimited)
        m_CountDownManager->PlayCountDownWithoutUI(EnumName(featureType), {static_cast<float>(runTime), this});
}

// Nothing needs saving: the next start finds that its time is up.
void Features::OnCountDownEnd(const std::string& key) {
    const std::optional<FeatureType> featureType = ParseEnum<FeatureType>(key);
    // After DisableFeature the entry is already gone, so no second signal goes out.
    if (featureType && m_Payload.ActiveFeaturesDict.Remove(*featureType))
        OnFeatureStateChange(*featureType, false);
}

} // namespace Tovak
