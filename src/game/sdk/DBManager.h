#pragma once

#include "engine/content/Fields.h"
#include "engine/data/DateTime.h"
#include "game/sdk/core/ITovakManager.h"

#include <span>

namespace Platform {
class SaveStore;
}

namespace Tovak {

// The save database. Every component keeps one whole record under a key of its own and hands it over after each change.
// That touches only memory; the file is written at focus loss, at quit, before a scene switch and on request.
class DBManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view DB_FILE_NAME = "gameData.es3";

    DBManager();
    ~DBManager() override;

    void Init() override;

    // Last of all, so that what others save at focus loss and quit is in the commit.
    int ExecutionOrder() const override { return 1000; }

    // The stored record, or `fallback` for one that is absent. A record of the account that the file lacks, or holds
    // as an empty map, and its backup holds is taken from the backup, and so is any other record that the file lacks
    // and a backup of the same era holds. Each part of a record that cannot be used, holds what the game never writes
    // there, is missing, or is a second spelling of a key, is logged and passed over: it takes its value from the
    // newest of the backups that holds it soundly, else from `fallback`. So does a number that never falls (a range
    // that is Growing) and stands below what the newest sound backup older than the file holds. A map of a progress
    // record that lost entries
    // that the newest sound backup of the same era holds gets them back, and a list that held an item that cannot be
    // used is taken whole from that backup. The record so mended replaces the stored one, and the file as it was read
    // is then kept as "gameData.es3.damaged-N". A stored value that is no record at all gives the backup's copy, or
    // `fallback` and leaves the next commit.
    template <class T>
    T GetPayload(std::string_view key, T fallback = {}) const {
        const Value* stored = FindRecord(key);
        bool isFromBackup = !stored;
        if (isFromBackup)
            stored = RecordInBackup(key, "lacks");
        else if (IsHollowRecord<T>(*stored))
            if (const Value* backup = RecordInBackup(key, "holds nothing in"))
                stored = backup, isFromBackup = true;
        if (!stored)
            return fallback;
        // What Mend gives was read once already, so reading it again finds nothing.
        const auto again = [&fallback](const Value& value) {
            SaveFaults none;
            return FromSaved<T>(value, fallback, none);
        };
        const RecordReader read = [&](const Value& value, const Value* base, SaveFaults& faults) {
            return ToSaved(FromSaved<T>(value, base ? again(*base) : fallback, faults));
        };
        const std::optional<Value> mended = Mend(key, *stored, isFromBackup, read);
        return mended ? again(*mended) : fallback;
    }
    // A part of the record that the next read would refuse is logged as a warning and keeps what the stored record
    // holds there, so that no commit writes what its next start throws away.
    template <class T>
    void SetPayload(std::string_view key, const T& payload) {
        Value saved = ToSaved(payload);
        SaveFaults faults;
        FromSaved<T>(saved, payload, faults);
        if (!faults.IsEmpty()) {
            const RecordReader overStored = [&](const Value& value, const Value* base, SaveFaults& found) {
                SaveFaults none;
                return ToSaved(FromSaved<T>(value, base ? FromSaved<T>(*base, T{}, none) : T{}, found));
            };
            saved = RefuseOnWrite(key, saved, faults, overStored);
        }
        StoreRecord(key, std::move(saved));
    }
    bool HasKey(std::string_view key) const { return FindRecord(key) != nullptr; }

    // For a part of a record that reads and still holds what its owner never writes there, and mends: logs it as the
    // parts that GetPayload refuses are logged, and keeps the file as it was read.
    void ReportImpossible(std::string_view key, std::string_view where, std::string_view problem) const;

    // For a record that reads and still holds something that its owner cannot use and drops: the file as it was read
    // is kept as "gameData.es3.damaged-N", once a run.
    void KeepDamagedCopy(std::string_view reason) const;

    // False when commits are suspended or the file could not be written. OnCommitted follows every commit that held,
    // for what may only be told once the records of the moment are in the file.
    bool CommitDB();
    Signal<> OnCommitted;

    // Nothing is written between these two, and the second commits: for changes that must reach the file together.
    void SuspendCommits() { m_AreCommitsSuspended = true; }
    void ResumeCommits();

    // The wipe at era travel: deletes every record but the account's, and commits. What must be settled first listens
    // to OnBeforeWipe, and a record that is written again from OnWiped is in that same commit.
    void DeleteDB();
    Signal<> OnBeforeWipe;
    Signal<> OnWiped;

    // Facts about this install, for analytics. Time without focus is not play time.
    double GetTotalPlayTimeSeconds() const;
    int DaysSinceInstall() const;
    const std::string& InstalledAppVersion() const { return m_Payload.InstalledAppVersion; }
    float TimeSpanSinceInstallHrs() const { return m_TimeSpanSinceInstallHrs; }

    // The file as it was last written.
    std::optional<std::string> SaveFileText() const;

    // Debugging aids. The first two change the file, and its backups, and leave the records in memory alone.
    void DeletePayload(std::string_view key);
    void ClearDB();
    void ClearPreferences();
    void DumpDB() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    struct Payload {
        double TotalPlayTimeSeconds = 0;
        DateTime ActualInstallTime;
        std::string InstalledAppVersion;

        void Describe(Fields& fields);
    };

    Platform::SaveStore& Store() const;
    const Value* FindRecord(std::string_view key) const;
    void StoreRecord(std::string_view key, Value record);
    // Reads a record of the file over `base`, a sound record as plain data, or over the owner's fallback.
    using RecordReader = std::function<Value(const Value& stored, const Value* base, SaveFaults& faults)>;
    // The record that GetPayload gives, as plain data; nothing for `fallback` whole.
    std::optional<Value> Mend(std::string_view key, const Value& stored, bool isFromBackup,
                              const RecordReader& read) const;
    Value RefuseOnWrite(std::string_view key, const Value& saved, const SaveFaults& faults,
                        const RecordReader& read) const;
    // The copies of the record in the backups that may mend it: of the same era as the file, or of any era for a
    // record of the account. Newest first. `isOlderOnly` leaves out a draft that a kill left beside the file, which
    // is newer than it.
    std::vector<const Value*> CopiesInBackups(std::string_view key, bool isOlderOnly = false) const;
    // The game writes every field of a record, so an empty map in place of one has lost all that it held.
    template <class T>
    static bool IsHollowRecord(const Value& stored) {
        return Record<T> && stored.IsMap() && stored.Entries().empty();
    }
    // `lack` tells how the file lacks the record: "lacks" or "holds nothing in".
    const Value* RecordInBackup(std::string_view key, std::string_view lack) const;
    void ReportFaults(std::string_view key, const SaveFaults& faults, bool isMendedFromBackup) const;
    static void LogFault(std::string_view key, const SaveFaults::Fault& fault);
    static void LogFaults(std::string_view key, std::span<const SaveFaults::Fault> faults);
    void RestoreRecord(std::string_view key, std::optional<Value> record) const;
    void OnBeforeSwitchScene();
    void HandleGeneralStuff();
    void CheckPlayTimeAgainstInstall();
    double PlayClock() const;

    std::unique_ptr<Platform::SaveStore> m_Store;
    Payload m_Payload;
    bool m_AreCommitsSuspended = false;
    double m_CommitedPlaytime = 0;
    std::optional<double> m_FocusLostAt;
    float m_TimeSpanSinceInstallHrs = 0;
};

} // namespace Tovak
