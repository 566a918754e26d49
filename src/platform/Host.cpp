/*
 * Builds the platform objects on one data folder and hands them out by reference. They live
 * together in Members, so that a change of folder can discard them and build them anew. Work
 * finished on other threads waits in the Dispatcher until Poll runs it, and changed preferences
 * wait in memory until Flush.
 */
#include "platform/Host.h"

#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/services/local/LocalServices.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Platform {

// The order of the fields counts: Http and StandIns are built from fields above them. Destruction
// runs from the bottom up, so Http joins its workers while the Dispatcher that they post to still
// lives.
struct Host::Members {
    Members(const Host& host, std::unique_ptr<Platform::Device> device)
        : Device(std::move(device)), Preferences(host.DataPath() / "preferences.json"), Dispatcher(host.GetClock()),
          Http(Dispatcher), StandIns(host.GetClock(), *Device, Dispatcher, host.DataPath()),
          Services(StandIns.Interfaces()) {}

    std::unique_ptr<Platform::Device> Device;
    Platform::Preferences Preferences;
    Platform::Dispatcher Dispatcher;
    Platform::Http Http;
    LocalServices StandIns;
    OnlineServices Services;
};

Host::Host(Clock& clock, std::filesystem::path dataFolder)
    : Host(clock, std::move(dataFolder), std::make_unique<ScriptedDevice>()) {}

// Members reads the clock and the data path from the half-built host, so m_Members must stay the
// last field.
Host::Host(Clock& clock, std::filesystem::path dataFolder, std::unique_ptr<Device> device)
    : m_Clock(clock), m_DataFolder(std::move(dataFolder)),
      m_Members(std::make_unique<Members>(*this, std::move(device))) {}

Host::~Host() {
    if (!m_IsThrowAway)
        return;
    // What works in the folder goes before the folder does.
    m_Members.reset();
    DataFolder::RedirectLog(m_PlayersFolder, std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(m_DataFolder, ignored);
}

void Host::UseThrowAwayFolder() {
    if (m_IsThrowAway)
        return;
    // mkdtemp fills in the six X in place. A failure throws before the host has changed.
    std::string pattern = (TemporaryFolder() / "orvalia-scratch-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a throw-away data folder: " + std::string(std::strerror(errno)));
    // The device is carried over, but references got earlier from GetPreferences, GetHttp,
    // Services or StandIns end with the old Members.
    std::unique_ptr<Platform::Device> device = std::move(m_Members->Device);
    m_Members.reset();
    m_PlayersFolder = m_DataFolder;
    m_DataFolder = pattern;
    m_IsThrowAway = true;
    // The log too leaves the player's folder alone.
    DataFolder::RedirectLog(m_PlayersFolder, m_DataFolder);
    // Comes after m_DataFolder is set, because the constructor takes its paths from there.
    m_Members = std::make_unique<Members>(*this, std::move(device));
}

Device& Host::GetDevice() const {
    return *m_Members->Device;
}

Preferences& Host::GetPreferences() const {
    return m_Members->Preferences;
}

Http& Host::GetHttp() const {
    return m_Members->Http;
}

const OnlineServices& Host::Services() const {
    return m_Members->Services;
}

LocalServices& Host::StandIns() const {
    return m_Members->StandIns;
}

void Host::Poll() {
    m_Members->Dispatcher.RunDue();
}

void Host::Flush() {
    m_Members->Preferences.Save();
}

} // namespace Platform
