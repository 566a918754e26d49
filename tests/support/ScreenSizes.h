#pragma once

#include "playtest/Driver.h"

namespace Testing {

// The sizes that the screen walks play: a small phone, a tall one with a notch, and a landscape window.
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

} // namespace Testing
