#include "platform/DurableFile.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <algorithm>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view k_Draft = ".new";
constexpr std::string_view k_Backup = ".bak";
constexpr std::size_t k_FirstBackup = 2;

// The first name of the kind that no earlier damage has taken.
fs::path FreeDamagedName(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    return aside;
}

void SetAside(const fs::path& path, std::string_view reason) {
    const fs::path aside = FreeDamagedName(path);
    RenameSynced(path, aside);
    Log::Warning("{} is damaged and was set aside as {}: {}", path.string(), aside.filename().string(), reason);
}

struct Read {
    Value Records;
    std::string Text;
};

// Nothing when the file is missing, or was damaged and is now out of the way. Throws when it cannot be moved.
std::optional<Read> ReadOrSetAside(const fs::path& path) {
    if (!fs::exists(fs::symlink_status(path)))
        return std::nullopt;
    try {
        std::string text = ReadFile(path).value_or("");
        if (text.starts_with("\xEF\xBB\xBF"))
            Log::Warning("{} begins with a byte order mark, which the game never writes; it is read without it",
                         path.string());
        return Read{Value::Map(ParseJson(text).Entries()), std::move(text)};
    } catch (const std::runtime_error& error) {
        SetAside(path, error.what());
        return std::nullopt;
    }
}

// A folder, a FIFO or a socket where a copy is about to be written or moved would make every commit fail, so it is set
// aside. A device is written as it is, as a full disk is.
void ClearTheWay(const fs::path& path, const fs::file_status& status) {
    if (fs::is_directory(status) || fs::is_fifo(status) || fs::is_socket(status))
        SetAside(path, "it is no regular file, and a copy must be written there");
}

// The draft is written anew at every commit, so a link in its place is removed rather than followed: it could lead the
// copy to a device that keeps nothing, such as /dev/null, and the commit would then claim a save that no file holds.
// Anything else that is no regular file is set aside.
void ClearTheDraft(const fs::path& draft) {
    const fs::file_status status = fs::symlink_status(draft);
    if (fs::is_symlink(status)) {
        Log::Warning("{} is a link, and was removed so that the save is written there", draft.string());
        fs::remove(draft);
    } else if (fs::exists(status) && !fs::is_regular_file(status)) {
        SetAside(draft, "it is no regular file, and a copy must be written there");
    }
}

void Restore(const fs::path& copy, const fs::path& path) {
    Log::Warning("Restoring {} from {}", path.string(), copy.filename().string());
    // A damaged file that could not be moved keeps its place.
    if (fs::exists(fs::symlink_status(path)))
        return;
    if (copy.extension() == k_Draft)
        RenameSynced(copy, path);
    else
        WriteFileAtomically(path, ReadFile(copy).value_or(""));
}

// Runs a step whose failure must not keep the other copies from being tried.
template <class Step>
bool Attempt(std::string_view action, const fs::path& path, Step step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Could not {} {}: {}", action, path.string(), error.what());
        return false;
    }
}

std::string Listed(const std::vector<std::string>& keys) {
    return fmt::format("\"{}\"", fmt::join(keys, "\", \""));
}

} // namespace

bool DurableFile::IsDraft(const fs::path& copy) {
    return copy.extension() == k_Draft;
}

std::vector<fs::path> DurableFile::Copies() const {
    // A whole draft is left by a kill between the renames, and is newer than the backups.
    std::vector<fs::path> copies{m_Path, WithSuffix(m_Path, k_Draft), WithSuffix(m_Path, k_Backup)};
    for (int generation = 2; generation <= k_Backups; ++generation)
        copies.push_back(WithSuffix(m_Path, fmt::format("{}{}", k_Backup, generation)));
    return copies;
}

std::vector<std::string> DurableFile::ProgressIn(const Value& map) const {
    std::vector<std::string> held;
    std::ranges::copy_if(m_ProgressKeys, std::back_inserter(held),
                         [&](const std::string& key) { return map.Find(key); });
    return held;
}

Value DurableFile::Load(std::string* text, std::vector<Value>* olderBackups,
                        std::vector<fs::path>* olderBackupPaths) const {
    const std::vector<fs::path> all = Copies();
    std::vector<Copy> read;
    std::size_t next = 0;
    // The newest copy that reads, or when it holds no progress, on to the newest that does.
    while (next < all.size()) {
        const fs::path& path = all[next++];
        std::optional<Read> copy;
        Attempt("read", path, [&] { copy = ReadOrSetAside(path); });
        if (!copy)
            continue;
        read.push_back({path, std::move(copy->Records), std::move(copy->Text)});
        if (m_ProgressKeys.empty() || !ProgressIn(read.back().Records).empty())
            break;
    }
    if (read.empty())
        return Value::Map();
    const Copy& chosen = ChooseToLoad(read);
    if (chosen.Path != m_Path)
        Attempt("restore", m_Path, [&] { Restore(chosen.Path, m_Path); });
    if (olderBackups) {
        const auto chosenAt = std::ranges::find(all, chosen.Path);
        // A draft left beside the file by a kill in a commit is the newest copy of all, so it counts first.
        for (auto backup = chosenAt + 1; backup != all.end(); ++backup)
            if (std::optional<Value> records = ReadBackup(*backup)) {
                olderBackups->push_back(std::move(*records));
                if (olderBackupPaths)
                    olderBackupPaths->push_back(*backup);
            }
    }
    if (text)
        *text = chosen.Text;
    return chosen.Records;
}

