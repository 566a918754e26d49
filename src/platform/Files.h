#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and writing. A failure throws std::system_error, with the path in its message.
namespace Platform {

// The most that a file of the game may hold. Nothing the game writes comes near it.
constexpr std::uintmax_t k_MostFileBytes = std::uintmax_t{64} << 20;

// Nothing when there is no such file. Only a regular file of at most k_MostFileBytes is read, also through a link: a
// folder, a device, a FIFO or a socket in its place, or a larger file, throws at once and is never waited for.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Whenever the program is killed, the file is either all old or all new. Missing folders are made.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// The two halves of an atomic write; both return once the change is on the disk. A failed write leaves no file behind.
void WriteFileSynced(const std::filesystem::path& path, std::string_view text);
void RenameSynced(const std::filesystem::path& from, const std::filesystem::path& to);

// Adds one line. A file that would outgrow the cap first becomes "<name>.old", replacing the previous one, and so does
// anything in its place that is not a regular file: then the kind of thing that was moved ("a folder") is given, for
// the caller to name. Never waits for a reader.
std::optional<std::string> AppendLineCapped(const std::filesystem::path& path, std::string_view line,
                                            std::uintmax_t capBytes);

// "a folder", "a FIFO", "a socket", "a device" or "something else", for whatever is no regular file.
std::string_view KindOfFile(const std::filesystem::file_status& status);

// Moves whatever lies at `path`, a file, a folder or a link, to the first "<name>.damaged-N" that no earlier damage has
// taken, and gives that name. The caller names both in the log.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// The folder for temporary files: $TMPDIR when it names one, else /tmp.
std::filesystem::path TemporaryFolder();

// "save.json" and ".bak" give "save.json.bak".
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix);

// Writes every byte but letters, digits and "-_.~" as %XX, as the parts of a URL need.
std::string PercentEncode(std::string_view text);

// A disk that refuses to be written, as a read-only (EROFS) or a full one (ENOSPC) does. For as long as one exists,
// every new file, write and rename in `folder` and below fails with `error`; reading goes on as before.
class WriteFault {
public:
    WriteFault(const std::filesystem::path& folder, int error);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();

    // Throws the error of a fault that covers `path`, if there is one.
    static void Check(const std::filesystem::path& path, std::string_view action);

private:
    std::filesystem::path m_Folder;
    int m_Error;
};

// One harmless file name for an id that came from outside. It holds no dot or slash, and no two ids share one.
std::string FileNameFor(std::string_view id);

} // namespace Platform
