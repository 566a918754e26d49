#pragma once

#include "platform/Device.h"

namespace Platform {

// The computer that the game really runs on. The display, the clipboard and keeping awake need the window to be open.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    int RefreshRate() const override;
    bool IsInternetReachable() const override;
    void SetKeepAwake(bool keepAwake) override;
    void SetClipboard(const std::string& text) override;

    // A computer has nothing to vibrate.
    void PlayHaptic(HapticPreset) override {}

private:
    bool Launch(const std::string& url) override;
    std::uint64_t RandomBits() override;
};

} // namespace Platform
