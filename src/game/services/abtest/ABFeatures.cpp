/*
 * Builds each table of defaults at its first use and returns the same one afterwards. A default of
 * 1 puts a feature in its first variant without any experiment, while k_UnsetTreatment leaves it
 * open.
 */
#include "game/services/abtest/ABFeatures.h"

namespace Tovak {

const OrderedMap<std::string, int>& ABFeatures::GetDefaults() {
    static const OrderedMap<std::string, int> k_Defaults{
        {std::string(AutomationOnboarding), 1},
        {std::string(Interstitial), k_UnsetTreatment},
        {std::string(EconomyIteration), k_UnsetTreatment},
        {std::string(NoAdsRoyalIteration), 1},
        {std::string(ActiveFTUE), k_UnsetTreatment},
        {std::string(FunnelFix), k_UnsetTreatment},
        {std::string(Vault), k_UnsetTreatment},
    };
    return k_Defaults;
}

const OrderedMap<std::string, double>& ABTunables::GetDefaults() {
    // 300 seconds, which is five minutes.
    static const OrderedMap<std::string, double> k_Defaults{{std::string(Interstitial_CoolDown), 300.0}};
    return k_Defaults;
}

} // namespace Tovak
