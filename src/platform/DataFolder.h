#pragma once

#include "platform/Log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The folder that holds a player's files. For as long as this exists, no other running copy can open the folder, and
// the log is also written to "orvalia.log" in it.
class DataFolder {
public:
    // "orvalia" in $XDG_DATA_HOME, or else in ~/.local/share.
    static std::filesystem::path DefaultPath();

    // Makes the folder if need be. Throws, with one line for the player, when it is unusable, takes no new file or is
    // in use.
    explicit DataFolder(const std::filesystem::path& path);

    // A new empty folder that is removed again with everything in it.
    static DataFolder ThrowAway();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return m_Path; }

    // While a developer scene keeps its files in a throw-away folder, the log lines of the data folder `folder` are
    // written to `instead`, so that the player's log stays as it was too. Without `instead` they go to `folder` again.
    static void RedirectLog(const std::filesystem::path& folder, std::optional<std::filesystem::path> instead);

private:
    DataFolder(const std::filesystem::path& path, bool isThrowAway);
    void WriteLog(Log::Level level, std::string_view message) const;

    std::filesystem::path m_Path;
    bool m_IsThrowAway;
    // What was in the way of the lock and was set aside, for the folder's own log.
    std::vector<std::string> m_SetAside;
    int m_Lock;
    Log::Listener m_LogListener;
};

} // namespace Platform
