/*
 * Holds what all devices share, the filter on addresses and the making of GUIDs, and leaves
 * opening and randomness to Launch and RandomBits; the scripted device records calls and yields
 * repeatable bits.
 */
#include "platform/Device.h"

#include "platform/Log.h"

#include <random>

namespace Platform {

std::string_view AppVersion() {
    return ORVALIA_VERSION;
}

bool Device::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))
        return Launch(url);
    Log::Warning("\"{}\" is not a web or mail address, and was not opened", url);
    return false;
}

std::string Device::NewGuid() {
    const std::uint64_t high = RandomBits();
    const std::uint64_t low = RandomBits();
    // The digit 4 and the two bits 10 mark a GUID as a random one.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

void ScriptedDevice::PlayHaptic(HapticPreset preset) {
    LastHaptic = preset;
    ++HapticCount;
}

bool ScriptedDevice::Launch(const std::string& url) {
    OpenedUrls.push_back(url);
    return true;
}

std::uint64_t ScriptedDevice::RandomBits() {
    // Each output becomes the next seed, so equal starting seeds give equal sequences.
    return m_Seed = std::mt19937_64(m_Seed)();
}

} // namespace Platform
