#pragma once

#include "platform/Clock.h"
#include "platform/services/OnlineServices.h"

#include <filesystem>
#include <memory>

namespace Platform {

class Device;
class Http;
class LocalServices;
class Preferences;

// Everything that the game may ask of the machine it runs on.
class Host {
public:
    // On a ScriptedDevice, so that nothing outside the data folder is touched. The real game passes a DesktopDevice.
    Host(Clock& clock, std::filesystem::path dataFolder);
    Host(Clock& clock, std::filesystem::path dataFolder, std::unique_ptr<Device> device);
    ~Host();

    const Clock& GetClock() const { return m_Clock; }
    const std::filesystem::path& DataPath() const { return m_DataFolder; }

    // From here on the data folder is a new, empty one that goes with the host: the save, the preferences, the
    // stand-ins' files and the log are kept there. A developer scene asks for it before anything opens a file, so that
    // what it buys, levels and wipes leaves the player's files as they were.
    void UseThrowAwayFolder();
    Device& GetDevice() const;
    Preferences& GetPreferences() const;
    Http& GetHttp() const;

    // The online services, and the stand-ins that play their part.
    const OnlineServices& Services() const;
    LocalServices& StandIns() const;

    // Hands finished background work to the main thread. The engine calls it at the start of every frame.
    void Poll();

    // Writes out what is held only in memory. The engine calls it at focus loss and quit, after every hook has run.
    void Flush();

private:
    struct Members;

    Clock& m_Clock;
    std::filesystem::path m_DataFolder;
    std::filesystem::path m_PlayersFolder; // the one given, while a throw-away one is in use
    bool m_IsThrowAway = false;
    std::unique_ptr<Members> m_Members;
};

} // namespace Platform
