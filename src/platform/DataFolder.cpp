#include "platform/DataFolder.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t k_LogCapBytes = 1 << 20;

// Lines may be logged from any thread.
std::mutex s_RedirectGuard;
std::map<fs::path, fs::path> s_Redirects;

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

// The system drops the lock when the process ends, however it ends.
int Lock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Refuse(folder, error.message());
    const int lock = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        Refuse(folder, std::strerror(errno));
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        Refuse(folder, "another copy of the game is running on it");
    }
    return lock;
}

// A folder that takes no new file would lose the whole game at the first quit, so it is refused at once. A full disk
// is let be: the save keeps its last good copy and tries again at every commit.
void CheckWritable(const fs::path& folder, int lock) {
    const fs::path probe = folder / "lock.probe";
    try {
        WriteFileSynced(probe, "");
        fs::remove(probe);
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        if (code != EROFS && code != EACCES && code != EPERM)
            return;
        ::close(lock);
        Refuse(folder, fmt::format("nothing can be saved in it ({})", std::strerror(code)));
    }
}

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view NameOf(Log::Level level) {
    return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

} // namespace

fs::path DataFolder::DefaultPath() {
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "orvalia";
    if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share/orvalia";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& path) : DataFolder(path, false) {}

DataFolder::DataFolder(const fs::path& path, bool isThrowAway)
    : m_Path(path), m_IsThrowAway(isThrowAway), m_Lock(Lock(path)),
      m_LogListener([this](Log::Level level, std::string_view message) { WriteLog(level, message); }) {
    CheckWritable(m_Path, m_Lock);
}

DataFolder DataFolder::ThrowAway() {
    std::string path = TemporaryFolder() / "orvalia-XXXXXX";
    if (!::mkdtemp(path.data()))
        Refuse(path, std::strerror(errno));
    return DataFolder(path, true);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (m_IsThrowAway)
        fs::remove_all(m_Path, ignored);
    ::close(m_Lock);
}

void DataFolder::RedirectLog(const fs::path& folder, std::optional<fs::path> instead) {
    const std::scoped_lock guard(s_RedirectGuard);
    if (instead)
        s_Redirects[folder] = std::move(*instead);
    else
        s_Redirects.erase(folder);
}

void DataFolder::WriteLog(Log::Level level, std::string_view message) const {
    const std::string line = fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)), NameOf(level), message);
    fs::path folder = m_Path;
    {
        const std::scoped_lock guard(s_RedirectGuard);
        if (const auto redirect = s_Redirects.find(m_Path); redirect != s_Redirects.end())
            folder = redirect->second;
    }
    try {
        AppendLineCapped(folder / "orvalia.log", line, k_LogCapBytes);
    } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch)
        // The line has reached standard error, and there is nowhere else to complain.
    }
}

} // namespace Platform
