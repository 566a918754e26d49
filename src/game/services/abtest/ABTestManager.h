#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/services/abtest/ABFeatures.h"
#include "game/services/abtest/ABFlag.h"
#include "platform/Value.h"

namespace Tovak {

class LocalABTestProvider;

// Gives this install its treatments, keeps them for good, and locks them for the run before the game scene loads.
//
//     if (ABTestManager::IS_VAULT_AB_T1) ...
class ABTestManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view DB_KEY = "ABTestManager_DBKey";
    static constexpr std::string_view OVERRIDE_DB_KEY = "ABTestManager_DevOverrides_DBKey";
    static constexpr std::string_view UserProperty_Key_AB_Treatment = "ab_treatment";
    static constexpr std::string_view c_MainABFeature = ABFeatures::Vault;

    // The variants that this build plays. Only the vault's depends on an experiment: it is off until the lock.
    static constexpr ABFlag IS_AUTOMATION_ONBOARDING_AB_T1{"IS_AUTOMATION_ONBOARDING_AB_T1", true};
    static constexpr ABFlag IS_AUTOMATION_ONBOARDING_AB_T2{"IS_AUTOMATION_ONBOARDING_AB_T2", false};
    static constexpr ABFlag IS_INTERSTITIALS_AB_T1{"IS_INTERSTITIALS_AB_T1", false};
    static constexpr ABFlag IS_ECONOMY_ITERATION_AB_T1{"IS_ECONOMY_ITERATION_AB_T1", true};
    static constexpr ABFlag IS_NO_ADS_ROYAL_ITERATION_AB_T1{"IS_NO_ADS_ROYAL_ITERATION_AB_T1", true};
    static constexpr ABFlag IS_ERA1_ECONOMY_ITERATION_AB_T1{"IS_ERA1_ECONOMY_ITERATION_AB_T1", false};
    static constexpr ABFlag IS_ACTIVE_FTUE_AB_T1{"IS_ACTIVE_FTUE_AB_T1", false};
    static constexpr ABFlag IS_FUNNEL_FIX_AB_T1{"IS_FUNNEL_FIX_AB_T1", false};
    static constexpr ABFlag IS_VAULT_AB_T1{"IS_VAULT_AB_T1", false};

    // Under either automation treatment, players turn automation on with a switch.
    static bool IsAutomationSwitched() { return IS_AUTOMATION_ONBOARDING_AB_T1 || IS_AUTOMATION_ONBOARDING_AB_T2; }

    // Throws std::invalid_argument, listing the names, for an unknown one.
    static const ABFlag& FlagNamed(std::string_view name);

    // What analytics calls each treatment. A saved treatment need not be in it.
    static const OrderedMap<int, std::string>& ABTestTreatmentToStringLiteral();

    void Init() override;

    // Stores a value only where there is none yet, or an unset treatment.
    void SetABTestValue(std::string_view abTestName, const Platform::Value& treatmentValue);

    // Unset for a feature without a treatment. A tunable that was never stored gives its default, or zero.
    int GetFeatureTreatmentValue(std::string_view abFeature) const;
    template <class T>
        requires std::is_arithmetic_v<T>
    T GetTunableValue(std::string_view tunableName) const {
        const double value = ReadTunable(tunableName, typeid(T));
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(value);
        else
            return static_cast<T>(RoundToInt(value));
    }

    const OrderedSet<std::string>& AllABFeatures() const { return m_ABFeatures; }
    bool IsMainABTestTreatmentAvailable() const { return m_Payload.ABTestData.Contains(c_MainABFeature); }

    // Fills the gaps with defaults, tells analytics, sets the flags and announces it; once in a run.
    void SetAndLockDefaultABTestValuesIfNotYetLocked();
    bool IsLocked() const { return m_IsLocked; }

    void Describe(Fields& fields) override;

private:
    struct Payload {
        OrderedMap<std::string, Platform::Value> ABTestData;

        void Describe(Fields& fields);
    };

    double ReadTunable(std::string_view tunableName, const std::type_info& wanted) const;
    void DropUnusableValues();
    void ResolveLocalProviders();
    void LockRemoteConfigs();
    void PublishTreatments() const;

    Ref<LocalABTestProvider> m_LocalProvider;
    OrderedSet<std::string> m_ABFeatures{std::string(ABFeatures::Vault)};
    OrderedSet<std::string> m_ABTunables{std::string(ABTunables::Interstitial_CoolDown)};
    Payload m_Payload;
    bool m_IsLocked = false;
};

} // namespace Tovak
