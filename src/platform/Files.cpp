/*
 * Reads, writes, appends and renames whole files through OpenFile, which owns a descriptor and
 * turns failed system calls into std::system_error. An atomic write passes through two steps in a
 * fixed order: the text is written and synced to a draft beside the target, then the draft is
 * renamed over it and the folder synced. Opening for writing and RenameSynced first consult the
 * list of simulated faults, which WriteFault objects fill and empty under a mutex. The remaining
 * functions build names, for suffixes, damaged files, URLs and ids.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Files may be written from any thread.
std::mutex s_FaultGuard;
// One entry for each living WriteFault. Equal entries may stand side by side, and s_FaultGuard
// must be held for any access.
std::vector<std::pair<fs::path, int>> s_Faults;

bool IsWrite(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

class OpenFile {
public:
    // m_Path is declared before m_Descriptor and so is ready when Open uses it. If Fail throws
    // here, the destructor does not run, and no invalid descriptor is closed.
    OpenFile(fs::path path, int flags) : m_Path(std::move(path)), m_Descriptor(Open(m_Path, flags)) {
        if (m_Descriptor < 0)
            Fail("open");
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(m_Descriptor); }

    // Whatever is not a regular file of a sane size could be endless or never answer, and is refused unread.
    std::string ReadAll() const {
        CheckIsSaneFile();
        std::string text;
        std::array<char, 16384> block;
        // A count of 0 is the end of the file and ends the loop. An interrupted read gives -1 with
        // EINTR and is simply tried again.
        while (const ssize_t count = ::read(m_Descriptor, block.data(), block.size())) {
            if (count > 0)
                text.append(block.data(), count);
            else if (errno != EINTR)
                Fail("read");
            // The size was checked before the first read, but another process may still be
            // appending, so the limit is checked again after each block.
            if (text.size() > k_MostFileBytes)
                Refuse(EFBIG, fmt::format("it grew past {} MB while it was read", k_MostFileBytes >> 20));
        }
        return text;
    }

    // Examines the open descriptor rather than the path, so what is checked is what will be read,
    // even if the name is given to another file meanwhile.
    void CheckIsSaneFile() const {
        struct stat facts{};
        if (::fstat(m_Descriptor, &facts) != 0)
            Fail("examine");
        if (!S_ISREG(facts.st_mode))
            Refuse(EINVAL, fmt::format("it is {}, not a regular file", KindOf(facts.st_mode)));
        if (static_cast<std::uintmax_t>(facts.st_size) > k_MostFileBytes)
            Refuse(EFBIG, fmt::format("it holds {} bytes, more than the {} MB that a file of the game may",
                                      facts.st_size, k_MostFileBytes >> 20));
    }

    void Write(std::string_view text) const {
        while (!text.empty()) {
            // A write may take only part of the text; what it took is cut from the front and the
            // loop goes on with the rest.
            const ssize_t count = ::write(m_Descriptor, text.data(), text.size());
            if (count >= 0)
                text.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write");
        }
    }

    // Some file systems cannot sync, and say so with EINVAL.
    void Sync() const {
        if (::fsync(m_Descriptor) != 0 && errno != EINVAL)
            Fail("sync");
    }

private:
    static int Open(const fs::path& path, int flags) {
        // The check comes before the open, since O_TRUNC would already have emptied the file.
        if (IsWrite(flags))
            WriteFault::Check(path, "open");
        // Without O_NONBLOCK, opening a FIFO waits for its other end for ever.
        return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600);
    }

    [[noreturn]] void Fail(std::string_view action) const {
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, m_Path.string()));
    }

    [[noreturn]] void Refuse(int error, std::string_view why) const {
        throw std::system_error(error, std::generic_category(),
                                fmt::format("cannot read {}: {}", m_Path.string(), why));
    }

    static std::string_view KindOf(mode_t mode) {
        if (S_ISDIR(mode))
            return "a folder";
        if (S_ISFIFO(mode))
            return "a FIFO";
        if (S_ISSOCK(mode))
            return "a socket";
        if (S_ISCHR(mode) || S_ISBLK(mode))
            return "a device";
        return "something else";
    }

    fs::path m_Path;
    int m_Descriptor;
};

// A bare name such as "save.json" has an empty parent path; making it absolute first gives the
// current folder instead.
fs::path FolderOf(const fs::path& path) {
    return fs::absolute(path).parent_path();
}

std::string Encode(std::string_view text, std::string_view keptMarks) {
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isPlain || keptMarks.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    // This follows links, so a link that leads to no file also counts as missing.
    if (!fs::exists(path))
        return std::nullopt;
    return OpenFile(path, O_RDONLY).ReadAll();
}

fs::path TemporaryFolder() {
    std::error_code error;
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"})
        if (const char* folder = std::getenv(variable); folder && *folder && fs::is_directory(folder, error))
            return folder;
    return "/tmp";
}

void WriteFileAtomically(const fs::path& path, std::string_view text) {
    // The draft lies in the target's own folder, since a rename cannot cross file systems.
    const fs::path draft = WithSuffix(path, ".new");
    WriteFileSynced(draft, text);
    RenameSynced(draft, path);
}

void WriteFileSynced(const fs::path& path, std::string_view text) {
    fs::create_directories(FolderOf(path));
    // Opened outside the try block: when the open itself fails, nothing is unlinked and whatever
    // lay at the path stays.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        file.Write(text);
        file.Sync();
    } catch (const std::system_error&) {
        ::unlink(path.c_str());
        throw;
    }
}

void RenameSynced(const fs::path& from, const fs::path& to) {
    WriteFault::Check(to, "rename to");
    fs::rename(from, to);
    // Syncing the file alone does not cover its new name, which is an entry in the folder.
    OpenFile(FolderOf(to), O_RDONLY | O_DIRECTORY).Sync();
}

std::optional<std::string> AppendLineCapped(const fs::path& path, std::string_view line, std::uintmax_t capBytes) {
    std::error_code missing;
    // Follows links, unlike the symlink_status below; the two together tell a link from what it
    // leads to. A link to a regular file is appended to like the file itself.
    const fs::file_status status = fs::status(path, missing);
    const bool isLink = fs::is_symlink(fs::symlink_status(path, missing));
    // A link that leads to nothing, or round in a loop, would lose every line or write them where it leads.
    const bool leadsNowhere = isLink && !fs::exists(status);
    std::optional<std::string> movedAside;
    if (leadsNowhere || (fs::exists(status) && !fs::is_regular_file(status))) {
        movedAside = !isLink        ? std::string(KindOfFile(status))
                     : leadsNowhere ? std::string("a link that leads to no file")
                                    : fmt::format("a link to {}", KindOfFile(status));
        // The previous log may not stand in the way of a folder.
        if (const fs::path old = WithSuffix(path, ".old"); !fs::is_directory(fs::symlink_status(old, missing)))
            fs::remove(old, missing);
        // Moves the link itself, not what it leads to.
        fs::rename(path, WithSuffix(path, ".old"));
    } else if (fs::exists(status) && fs::file_size(path) + line.size() >= capBytes) {
        fs::rename(path, WithSuffix(path, ".old"));
    }
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(std::string(line) + '\n');
    return movedAside;
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside;
    std::error_code missing;
    // The empty name lets the first round through. symlink_status makes a link that leads nowhere
    // count as taken too, so the rename does not replace it. With ".damaged-1" present, the result
    // ends in ".damaged-2".
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, missing)); ++number)
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    RenameSynced(path, aside);
    return aside;
}

std::string_view KindOfFile(const fs::file_status& status) {
    switch (status.type()) {
    case fs::file_type::regular: return "a regular file";
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::symlink: return "a link";
    default: return "something else";
    }
}

WriteFault::WriteFault(const fs::path& folder, int error)
    : m_Folder(fs::absolute(folder).lexically_normal()), m_Error(error) {
    const std::scoped_lock guard(s_FaultGuard);
    s_Faults.emplace_back(m_Folder, m_Error);
}

WriteFault::~WriteFault() {
    const std::scoped_lock guard(s_FaultGuard);
    // Removes one matching entry only, so a second fault with the same folder and error stays in
    // force.
    s_Faults.erase(std::ranges::find(s_Faults, std::pair(m_Folder, m_Error)));
}

void WriteFault::Check(const fs::path& path, std::string_view action) {
    const fs::path file = fs::absolute(path).lexically_normal();
    const std::scoped_lock guard(s_FaultGuard);
    for (const auto& [folder, error] : s_Faults) {
        // Compares whole path parts, so a fault on "/a/b" covers "/a/b/c" but not "/a/bc". A
        // folder given as "/a/b/" ends in an empty part, which the second condition below accepts
        // as a match.
        const auto [end, inFile] = std::ranges::mismatch(folder, file);
        if (end == folder.end() || (std::next(end) == folder.end() && end->empty()))
            throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
    }
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

std::string PercentEncode(std::string_view text) {
    return Encode(text, "-_.~");
}

std::string FileNameFor(std::string_view id) {
    // Encode always puts two hex digits after a percent sign, and writes a percent sign in the id
    // as "%25", so a lone "%" can only mean the empty id. Dots are encoded too: ".." becomes
    // "%2E%2E".
    return id.empty() ? "%" : Encode(id, "-_");
}

} // namespace Platform
