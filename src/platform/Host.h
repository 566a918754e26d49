#pragma once

#include "platform/Clock.h"

#include <filesystem>

namespace Platform {

// Everything that the game may ask of the machine it runs on.
class Host {
public:
    Host(Clock& clock, std::filesystem::path dataFolder) : m_Clock(clock), m_DataFolder(std::move(dataFolder)) {}

    const Clock& GetClock() const { return m_Clock; }
    const std::filesystem::path& DataPath() const { return m_DataFolder; }

    // Hands finished background work to the main thread. The engine calls it at the start of every frame.
    void Poll() {}

private:
    Clock& m_Clock;
    std::filesystem::path m_DataFolder;
};

} // namespace Platform
