#pragma once

#include "platform/DurableFile.h"

namespace Platform {

// The records of one save file, by key. They are held in memory and reach the file only at a commit.
// Whatever writes the file logs a failure as an error, gives false and leaves the old file whole.
class SaveStore {
public:
    // The memory copy is empty until Load. `progressKeys` name the records that hold the player's progress, as
    // DurableFile says.
    explicit SaveStore(std::filesystem::path file, std::vector<std::string> progressKeys = {})
        : m_File(std::move(file), std::move(progressKeys)) {}

    // Replace the memory copy with the file, and the file with the memory copy.
    void Load() {
        m_BackupRecords.clear();
        m_BackupPaths.clear();
        m_Records = m_File.Load(&m_LoadedText, &m_BackupRecords, &m_BackupPaths);
        m_IsLoadedCopyKept = false;
        m_IsDamageUnmended = false;
        m_HasCommitted = false;
    }
    // A commit after damage was found in what Load read replaces the damaged file where it is, so that the backups,
    // which may be the only sound copies, are not pushed out by the damage.
    // A commit before the damage was found has made the damaged file the newest backup: it leaves the backups again.
    bool Commit() const;

    // The memory copy. What Find gives is good until the next change.
    const Value* Find(std::string_view key) const { return m_Records.Find(key); }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value& Records() const { return m_Records; }
    void Set(std::string_view key, Value record) { m_Records.Set(key, std::move(record)); }
    void Delete(std::string_view key) { m_Records.Take(key); }
    std::vector<std::string> Keys() const;

    // The record of the newest backup that holds it, as Load found them, for a record of the file that cannot be
    // used; null without one. Only the draft beside a file that Load used, and the backups older than that copy, count.
    const Value* FindInBackup(std::string_view key) const;
    // The backups that count, as Load found them, newest first.
    const std::vector<Value>& Backups() const { return m_BackupRecords; }
    // The file that each of Backups came from.
    const std::vector<std::filesystem::path>& BackupPaths() const { return m_BackupPaths; }
    // Replaces the memory copy wholly with the backup Backups()[index], for a file whose progress is damaged.
    void TakeBackup(std::size_t index) { m_Records = m_BackupRecords.at(index); }

    // The file itself, as a map; the memory copy is neither read nor changed.
    Value FileRecords() const { return m_File.Load(); }
    bool SetInFile(std::string_view key, Value record) const;
    // Also in the backups, so that the records are gone rather than lost.
    bool DeleteInFile(std::span<const std::string> keys);
    // Empties the file and its backups on purpose.
    bool ClearFile() const { return m_File.Clear(); }

    // A record of what Load read cannot be used: the file as it was then is kept beside it as "<name>.damaged-N", once
    // for each Load, so that nothing that the game passes over is lost at the next commit.
    void KeepLoadedCopy(std::string_view reason);

    // The file as last written; nothing when there is none. Throws when it cannot be read.
    std::optional<std::string> FileText() const;

private:
    DurableFile m_File;
    Value m_Records = Value::Map();
    std::vector<Value> m_BackupRecords;
    std::vector<std::filesystem::path> m_BackupPaths;
    std::string m_LoadedText;
    bool m_IsLoadedCopyKept = false;
    mutable bool m_IsDamageUnmended = false;
    mutable bool m_HasCommitted = false;
};

} // namespace Platform
