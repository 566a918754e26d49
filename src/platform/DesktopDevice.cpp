/*
 * Answers the game's questions about the computer through SDL, POSIX calls and a few system files.
 * The facts that identify the machine and its locale are read once, in the constructor, and handed
 * to Device; refresh rate and network state are asked for at each call. Launch and RandomBits are
 * the steps that Device's OpenUrl and NewGuid build on.
 */
#include "platform/DesktopDevice.h"

#include "platform/Log.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace Platform {

namespace {

std::string FirstLineOf(const char* path, std::string_view fallback) {
    // A file that cannot be opened leaves the line empty, so it ends in the fallback just as an
    // empty first line does.
    std::string line;
    std::getline(std::ifstream(path), line);
    return line.empty() ? std::string(fallback) : line;
}

// A name such as "de_AT.UTF-8", from the first of these variables that is set.
std::string_view LocaleName(std::initializer_list<const char*> variables) {
    // A variable that is set but empty counts as unset, and the next is tried. The result points
    // into the environment itself, so it should be used or copied before the environment changes.
    for (const char* variable : variables)
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    return {};
}

std::string LanguageOf(std::string_view locale) {
    // "de_AT.UTF-8" and the list "de:en" both give "de". "C", an empty name and three-letter codes
    // do not leave two characters, and become "en".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    return std::string(code.size() == 2 ? code : "en");
}

std::string CountryOf(std::string_view locale) {
    // "de_AT.UTF-8" gives "AT"; "C.UTF-8" has no underscore and gives an empty country.
    const std::size_t mark = locale.find('_');
    return mark == std::string_view::npos ? "" : std::string(locale.substr(mark + 1, 2));
}

// The machine's id is private to it, so only a digest (FNV-1a) that is particular to this game goes out.
std::string DigestOf(const std::string& machineId) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The bytes are taken as unsigned, since a negative char would be sign-extended and flip the
    // upper bits of the hash. Changing the prefix or the constants gives every machine a new id.
    for (const unsigned char c : "orvalia:" + machineId)
        hash = (hash ^ c) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

DeviceFacts ReadFacts() {
    utsname system{};
    ::uname(&system);
    // LANGUAGE may hold a list of languages, so it serves only for the language. With
    // LANG=en_US.UTF-8 and LC_MONETARY=de_AT.UTF-8, and the other variables unset, the locale's
    // country is US and the region's is AT.
    return {.Kind = DeviceKind::Desktop,
            .Model = FirstLineOf("/sys/class/dmi/id/product_name", "PC"),
            .OperatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .UniqueId = DigestOf(FirstLineOf("/etc/machine-id", system.nodename)),
            .Language = LanguageOf(LocaleName({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})),
            .LocaleCountry = CountryOf(LocaleName({"LC_ALL", "LC_MESSAGES", "LANG"})),
            .RegionCountry = CountryOf(LocaleName({"LC_ALL", "LC_MONETARY", "LANG"})),
            .HasHaptics = false};
}

} // namespace

DesktopDevice::DesktopDevice() : Device(ReadFacts()) {}

int DesktopDevice::RefreshRate() const {
    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it does not know it, so that also falls back to the default.
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : k_DefaultFrameRate;
}

bool DesktopDevice::IsInternetReachable() const {
    ifaddrs* addresses = nullptr;
    if (::getifaddrs(&addresses) != 0)
        return false;
    bool isReachable = false;
    for (const ifaddrs* entry = addresses; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOutside = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // This looks only for a running interface other than loopback with an IPv4 or IPv6
        // address; no host is contacted, so true does not promise that a server answers.
        isReachable |= leadsOutside && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(addresses);
    return isReachable;
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
}

// SDL passes the address to the desktop's opener as a single argument; no shell parses it.
bool DesktopDevice::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("Could not open the address: {}", SDL_GetError());
    return false;
}

std::uint64_t DesktopDevice::RandomBits() {
    std::random_device source;
    // One draw from random_device is an unsigned int, usually 32 bits; the distribution combines
    // draws to fill all 64.
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

} // namespace Platform
