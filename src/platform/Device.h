#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class DeviceKind { Desktop, Android, iOS };

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

// What does not change during a run. The defaults describe the scripted device.
struct DeviceFacts {
    DeviceKind Kind = DeviceKind::Desktop;
    std::string Model = "Scripted device";
    std::string OperatingSystem = "Scripted system";
    std::string UniqueId = "5c21b7ed0de71ce0";

    // Two-letter codes: the language in lower case, and countries that are empty where unknown.
    std::string Language = "en";
    std::string SimCountry;
    std::string NetworkCountry;
    std::string LocaleCountry = "US";
    std::string RegionCountry = "US";

    bool HasHaptics = true;

    // What notches and system bars cover of the window's top and bottom edges, in pixels.
    int SafeInsetTop = 0;
    int SafeInsetBottom = 0;
};

// This build's version, such as "1.0.0".
std::string_view AppVersion();

// The phone or computer that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    const DeviceFacts& Facts() const { return m_Facts; }

    // Frames a second: what the display shows, and what the main loop aims for.
    virtual int RefreshRate() const = 0;
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int rate) { m_TargetFrameRate = rate > 0 ? rate : k_DefaultFrameRate; }

    // Whether the machine is on a network; no connection is tried.
    virtual bool IsInternetReachable() const = 0;

    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;

    // Hands a web or mail address to the browser or mail program. Any other address is refused with a warning.
    bool OpenUrl(const std::string& url);

    // A random GUID as 36 lower-case characters with hyphens.
    std::string NewGuid();

protected:
    static constexpr int k_DefaultFrameRate = 60;

    explicit Device(DeviceFacts facts) : m_Facts(std::move(facts)) {}

    virtual bool Launch(const std::string& url) = 0;
    virtual std::uint64_t RandomBits() = 0;

private:
    DeviceFacts m_Facts;
    int m_TargetFrameRate = k_DefaultFrameRate;
};

// A device for tests and scripted play. It answers the same on every machine, and only notes what it is asked to do.
class ScriptedDevice : public Device {
public:
    explicit ScriptedDevice(DeviceFacts facts = {}, std::uint64_t seed = 0) : Device(std::move(facts)), m_Seed(seed) {}

    int DisplayRate = k_DefaultFrameRate;
    bool IsOnline = true;

    bool IsKeptAwake = false;
    std::string Clipboard;
    std::vector<std::string> OpenedUrls;
    HapticPreset LastHaptic = HapticPreset::None;
    int HapticCount = 0;

    int RefreshRate() const override { return DisplayRate; }
    bool IsInternetReachable() const override { return IsOnline; }
    void SetKeepAwake(bool keepAwake) override { IsKeptAwake = keepAwake; }
    void SetClipboard(const std::string& text) override { Clipboard = text; }
    void PlayHaptic(HapticPreset preset) override;

private:
    bool Launch(const std::string& url) override;
    std::uint64_t RandomBits() override;

    std::uint64_t m_Seed;
};

} // namespace Platform
