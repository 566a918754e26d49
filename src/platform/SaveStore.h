#pragma once

#include "platform/DurableFile.h"

namespace Platform {

// The records of one save file, by key. They are held in memory and reach the file only at a commit.
// Whatever writes the file logs a failure as an error, gives false and leaves the old file whole.
class SaveStore {
public:
    // The memory copy is empty until Load.
    explicit SaveStore(std::filesystem::path file) : m_File(std::move(file)) {}

    // Replace the memory copy with the file, and the file with the memory copy.
    void Load() {
        m_Records = m_File.Load(&m_LoadedText);
        m_BackupRecords = m_File.LoadBackup();
        m_IsLoadedCopyKept = false;
    }
    bool Commit() const { return m_File.Store(m_Records); }

    // The memory copy. What Find gives is good until the next change.
    const Value* Find(std::string_view key) const { return m_Records.Find(key); }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, Value record) { m_Records.Set(key, std::move(record)); }
    void Delete(std::string_view key) { m_Records.Take(key); }
    std::vector<std::string> Keys() const;

    // The records of the backup as Load found them, for a record of the file that cannot be used; empty without one.
    const Value* FindInBackup(std::string_view key) const { return m_BackupRecords.Find(key); }

    // The file itself, as a map; the memory copy is neither read nor changed.
    Value FileRecords() const { return m_File.Load(); }
    bool SetInFile(std::string_view key, Value record) const;
    bool DeleteInFile(std::span<const std::string> keys) const;
    bool ClearFile() const { return m_File.Store(Value::Map()); }

    // A record of what Load read cannot be used: the file as it was then is kept beside it as "<name>.damaged-N", once
    // for each Load, so that nothing that the game passes over is lost at the next commit.
    void KeepLoadedCopy(std::string_view reason);

    // The file as last written; nothing when there is none. Throws when it cannot be read.
    std::optional<std::string> FileText() const;

private:
    DurableFile m_File;
    Value m_Records = Value::Map();
    Value m_BackupRecords = Value::Map();
    std::string m_LoadedText;
    bool m_IsLoadedCopyKept = false;
};

} // namespace Platform
