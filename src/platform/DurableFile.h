#pragma once

#include "platform/Value.h"

#include <filesystem>
#include <vector>

namespace Platform {

// A JSON map on disk that survives a kill at any moment, a full disk and damage to the file.
//
// A write goes to "<name>.new", then the older copies move one generation down ("<name>.bak" to "<name>.bak2", and so
// on to "<name>.bak3", the last), the current file becomes "<name>.bak" and the new one takes its place. A file that
// cannot be read is renamed to "<name>.damaged-N" and is never written over.
//
// The owner may name the records that hold a player's progress. A copy that holds none of them is then never taken
// for a fresh start while a backup holds some, and no write silently replaces a copy with one that holds fewer.
class DurableFile {
public:
    static constexpr int k_Backups = 3;

    explicit DurableFile(std::filesystem::path path, std::vector<std::string> progressKeys = {})
        : m_Path(std::move(path)), m_ProgressKeys(std::move(progressKeys)) {}

    const std::filesystem::path& Path() const { return m_Path; }
    // The draft, of all the copies that Load reads: a kill in a commit leaves it newer than the file.
    static bool IsDraft(const std::filesystem::path& copy);

    // The newest good copy, which is put back in place if need be; an empty map when there is none. `text` gets that
    // copy as it was read, and `olderBackups` the copies after it that read, newest first: the draft beside a file
    // that was used, then the backups older than it, and `olderBackupPaths` the files those came from.
    //
    // The file or the draft that holds no progress while a backup does is set aside as "<name>.damaged-N", and the
    // newest backup with progress is used.
    Value Load(std::string* text = nullptr, std::vector<Value>* olderBackups = nullptr,
               std::vector<std::filesystem::path>* olderBackupPaths = nullptr) const;

    // Writes `text`, a copy that reads and still holds something unusable, beside the file as "<name>.damaged-N", and
    // logs why. Gives the copy's name; a failure is logged and gives nothing.
    std::optional<std::filesystem::path> KeepAside(std::string_view text, std::string_view reason) const;

    // A failure is logged as an error, gives false and leaves the old contents whole. A map that holds none of the
    // progress records of the file is refused so; one that lacks only some is written, and the file it replaces is
    // also kept as "<name>.damaged-N", with a warning.
    //
    // `isOverDamage` says that the file in place holds damage that was kept aside and that `map` mends: it is then
    // replaced where it is, and does not push the sound backups one generation down.
    bool Store(const Value& map, bool isOverDamage = false) const;

    // A damaged copy that an earlier write pushed down to "<name>.bak" leaves the backups, and the older ones move up
    // in its place. Gives whether it was there.
    bool DropBackupHolding(std::string_view text) const;

    // Takes the keys out of every backup on purpose, so that none of them brings the records back.
    bool DeleteInBackups(std::span<const std::string> keys) const;

    // Empties the file on purpose, with its backups.
    bool Clear() const;

private:
    struct Copy {
        std::filesystem::path Path;
        Value Records;
        std::string Text;
    };

    // The file, the draft, and the backups from the newest.
    std::vector<std::filesystem::path> Copies() const;
    std::vector<std::string> ProgressIn(const Value& map) const;
    const Copy& ChooseToLoad(const std::vector<Copy>& read) const;
    static std::optional<Value> ReadBackup(const std::filesystem::path& backup);
    void CheckKeepsProgress(const Value& map, const Copy& current) const;
    void MoveGenerationsDown() const;

    std::filesystem::path m_Path;
    std::vector<std::string> m_ProgressKeys;
};

} // namespace Platform
