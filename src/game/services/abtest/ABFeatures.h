#pragma once

#include "engine/data/OrderedMap.h"
#include "game/Game.h"

namespace Tovak {

// A treatment is 0 for the control group, 1 to 3 for a variant, or this.
inline constexpr int k_UnsetTreatment = -1;
inline constexpr int k_LastTreatment = 3;

// The keys of the features that can be tested, and the treatment that each gets when no experiment assigns one.
struct ABFeatures {
    static constexpr std::string_view AutomationOnboarding = "automation_onboarding";
    static constexpr std::string_view Interstitial = "interstitial";
    static constexpr std::string_view EconomyIteration = "economy_iteration";
    static constexpr std::string_view NoAdsRoyalIteration = "no_ads_royal_iteration";
    static constexpr std::string_view Era1EconomyIteration = "era1_economy_iteration";
    static constexpr std::string_view ActiveFTUE = "active_ftue";
    static constexpr std::string_view FunnelFix = "funnel_fix";
    static constexpr std::string_view Vault = "vault";

    static const OrderedMap<std::string, int>& GetDefaults();
};

// The keys of the numbers that can be tested, and their defaults.
struct ABTunables {
    static constexpr std::string_view Interstitial_CoolDown = "interstitial_cooldown";

    static const OrderedMap<std::string, double>& GetDefaults();
};

} // namespace Tovak
