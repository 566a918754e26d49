#pragma once

#include <string>

namespace Platform {
struct DeviceFacts;
}

// The country that experiments go by. A device's facts do not change in a run, so neither does the answer.
namespace Tovak::DeviceCountryDetector {

// Two capital letters; "XX" where nothing is known.
std::string GetCountryCode(const Platform::DeviceFacts& device);

// As the device spells it: the SIM's country, else the network's, the locale's or the region's. May be empty.
std::string DetectCountry(const Platform::DeviceFacts& device);

} // namespace Tovak::DeviceCountryDetector
