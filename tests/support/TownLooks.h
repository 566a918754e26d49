#pragma once

#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "playtest/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// What the tests of how a town looks share: the sizes of the screen walks, every side button, and the names of cases of
// an era, a new or grown town and a size.
namespace Testing {

// A small phone, a tall one with a notch, and a landscape window.
struct ScreenSize {
    const char* Name;
    Platform::PixelSize Pixels;
    int InsetTop = 0;
    int InsetBottom = 0;

    void ApplyTo(Playtest::Options& options) const {
        options.Size = Pixels;
        options.SafeInsetTop = InsetTop;
        options.SafeInsetBottom = InsetBottom;
    }
};

inline constexpr ScreenSize k_ScreenSizes[] = {
    {"Small", {540, 960}}, {"Notched", {1080, 2400}, 110, 60}, {"Landscape", {1280, 720}}};

// Unlocks every feature that hangs a button at the sides of the town or in the bar.
inline void ShowEverySideButton() {
    using Tovak::FeatureID;
    constexpr FeatureID features[] = {
        FeatureID::ProfitBoost,   FeatureID::Missions, FeatureID::SpeedBoost,
        FeatureID::SagaMap,       FeatureID::Shop,     FeatureID::Investor,
        FeatureID::StarterBundle, FeatureID::Piggy,    FeatureID::RoyalAdsFirstTimeIngress,
        FeatureID::Vault};
    for (const FeatureID feature : features)
        Tovak::TovakSDK::Features->ManualUnlock(feature, true);
}

using TownLook = std::tuple<int, bool, ScreenSize>;

// Such as "Era3GrownNotched".
inline std::string NameOf(const testing::TestParamInfo<TownLook>& info) {
    const auto& [era, isGrown, size] = info.param;
    return fmt::format("Era{}{}{}", era, isGrown ? "Grown" : "New", size.Name);
}

} // namespace Testing
