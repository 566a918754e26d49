#include "platform/DataFolder.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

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

std::string_view NameOf(Log::Level level) {
    return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

std::string LogLine(Log::Level level, std::string_view message) {
    return fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)), NameOf(level), message);
}

// A copy that is refused after it set aside what it found in the place of the lock, as one that lost the race to
// another copy starting beside it, has still changed the folder: its log and the refusal say what was set aside, since
// the copy that runs never saw it.
[[noreturn]] void RefuseAfterSettingAside(const fs::path& folder, std::string reason,
                                          const std::vector<std::string>& setAside) {
    for (const std::string& line : setAside) {
        try {
            AppendLineCapped(folder / "orvalia.log", LogLine(Log::Level::Warning, line), k_LogCapBytes);
        } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch)
            // The refusal names it all the same.
        }
        reason += "; " + line;
    }
    Refuse(folder, reason);
}

// The lock is a regular file of the folder itself. A link is never followed, since one to a device or to another
// folder's lock would let two copies run at once or none; a link, a folder, a FIFO or a socket in its place is set
// aside, and the lock is made anew.
int OpenLock(const fs::path& file) {
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
}

// The system drops the lock when the process ends, however it ends.
int Lock(const fs::path& folder, std::vector<std::string>& setAside) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Refuse(folder, error.message());
    const fs::path file = folder / "lock";
    int lock = -1;
    // Two copies that start together may each find the other's new lock in the place of what they set aside.
    for (int attempt = 0; lock < 0; ++attempt) {
        lock = OpenLock(file);
        struct stat facts{};
        if (lock >= 0 && ::fstat(lock, &facts) == 0 && S_ISREG(facts.st_mode))
            break;
        const int failure = lock >= 0 ? EINVAL : errno;
        if (lock >= 0)
            ::close(lock);
        lock = -1;
        const fs::file_status status = fs::symlink_status(file, error);
        if (fs::is_regular_file(status) && attempt < 2)
            continue;
        if (!fs::exists(status) || fs::is_regular_file(status) || attempt >= 2)
            RefuseAfterSettingAside(folder, std::strerror(failure), setAside);
        const std::string kind = fs::is_symlink(status) ? "a link" : std::string(KindOfFile(status));
        try {
            const fs::path aside = MoveAside(file);
            setAside.push_back(fmt::format("{} was {}, not a regular file, and was set aside as {} so that the game "
                                           "can lock the folder",
                                           file.string(), kind, aside.filename().string()));
        } catch (const std::system_error& moving) {
            if (moving.code() != std::errc::no_such_file_or_directory)
                RefuseAfterSettingAside(
                    folder, fmt::format("its lock is {} and cannot be set aside ({})", kind, moving.what()), setAside);
        }
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        RefuseAfterSettingAside(folder, "another copy of the game is running on it", setAside);
    }
    return lock;
}

// The longest name that the game gives a file in the folder, a cloud user document's draft
// ("cloud/users/ID.json.new"), with room for the backups and the copies set aside beside the save.
constexpr std::size_t k_LongestName = 48;

// A folder that takes no new file would lose the whole game at the first quit, so it is refused at once, and so is
// one whose path leaves no room for the longest name of a file of the game. A full disk is let be: the save keeps
// its last good copy and tries again at every commit.
void CheckWritable(const fs::path& folder, int lock, const std::vector<std::string>& setAside) {
    const std::string name = "lock.probe";
    const fs::path probe = folder / (name + std::string(k_LongestName - name.size(), '-'));
    try {
        WriteFileSynced(probe, "");
        fs::remove(probe);
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        if (code == ENAMETOOLONG) {
            ::close(lock);
            RefuseAfterSettingAside(
                folder,
                fmt::format("its path leaves no room for the names of the game's files ({})", std::strerror(code)),
                setAside);
        }
        if (code != EROFS && code != EACCES && code != EPERM)
            return;
        ::close(lock);
        RefuseAfterSettingAside(folder, fmt::format("nothing can be saved in it ({})", std::strerror(code)), setAside);
    }
}

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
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
    : m_Path(path), m_IsThrowAway(isThrowAway), m_Lock(Lock(path, m_SetAside)),
      m_LogListener([this](Log::Level level, std::string_view message) { WriteLog(level, message); }) {
    CheckWritable(m_Path, m_Lock, m_SetAside);
    for (const std::string& line : std::exchange(m_SetAside, {}))
        Log::Warning("{}", line);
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
    const std::string line = LogLine(level, message);
    fs::path folder = m_Path;
    {
        const std::scoped_lock guard(s_RedirectGuard);
        if (const auto redirect = s_Redirects.find(m_Path); redirect != s_Redirects.end())
            folder = redirect->second;
    }
    // The warning about a log that was no regular file goes to the new log, and cannot meet another such.
    thread_local bool isNamingTheOldLog = false;
    try {
        const fs::path log = folder / "orvalia.log";
        if (const std::optional<std::string> kind = AppendLineCapped(log, line, k_LogCapBytes);
            kind && !std::exchange(isNamingTheOldLog, true)) {
            Log::Warning("{} was {}, not a regular file, and was moved to {} so that the log goes on", log.string(),
                         *kind, log.filename().string() + ".old");
            isNamingTheOldLog = false;
        }
    } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch)
        // The line has reached standard error, and there is nowhere else to complain.
    }
}

} // namespace Platform
