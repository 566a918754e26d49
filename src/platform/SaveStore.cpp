/*
 * Moves records between memory, the save file and its backups. Commit writes the memory copy,
 * while SetInFile and DeleteInFile read the file afresh and leave uncommitted changes out of it.
 */
#include "platform/SaveStore.h"

#include "platform/Files.h"

namespace Platform {

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    for (const Value::Entry& entry : m_Records.Entries())
        keys.push_back(entry.first);
    return keys;
}

const Value* SaveStore::FindInBackup(std::string_view key) const {
    for (const Value& backup : m_BackupRecords)
        if (const Value* record = backup.Find(key))
            return record;
    return nullptr;
}

// If a first commit precedes KeepLoadedCopy, the second one drops the backup holding the loaded
// text and then stores in place. The damage flag is cleared only after a successful write, so a
// failed commit is retried the same way.
bool SaveStore::Commit() const {
    const bool isOverDamage = m_IsDamageUnmended;
    if (isOverDamage && m_HasCommitted && !m_LoadedText.empty())
        m_File.DropBackupHolding(m_LoadedText);
    const bool isWritten = m_File.Store(m_Records, isOverDamage);
    if (isWritten) {
        m_IsDamageUnmended = false;
        m_HasCommitted = true;
    }
    return isWritten;
}

bool SaveStore::SetInFile(std::string_view key, Value record) const {
    Value records = FileRecords();
    records.Set(key, std::move(record));
    return m_File.Store(records);
}

bool SaveStore::DeleteInFile(std::span<const std::string> keys) {
    Value records = FileRecords();
    for (const std::string& key : keys)
        records.Take(key);
    for (Value& backup : m_BackupRecords)
        for (const std::string& key : keys)
            backup.Take(key);
    // The file is stored first because storing can turn the old one, with its keys, into a backup.
    // If that fails, the backups on disk are not touched.
    return m_File.Store(records) && m_File.DeleteInBackups(keys);
}

void SaveStore::KeepLoadedCopy(std::string_view reason) {
    // Set before the early return, so Commit learns of the damage even when no copy is made.
    m_IsDamageUnmended = true;
    if (m_LoadedText.empty() || std::exchange(m_IsLoadedCopyKept, true))
        return;
    m_File.KeepAside(m_LoadedText, reason);
}

std::optional<std::string> SaveStore::FileText() const {
    return ReadFile(m_File.Path());
}

} // namespace Platform
