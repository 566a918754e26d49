/*
 * Declares the component that answers which features are on and signals when one changes. An entry
 * in the saved payload is what counts as on, while run times come from serialized config and are
 * not saved with it.
 */
#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/sdk/time/CountDownManager.h"

namespace Tovak {

NAMED_ENUM(FeatureType, LimitedEditionTrain);

// The town's timed features. One stays on for its run time; a restart within that time grants all of it again.
class Features : public Component, public IManager, public ICountDownUser {
public:
    static constexpr std::string_view PayloadKey = "Features_Key";
    // The default run time: a feature whose config sets none gets no countdown and does not expire
    // on loading.
    static constexpr int k_Unlimited = -1;

    // Sends true when a feature is activated and false when it ends. Loading sends nothing, so the
    // state at start has to be read from IsFeatureActive.
    Signal<FeatureType, bool> OnFeatureStateChange;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    void Activate(FeatureType featureType);
    void DisableFeature(FeatureType featureType);
    bool IsFeatureActive(FeatureType featureType) const { return m_Payload.ActiveFeaturesDict.Contains(featureType); }
    int GetFeatureRunTime(FeatureType featureType) const {
        return m_FeatureConfigDict.At(featureType).RunTimeInSeconds;
    }

    void OnCountDownEnd(const std::string& key) override;

private:
    struct FeatureConfig {
        int RunTimeInSeconds = k_Unlimited;

        void Describe(Fields& fields);
    };
    struct FeatureMetadata {
        DateTime StartTime;

        void Describe(Fields& fields);
    };
    struct Payload {
        OrderedMap<FeatureType, FeatureMetadata> ActiveFeaturesDict;

        void Describe(Fields& fields);
    };
    using FeatureConfigDict = SerializedDictionary<FeatureType, FeatureConfig>;

    void StartCountDown(FeatureType featureType);

    FeatureConfigDict m_FeatureConfigDict;
    Ref<CountDownManager> m_CountDownManager;

    Payload m_Payload;
};

} // namespace Tovak
