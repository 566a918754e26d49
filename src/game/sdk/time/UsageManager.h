#pragma once

#include "engine/data/DateTime.h"
#include "engine/data/OrderedSet.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/sdk/time/TimerManager.h"

namespace Tovak {

// Caps how often something may be used within a window that opens with its first use. Windows go by the wall clock, so
// they run on while the game is closed.
class UsageManager : public Component, public ITovakManager, public ITimerUser {
public:
    static constexpr std::string_view DB_KEY = "UsageManager_DBKey";

    NESTED_NAMED_ENUM(Feature, Unknown, FreeChestRV, FreeGemsDaily, FreeRVGems);

    void Describe(Fields& fields) override;
    void Init() override;

    // A feature without a cap is never allowed. Counting a use does not ask whether it was.
    bool IsUsageAllowed(Feature feature) const { return GetUsageCountLeftFor(feature) > 0; }
    int GetUsageCountLeftFor(Feature feature) const;
    void IncrementUsageCountFor(Feature feature);

    // These hear the ticks and the end of the wait after a feature's last use, under the feature's name.
    void RegisterITimerUserForFeature(Feature feature, Ref<ITimerUser> timerUser);
    void UnregisterITimerUserForFeature(Feature feature, Ref<ITimerUser> timerUser);

    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& key) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct FeatureConfig {
        int MaxUsageCount = 1;
        float CoolDownTimeInMinutes = 0;

        void Describe(Fields& fields);
    };
    struct FeatureUsageData {
        int UsageCount = 0;
        DateTime WindowStartTime;

        void Describe(Fields& fields);
    };
    struct Payload {
        OrderedMap<Feature, FeatureUsageData> FeatureUsageDataDict;

        void Describe(Fields& fields);
    };
    using FeatureConfigDict = SerializedDictionary<Feature, FeatureConfig>;

    TimeSpan WindowLeft(Feature feature) const;
    bool IsWindowExpired(Feature feature) const { return WindowLeft(feature) <= TimeSpan(); }
    void StartCoolDown(Feature feature);
    void Store(Feature feature, const FeatureUsageData& usage);
    std::vector<Ref<ITimerUser>> TimerUsersOf(Feature feature);

    FeatureConfigDict m_FeatureConfigs;

    Payload m_Payload;
    OrderedMap<Feature, OrderedSet<Ref<ITimerUser>>> m_TimerUserDicts;
};

} // namespace Tovak