// The last copy read holds progress, if any does; the file and the draft before it, which hold none, are set aside.
const DurableFile::Copy& DurableFile::ChooseToLoad(const std::vector<Copy>& read) const {
    const Copy& newest = read.back();
    if (read.size() == 1 || ProgressIn(newest.Records).empty())
        return read.front();
    for (const Copy& empty : read)
        if (&empty != &newest && (empty.Path == m_Path || empty.Path == WithSuffix(m_Path, k_Draft)))
            Attempt("set aside", empty.Path, [&] {
                SetAside(empty.Path, fmt::format("it holds none of the records {}, which {} holds",
                                                 Listed(m_ProgressKeys), newest.Path.filename().string()));
            });
    return newest;
}

// Left where it is, also when it cannot be read.
std::optional<Value> DurableFile::ReadBackup(const fs::path& backup) {
    try {
        if (std::optional<std::string> text = ReadFile(backup))
            return Value::Map(ParseJson(*text).Entries());
    } catch (const std::runtime_error& error) {
        Log::Warning("The backup {} cannot be read: {}", backup.string(), error.what());
    }
    return std::nullopt;
}

std::optional<fs::path> DurableFile::KeepAside(std::string_view text, std::string_view reason) const {
    fs::path aside;
    if (!Attempt("keep a copy of", m_Path, [&] {
            aside = FreeDamagedName(m_Path);
            WriteFileAtomically(aside, text);
        }))
        return std::nullopt;
    Log::Warning("A copy of {} was kept as {}: {}", m_Path.string(), aside.filename().string(), reason);
    return aside;
}

bool DurableFile::Store(const Value& map, bool isOverDamage) const {
    return Attempt("save", m_Path, [&] {
        // Only a file that still reads may replace the backup.
        const std::optional<Read> current = ReadOrSetAside(m_Path);
        if (current)
            CheckKeepsProgress(map, {m_Path, current->Records, current->Text});
        const fs::path draft = WithSuffix(m_Path, k_Draft);
        ClearTheDraft(draft);
        WriteFileSynced(draft, WriteJson(map, JsonStyle::Indented) + '\n');
        if (current && !isOverDamage)
            MoveGenerationsDown();
        RenameSynced(draft, m_Path);
    });
}

void DurableFile::CheckKeepsProgress(const Value& map, const Copy& current) const {
    std::vector<std::string> lost = ProgressIn(current.Records);
    std::erase_if(lost, [&](const std::string& key) { return map.Find(key); });
    if (lost.empty())
        return;
    if (ProgressIn(map).empty())
        throw std::runtime_error(fmt::format("the new copy holds none of the records {} and may not replace one that "
                                             "holds {}",
                                             Listed(m_ProgressKeys), Listed(ProgressIn(current.Records))));
    KeepAside(current.Text, fmt::format("the copy that replaces it lacks {}", Listed(lost)));
}

void DurableFile::MoveGenerationsDown() const {
    const std::vector<fs::path> all = Copies();
    for (auto backup = all.begin() + k_FirstBackup; backup != all.end(); ++backup)
        ClearTheWay(*backup, fs::symlink_status(*backup));
    for (std::size_t older = all.size() - 1; older > k_FirstBackup; --older)
        if (fs::exists(fs::symlink_status(all[older - 1])))
            fs::rename(all[older - 1], all[older]);
    fs::rename(m_Path, all[k_FirstBackup]);
}

bool DurableFile::DropBackupHolding(std::string_view text) const {
    const std::vector<fs::path> all = Copies();
    bool isDropped = false;
    Attempt("drop the damaged backup of", m_Path, [&] {
        const std::optional<std::string> newest = ReadFile(all[k_FirstBackup]);
        if (!newest || *newest != text)
            return;
        for (std::size_t older = k_FirstBackup + 1; older < all.size(); ++older)
            if (fs::exists(fs::symlink_status(all[older])))
                fs::rename(all[older], all[older - 1]);
        isDropped = true;
    });
    return isDropped;
}

bool DurableFile::DeleteInBackups(std::span<const std::string> keys) const {
    const std::vector<fs::path> all = Copies();
    bool isDone = true;
    for (auto backup = all.begin() + k_FirstBackup; backup != all.end(); ++backup)
        isDone = Attempt("delete records in", *backup,
                         [&] {
                             std::optional<Value> records = ReadBackup(*backup);
                             if (!records)
                                 return;
                             for (const std::string& key : keys)
                                 records->Take(key);
                             WriteFileAtomically(*backup, WriteJson(*records, JsonStyle::Indented) + '\n');
                         }) &&
                 isDone;
    return isDone;
}

bool DurableFile::Clear() const {
    return Attempt("clear", m_Path, [&] {
        const std::vector<fs::path> all = Copies();
        for (auto backup = all.begin() + k_FirstBackup; backup != all.end(); ++backup)
            fs::remove(*backup);
        fs::remove(m_Path);
        WriteFileAtomically(m_Path, WriteJson(Value::Map(), JsonStyle::Indented) + '\n');
    });
}

} // namespace Platform
