#pragma once

#include "engine/data/OrderedSet.h"
#include "game/progression/features/FeatureFactory.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"

#include <map>

namespace Tovak {

class MenuBar;

// Carried by Features.FeatureUnlocked.
struct FeatureUnlockedEventData : IEventData {
    Tovak::FeatureID FeatureID = Tovak::FeatureID::NONE;
    bool WasSilentUnlock = false;
    bool WasForceUnlock = false;
};

struct FeatureData {
    Ref<FeaturesSO> FeatureSO;

    void Describe(Fields& fields);
};

using LevelBasedFeaturesDict = SerializedDictionary<int, FeatureData>;

// Decides by the era's table when each feature opens, and has its handler switch it on. A scene that loads gets its
// features silently; one that is earned by an upgrade, a station or a mission is announced. Travel locks them all
// again.
//
//     if (TovakSDK::Features->IsUnlocked(FeatureID::Shop)) ...
class FeatureUnlocker : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view KEY_UNLOCKED_FEATURES = "Key_Unlocked_Features";

    // The town as the conditions and the handlers see it: the income level and the open stations of each active zone.
    struct Context {
        Ref<Tovak::MenuBar> MenuBar;
        OrderedMap<ServiceType, int> ZoneLevels;
        OrderedMap<ServiceType, int> ZoneMilestones;
    };

    void Describe(Fields& fields) override;
    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    bool IsUnlocked(FeatureID feature) const { return m_Payload.UnlockedFeatures.Contains(feature); }
    const Context& GetContext() const { return m_Context; }
    // The feature table of an era, or null where the era has none.
    Ref<FeaturesSO> FeaturesOfEra(int era) const { return m_LevelBasedFeaturesDict.GetOr(era).FeatureSO; }

    // Unlock whatever the conditions say. A feature that is open already is applied again, silently.
    void ManualUnlock(FeatureID feature, bool silent);
    void DebugUnlockFeature() { ManualUnlock(m_DebugFeature, false); }

private:
    struct Payload {
        OrderedSet<FeatureID> UnlockedFeatures;

        void Describe(Fields& fields);
    };

    void Load();
    void Save() const;
    void CreateHandlers();
    void OnGameSceneLoaded();
    void CheckAllUnlocks(bool silent);
    bool EvaluateGroup(const UnlockConditionGroup& group) const;
    bool IsConditionMet(const UnlockCondition& condition) const;
    void HandleFeatureUnlock(FeatureID feature, bool silent);
    bool RunHandler(FeatureID feature, bool silent);

    LevelBasedFeaturesDict m_LevelBasedFeaturesDict;
    FeatureID m_DebugFeature = FeatureID::NONE;

    Payload m_Payload;
    Ref<FeaturesSO> m_FeaturesSO; // empty while no game scene is ready, and in an era without features
    Context m_Context;
    std::map<FeatureID, std::unique_ptr<IFeature>> m_FeaturesDict;
    std::map<FeatureConditionType, std::unique_ptr<IUnlockConditionEvaluator>> m_ConditionEvaluatorsDict;
};

} // namespace Tovak
