#include "platform/Host.h"

#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/services/local/LocalServices.h"

namespace Platform {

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

Host::Host(Clock& clock, std::filesystem::path dataFolder, std::unique_ptr<Device> device)
    : m_Clock(clock), m_DataFolder(std::move(dataFolder)),
      m_Members(std::make_unique<Members>(*this, std::move(device))) {}

Host::~Host() = default;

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
