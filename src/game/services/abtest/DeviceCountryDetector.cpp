/*
 * Takes the first non-empty country among the device's facts, and gives it in capitals to those
 * who compare codes.
 */
#include "game/services/abtest/DeviceCountryDetector.h"

#include "engine/data/Strings.h"
#include "platform/Device.h"

namespace Tovak::DeviceCountryDetector {

std::string GetCountryCode(const Platform::DeviceFacts& device) {
    const std::string country = DetectCountry(device);
    return country.empty() ? "XX" : Engine::Strings::ToUpper(country);
}

std::string DetectCountry(const Platform::DeviceFacts& device) {
    // The order is the priority: an empty SIM country and network "de" give "de", whatever the
    // locale says.
    for (const std::string& country : {device.SimCountry, device.NetworkCountry, device.LocaleCountry})
        if (!country.empty())
            return country;
    return device.RegionCountry;
}

} // namespace Tovak::DeviceCountryDetector
