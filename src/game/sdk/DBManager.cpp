#include "game/sdk/DBManager.h"

#include "engine/core/World.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/eras/dormant/SagaMap.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/sdk/settings/SettingsManager.h"
#include "game/sdk/time/UsageManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/InterstitialFrequencyManager.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/attribution/SKANManager.h"
#include "game/services/attribution/TenjinManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/StarterBundle.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/town/railway/RailwayLineStation.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/SaveStore.h"

#include <ranges>

namespace Tovak {

REGISTER_CLASS(DBManager);

namespace {

constexpr std::string_view General_Key = "General_Key";
constexpr std::string_view k_FirstKey = "Dummy";

// The records of the account, which outlive an era, by their owners' keys.
constexpr std::string_view ExcludeKeys[] = {
    SettingsManager::GAME_SETTING_PAYLOAD_KEY,
    CurrencyManager::PayloadKey,
    GameLevelManagerV2::PayloadKey,
    GachaRewardManager::DB_KEY,
    GachaManager::DB_KEY,
    SagaMap::DB_KEY,
    XPManager::Key_XPManager,
    StackedPowerUpManager::Key_StackedPowerUpManager,
    General_Key,
    Stats::PayloadKey,
    IAPManager::DB_KEY,
    MMPManager::DB_KEY,
    StarterBundle::DB_KEY_STARTER_BUNDLE,
    UsageManager::DB_KEY,
    ABTestManager::DB_KEY,
    ABTestManager::OVERRIDE_DB_KEY,
    TenjinManager::DB_KEY,
    SKANManager::DB_KEY,
    SagaMapV2::SagaMapV2_Key,
    InterstitialFrequencyManager::PayloadKey,
    PiggyManager::DB_KEY,
    VaultManager::DB_KEY,
    IAPVaultFastLaneOfferUI::DB_KEY_VAULT_FASTLANE,
};

// The records that mark progress, and outlive an era: the wallet from the first coins on, the era from the first travel
// on, and the experience where it is kept apart. A copy that holds none of them while a backup does has lost
// something, and the save store never takes it for a new game.
constexpr std::string_view k_ProgressKeys[] = {
    GameLevelManagerV2::PayloadKey,
    CurrencyManager::PayloadKey,
    XPManager::Key_XPManager,
};

bool IsOfTheAccount(std::string_view key) {
    return std::ranges::find(ExcludeKeys, key) != std::end(ExcludeKeys);
}

// The records of progress, whose maps only ever gain entries (within an era, for a town's zones, lines, platforms,
// trucks and other parts that open one by one), so that one that lost some was damaged. So do the experiments, whose
// values are stored once.
bool IsProgress(std::string_view key) {
    constexpr std::string_view k_Others[] = {IAPManager::DB_KEY, GachaManager::DB_KEY, VaultManager::DB_KEY,
                                             ABTestManager::DB_KEY};
    constexpr std::string_view k_TownPrefixes[] = {"ZoneUpgradeHandler_", RailwayLineStation::DB_KEY,
                                                   "StationManager_",     "TransportVehicleZone_",
                                                   "ZoneIncomeManager_",  "CoalResourceArea_Key_MinerComponents"};
    return std::ranges::find(k_ProgressKeys, key) != std::end(k_ProgressKeys) ||
           std::ranges::find(k_Others, key) != std::end(k_Others) ||
           std::ranges::any_of(k_TownPrefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
}

// The era of a copy of the save: 1 until the first travel writes it, nothing when it cannot be read.
std::optional<std::int64_t> EraOf(const Value* record) {
    if (!record)
        return 1;
    const Value* era = record->IsMap() ? record->Find("CurrentLevelNumber") : nullptr;
    if (!era || !era->IsInteger())
        return std::nullopt;
    return era->AsInteger();
}

std::vector<std::string> PlaceParts(std::string_view where) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(where, '/'))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

Value* PartAt(Value& record, std::span<const std::string> parts) {
    Value* part = &record;
    for (const std::string& name : parts) {
        if (part->IsMap()) {
            part = part->Find(name);
        } else if (part->IsList() && !name.empty() && std::ranges::all_of(name, ::isdigit) &&
                   std::stoul(name) < part->Items().size()) {
            part = &part->Items()[std::stoul(name)];
        } else {
            return nullptr;
        }
        if (!part)
            return nullptr;
    }
    return part;
}

// A list of which an item could not be used, or stands as a second copy of another, has lost that item: it is taken
// whole from the backup.
void TakeListsWithLostItems(Value& record, Value& base, const SaveFaults& faults) {
    for (const SaveFaults::Fault& fault : faults.Found()) {
        std::vector<std::string> parts = PlaceParts(fault.Where);
        const bool isLost = fault.Is == SaveFaults::Kind::Refused || fault.Is == SaveFaults::Kind::Alias;
        if (!isLost || parts.size() < 2)
            continue;
        parts.pop_back();
        Value* list = PartAt(record, parts);
        const Value* sound = PartAt(base, parts);
        if (list && sound && list->IsList() && sound->IsList())
            *list = *sound;
    }
}

bool IsOfTheProgressSet(std::string_view key);

// The maps of progress records whose entries go in play: a chance rig of the vault, once its rolls are used up.
bool LosesEntriesInPlay(std::string_view key, std::string_view place) {
    return key == VaultManager::DB_KEY && place == "ChanceRigs";
}

// Puts back in `record` the entries of the maps that `base` holds and it lacks, and the items of the lists that it
// holds empty where `base` holds some when `areListsGrowing`, and notes them.
void RestoreLostEntries(std::string_view key, Value& record, const Value& base, const std::string& place,
                        std::vector<SaveFaults::Fault>& lost, bool areListsGrowing) {
    if (!record.IsMap() || !base.IsMap() || LosesEntriesInPlay(key, place))
        return;
    for (const auto& [name, entry] : base.Entries()) {
        const std::string where = place.empty() ? name : place + "/" + name;
        if (Value* kept = record.Find(name)) {
            if (areListsGrowing && kept->IsList() && kept->Items().empty() && entry.IsList() &&
                !entry.Items().empty()) {
                lost.push_back({where, "an empty list, though the backup holds items", SaveFaults::Kind::Missing});
                *kept = entry;
            } else {
                RestoreLostEntries(key, *kept, entry, where, lost, areListsGrowing);
            }
        } else if (!place.empty()) {
            lost.push_back({where, "missing, though the backup holds it", SaveFaults::Kind::Missing});
            record.Set(name, entry);
        }
    }
}

// The records of a town's progress, which are read together: the era, the wallet, the purchases, and the zones, lines
// and platforms. The wallet pays for the rest, so that parts of copies of different ages would pay twice, or for
// nothing.
bool IsOfTheProgressSet(std::string_view key) {
    constexpr std::string_view k_Keys[] = {GameLevelManagerV2::PayloadKey, CurrencyManager::PayloadKey,
                                           IAPManager::DB_KEY};
    constexpr std::string_view k_TownPrefixes[] = {"ZoneUpgradeHandler_", RailwayLineStation::DB_KEY,
                                                   "StationManager_"};
    return std::ranges::find(k_Keys, key) != std::end(k_Keys) ||
           std::ranges::any_of(k_TownPrefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
}

// The era of a copy when it is one the game writes; nothing when it cannot be read or is below the first.
std::optional<std::int64_t> SoundEraOf(const Value& records) {
    const std::optional<std::int64_t> era = EraOf(records.Find(GameLevelManagerV2::PayloadKey));
    return era && *era >= 1 ? era : std::nullopt;
}

// Where a copy of a progress record lost what an older copy of the same era holds.
struct Loss {
    std::string Key, Where, Problem;
};

// The first place where `part` lost all that `older` holds: a map or a list of it that is empty where the older copy's
// holds something. Such parts of the progress records only ever gain. Places are paired by name, so that a key that an
// earlier version spelled otherwise is passed over, and a value of another kind is left to the record's own reading,
// since earlier versions wrote some values in other kinds.
std::optional<Loss> LossIn(const Value& part, const Value& older, const std::string& place) {
    if (part.IsList() && older.IsList() && part.Items().empty() && !older.Items().empty())
        return Loss{{}, place, "an empty list, though the older copy holds items"};
    if (!part.IsMap() || !older.IsMap())
        return std::nullopt;
    if (part.Entries().empty() && !older.Entries().empty())
        return Loss{{}, place, "an empty map, though the older copy holds entries"};
    for (const auto& [name, entry] : older.Entries())
        if (const Value* kept = part.Find(name))
            if (std::optional<Loss> loss = LossIn(*kept, entry, place.empty() ? name : place + "/" + name))
                return loss;
    return std::nullopt;
}

// The first loss of the progress of `records` against `older`, a copy of the same era, or a damaged era of its own.
std::optional<Loss> ProgressLoss(const Value& records, const Value* older) {
    if (!SoundEraOf(records))
        return Loss{std::string(GameLevelManagerV2::PayloadKey), "CurrentLevelNumber", "no era that the game writes"};
    if (!older)
        return std::nullopt;
    if (*SoundEraOf(records) < SoundEraOf(*older).value_or(1))
        return Loss{std::string(GameLevelManagerV2::PayloadKey), "CurrentLevelNumber",
                    "an era before the one that the older copy reached"};
    for (const auto& [key, record] : older->Entries()) {
        if (!IsOfTheProgressSet(key))
            continue;
        const Value* kept = records.Find(key);
        if (!kept)
            return Loss{key, "", "missing, though the older copy holds it"};
        if (!kept->IsMap())
            return Loss{key, "", "no record, though the older copy holds one"};
        if (std::optional<Loss> loss = LossIn(*kept, record, "")) {
            loss->Key = key;
            return loss;
        }
    }
    return std::nullopt;
}

// The ids of the purchases paid that a copy holds.
std::vector<std::string> PaidTransactions(const Value& records) {
    std::vector<std::string> paid;
    const Value* purchases = records.Find(IAPManager::DB_KEY);
    const Value* ids = purchases && purchases->IsMap() ? purchases->Find("TransactionIDs") : nullptr;
    if (ids && ids->IsList())
        for (const Value& id : ids->Items())
            if (id.IsText())
                paid.push_back(id.AsText());
    return paid;
}

// For a file whose progress lost something, the newest backup to take whole: of the same era, its own progress whole
// against every older copy of that era, and holding every purchase that the file holds as paid, so that a purchase
// paid since is never lost with the rest. Nothing when the file's progress is whole, or no backup is fit.
struct WholeBackup {
    std::size_t Index;
    Loss Found;
};
std::optional<WholeBackup> ChooseWholeBackup(const Value& records, const std::vector<Value>& backups) {
    // The era only grows, so that a newer one in a backup is the file's own, lost.
    std::optional<std::int64_t> era = SoundEraOf(records);
    for (const Value& backup : backups)
        if (const std::optional<std::int64_t> newest = SoundEraOf(backup)) {
            if (!era || *newest > *era)
                era = newest;
            break;
        }
    if (!era)
        return std::nullopt;
    std::vector<std::size_t> ofTheEra;
    for (std::size_t i = 0; i < backups.size(); ++i)
        if (SoundEraOf(backups[i]) == era)
            ofTheEra.push_back(i);
    if (ofTheEra.empty())
        return std::nullopt;
    // The progress of a copy is whole when it lost nothing that any older copy of its era holds, since those parts
    // only gain: a loss that the newest backups share, as commits made before it was seen left it, is still a loss.
    const auto lossAgainstOlder = [&](const Value& copy, std::size_t from) {
        std::optional<Loss> loss = ProgressLoss(copy, nullptr);
        for (std::size_t at = from; !loss && at < ofTheEra.size(); ++at)
            loss = ProgressLoss(copy, &backups[ofTheEra[at]]);
        return loss;
    };
    std::optional<Loss> loss = lossAgainstOlder(records, 0);
    if (!loss)
        return std::nullopt;
    const std::vector<std::string> paid = PaidTransactions(records);
    for (std::size_t at = 0; at < ofTheEra.size(); ++at) {
        const Value& backup = backups[ofTheEra[at]];
        const bool holdsEveryRecord = std::ranges::all_of(records.Entries(), [&](const Value::Entry& entry) {
            if (!IsOfTheProgressSet(entry.first))
                return true;
            const Value* copy = backup.Find(entry.first);
            return copy && copy->IsMap() && !copy->Entries().empty();
        });
        const std::vector<std::string> held = PaidTransactions(backup);
        const bool holdsEveryPurchase =
            std::ranges::all_of(paid, [&](const std::string& id) { return std::ranges::find(held, id) != held.end(); });
        if (!lossAgainstOlder(backup, at + 1) && holdsEveryRecord && holdsEveryPurchase)
            return WholeBackup{ofTheEra[at], std::move(*loss)};
    }
    return std::nullopt;
}

// A file whose progress lost something is not trusted for the rest either: the newest fit backup replaces it whole, all
// its records, so that the town starts as one commit left it. The file as it was read is kept beside it.
void TakeWholeBackupOverDamagedProgress(Platform::SaveStore& store, std::string_view file) {
    const std::optional<WholeBackup> chosen = ChooseWholeBackup(store.Records(), store.Backups());
    if (!chosen)
        return;
    const std::string backup = store.BackupPaths().at(chosen->Index).filename().string();
    const Loss& loss = chosen->Found;
    Log::Warning(
        "[DBManager] {}, record \"{}\"{}{}: {}; the progress is damaged, so {} is taken whole, every record of "
        "it",
        file, loss.Key, loss.Where.empty() ? "" : ", at ", loss.Where, loss.Problem, backup);
    store.KeepLoadedCopy(
        fmt::format("the progress record \"{}\" is damaged, and {} was taken whole", loss.Key, backup));
    store.TakeBackup(chosen->Index);
}

} // namespace

DBManager::DBManager() = default;
DBManager::~DBManager() = default;

// A century of play: no count of the seconds played that the game writes comes near it.
constexpr double k_MostPlaySeconds = 100 * 365.25 * 24 * 3600;
// The seconds played can exceed the time since install only by what a clock moved back between runs hides; more than a
// day of it is damage.
constexpr double k_PlayBeyondInstallSeconds = 24 * 3600;

void DBManager::Payload::Describe(Fields& fields) {
    fields("TotalPlayTimeSeconds", TotalPlayTimeSeconds, AtLeast(0).AtMost(k_MostPlaySeconds).Growing());
    fields("ActualInstallTime", ActualInstallTime);
    fields("InstalledAppVersion", InstalledAppVersion);
}

void DBManager::Init() {
    m_Store = std::make_unique<Platform::SaveStore>(
        World::Current().Host().DataPath() / DB_FILE_NAME,
        std::vector<std::string>(std::begin(k_ProgressKeys), std::end(k_ProgressKeys)));
    m_Store->Load();
    TakeWholeBackupOverDamagedProgress(*m_Store, DB_FILE_NAME);
    // From the first start on there is a file, whatever happens before the first commit.
    if (!HasKey(k_FirstKey)) {
        m_Store->Set(k_FirstKey, "Dummy");
        m_Store->Commit();
    }

    m_CommitedPlaytime = Time::Real();
    // An install time that no copy holds is the time of this start, and measures nothing.
    const auto holdsInstallTime = [](const Value* record) {
        return record && record->IsMap() && record->Find("ActualInstallTime");
    };
    const bool isInstallTimeKnown = holdsInstallTime(FindRecord(General_Key)) ||
                                    std::ranges::any_of(CopiesInBackups(General_Key), holdsInstallTime);
    m_Payload =
        GetPayload(General_Key, Payload{m_CommitedPlaytime, DateTime::Now(), std::string(Platform::AppVersion())});
    if (m_Payload.InstalledAppVersion.empty())
        m_Payload.InstalledAppVersion = "0.0";
    if (isInstallTimeKnown)
        CheckPlayTimeAgainstInstall();
    m_TimeSpanSinceInstallHrs = static_cast<float>((DateTime::Now() - m_Payload.ActualInstallTime).TotalHours());
}

// More seconds played than have passed since the install is damage: the newest backup whose count fits is used, or
// else the time since the install. A clock that stands before the install time says nothing of either.
void DBManager::CheckPlayTimeAgainstInstall() {
    const double sinceInstall = (DateTime::Now() - m_Payload.ActualInstallTime).TotalSeconds();
    const auto fits = [&](double played) { return played <= sinceInstall + k_PlayBeyondInstallSeconds; };
    if (sinceInstall < 0 || fits(m_Payload.TotalPlayTimeSeconds))
        return;
    double mended = sinceInstall;
    for (const Value* copy : CopiesInBackups(General_Key)) {
        SaveFaults faults;
        const Payload backup = FromSaved<Payload>(*copy, Payload{.TotalPlayTimeSeconds = -1}, faults);
        if (backup.TotalPlayTimeSeconds >= 0 && fits(backup.TotalPlayTimeSeconds)) {
            mended = backup.TotalPlayTimeSeconds;
            break;
        }
    }
    ReportImpossible(General_Key, "TotalPlayTimeSeconds",
                     fmt::format("{} seconds played, but {} have passed since the install; {} are kept",
                                 m_Payload.TotalPlayTimeSeconds, sinceInstall, mended));
    m_Payload.TotalPlayTimeSeconds = mended;
    SetPayload(General_Key, m_Payload);
}

Platform::SaveStore& DBManager::Store() const {
    if (!m_Store)
        throw std::logic_error("the save database is used before its Init");
    return *m_Store;
}

const Value* DBManager::FindRecord(std::string_view key) const {
    return Store().Find(key);
}

void DBManager::StoreRecord(std::string_view key, Value record) {
    Store().Set(key, std::move(record));
}

std::vector<const Value*> DBManager::CopiesInBackups(std::string_view key, bool isOlderOnly) const {
    const std::vector<Platform::Value>& backups = Store().Backups();
    std::optional<std::int64_t> era = EraOf(FindRecord(GameLevelManagerV2::PayloadKey));
    for (const Value& backup : backups)
        if (!era)
            era = EraOf(backup.Find(GameLevelManagerV2::PayloadKey));
    std::vector<const Value*> copies;
    for (std::size_t i = 0; i < backups.size(); ++i) {
        if (isOlderOnly && Platform::DurableFile::IsDraft(Store().BackupPaths().at(i)))
            continue;
        if (const Value* record = backups[i].Find(key))
            if (IsOfTheAccount(key) || (era && EraOf(backups[i].Find(GameLevelManagerV2::PayloadKey)) == era))
                copies.push_back(record);
    }
    return copies;
}

Value DBManager::RefuseOnWrite(std::string_view key, const Value& saved, const SaveFaults& faults,
                               const RecordReader& read) const {
    for (const SaveFaults::Fault& fault : faults.Found())
        Log::Warning("[DBManager] {}, record \"{}\"{}{}: {}; it is not written, and keeps what was stored",
                     DB_FILE_NAME, key, fault.Where.empty() ? "" : ", at ", fault.Where, fault.Problem);
    const Value* stored = FindRecord(key);
    SaveFaults again(true);
    return read(saved, stored, again);
}

std::optional<Value> DBManager::Mend(std::string_view key, const Value& stored, bool isFromBackup,
                                     const RecordReader& read) const {
    SaveFaults faults;
    Value record = read(stored, nullptr, faults);
    // What the backups hold soundly, each read over the older ones, so that every part comes from the newest copy that
    // holds it soundly.
    const auto soundOf = [&](const std::vector<const Value*>& copies) {
        std::optional<Value> sound;
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            SaveFaults overOlder(true);
            Value next = read(**copy, sound ? &*sound : nullptr, overOlder);
            sound = std::move(next);
        }
        return sound;
    };
    const std::vector<const Value*> copies = CopiesInBackups(key);
    std::optional<Value> base = soundOf(copies);
    // A number that never falls is held against the copies older than the file alone: a draft is newer.
    const std::vector<const Value*> olderCopies = CopiesInBackups(key, true);
    std::optional<Value> older = olderCopies.size() == copies.size() ? base : soundOf(olderCopies);
    std::vector<SaveFaults::Fault> lost;
    if (older) {
        SaveFaults overOlder(false, true);
        Value grown = read(stored, &*older, overOlder);
        std::ranges::copy_if(overOlder.Found(), std::back_inserter(lost),
                             [](const SaveFaults::Fault& fault) { return fault.Is == SaveFaults::Kind::Fallen; });
        if (!lost.empty()) {
            record = std::move(grown);
            TakeListsWithLostItems(record, *older, faults);
        }
    }
    if (lost.empty() && !faults.IsEmpty() && base) {
        SaveFaults overSound(true);
        record = read(stored, &*base, overSound);
        TakeListsWithLostItems(record, *base, faults);
    }
    if (base && IsProgress(key))
        RestoreLostEntries(key, record, *base, "", lost, IsOfTheProgressSet(key));
    if (faults.IsEmpty() && lost.empty()) {
        if (isFromBackup)
            RestoreRecord(key, record);
        return record;
    }
    LogFaults(key, lost);
    ReportFaults(key, faults, base.has_value());
    if (faults.IsWhole() && !base) {
        RestoreRecord(key, std::nullopt);
        return std::nullopt;
    }
    RestoreRecord(key, record);
    return record;
}

// The refusal is final, so that the same fault does not come back at every start: the mended record, or for a value
// that is no record nothing, replaces the stored one at the next commit. The file as it was read is kept beside it, so
// that the record can still be mended by hand.
void DBManager::ReportFaults(std::string_view key, const SaveFaults& faults, bool isMendedFromBackup) const {
    LogFaults(key, faults.Found());
    Log::Warning("[DBManager] {}, record \"{}\": {}", DB_FILE_NAME, key,
                 isMendedFromBackup
                     ? "what was refused or missing is taken from the newest backup that holds it soundly"
                     : "what was refused or missing starts afresh");
    KeepDamagedCopy(fmt::format("the record \"{}\" holds what cannot be used", key));
}

void DBManager::ReportImpossible(std::string_view key, std::string_view where, std::string_view problem) const {
    LogFault(key, {std::string(where), std::string(problem)});
    KeepDamagedCopy(fmt::format("the record \"{}\" holds what cannot be used", key));
}

// A part that is there and cannot be used is an error; one that is lost, or spelled twice, a warning.
void DBManager::LogFault(std::string_view key, const SaveFaults::Fault& fault) {
    const std::string line = fmt::format("[DBManager] {}, record \"{}\"{}{}: {}", DB_FILE_NAME, key,
                                         fault.Where.empty() ? "" : ", at ", fault.Where, fault.Problem);
    if (fault.Is == SaveFaults::Kind::Refused)
        Log::Error("{}", line);
    else
        Log::Warning("{}", line);
}

// A list of thousands of damaged items would push all else out of the log: the first places are named, and the count
// of the rest.
void DBManager::LogFaults(std::string_view key, std::span<const SaveFaults::Fault> faults) {
    constexpr std::size_t k_MostNamed = 20;
    for (const SaveFaults::Fault& fault : faults.first(std::min(faults.size(), k_MostNamed)))
        LogFault(key, fault);
    if (faults.size() <= k_MostNamed)
        return;
    const auto rest = faults.subspan(k_MostNamed);
    const std::string line = fmt::format("[DBManager] {}, record \"{}\": {} more places of it are damaged as well",
                                         DB_FILE_NAME, key, rest.size());
    if (std::ranges::any_of(rest, [](const SaveFaults::Fault& fault) { return fault.Is == SaveFaults::Kind::Refused; }))
        Log::Error("{}", line);
    else
        Log::Warning("{}", line);
}

void DBManager::RestoreRecord(std::string_view key, std::optional<Value> record) const {
    if (record)
        Store().Set(key, std::move(*record));
    else
        Store().Delete(key);
}

// The game never deletes a record of the account, nor any other within an era, so one that the file lacks and a backup
// of its era holds was lost with it.
const Value* DBManager::RecordInBackup(std::string_view key, std::string_view lack) const {
    const std::vector<const Value*> copies = CopiesInBackups(key);
    if (copies.empty())
        return nullptr;
    Log::Warning("[DBManager] {} {} the record \"{}\"{}; the backup's copy is used", DB_FILE_NAME, lack, key,
                 IsOfTheAccount(key) ? " of the account" : "");
    KeepDamagedCopy(fmt::format("the file {} the record \"{}\"", lack, key));
    return copies.front();
}

void DBManager::KeepDamagedCopy(std::string_view reason) const {
    Store().KeepLoadedCopy(reason);
}

bool DBManager::CommitDB() {
    if (m_AreCommitsSuspended)
        return false;
    HandleGeneralStuff();
    if (!Store().Commit())
        return false;
    OnCommitted();
    return true;
}

void DBManager::ResumeCommits() {
    m_AreCommitsSuspended = false;
    CommitDB();
}

void DBManager::HandleGeneralStuff() {
    m_Payload.TotalPlayTimeSeconds = GetTotalPlayTimeSeconds();
    m_CommitedPlaytime = PlayClock();
    SetPayload(General_Key, m_Payload);
}

// Stands still from a loss of focus, so that a quit from the background adds none of the time spent there.
double DBManager::PlayClock() const {
    return m_FocusLostAt.value_or(Time::Real());
}

// The file changes in one write, so that a crash leaves it wholly before or wholly after the wipe.
void DBManager::DeleteDB() {
    OnBeforeWipe();
    for (const std::string& key : Store().Keys())
        if (std::ranges::find(ExcludeKeys, key) == std::end(ExcludeKeys))
            Store().Delete(key);
    OnWiped();
    CommitDB();
}

double DBManager::GetTotalPlayTimeSeconds() const {
    return m_Payload.TotalPlayTimeSeconds + (PlayClock() - m_CommitedPlaytime);
}

int DBManager::DaysSinceInstall() const {
    return (DateTime::Now() - m_Payload.ActualInstallTime).Days();
}

std::optional<std::string> DBManager::SaveFileText() const {
    return Store().FileText();
}

void DBManager::OnEnable() {
    if (const Ref<ScreenManager> screens = TovakSDK::Instance()->GetManager<ScreenManager>())
        screens->OnBeforeSwitchScene.Connect(this, &DBManager::OnBeforeSwitchScene);
}

void DBManager::OnDisable() {
    if (TovakSDK::ScreenManager)
        TovakSDK::ScreenManager->OnBeforeSwitchScene.Disconnect(this);
}

void DBManager::OnBeforeSwitchScene() {
    CommitDB();
}

void DBManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        m_FocusLostAt = Time::Real();
        CommitDB();
    } else if (const std::optional<double> lostAt = std::exchange(m_FocusLostAt, std::nullopt)) {
        m_CommitedPlaytime += Time::Real() - *lostAt;
    }
}

void DBManager::OnApplicationQuit() {
    CommitDB();
}

void DBManager::DeletePayload(std::string_view key) {
    Store().DeleteInFile(std::array{std::string(key)});
}

void DBManager::ClearDB() {
    Store().ClearFile();
}

void DBManager::ClearPreferences() {
    World::Current().Host().GetPreferences().DeleteAll();
}

void DBManager::DumpDB() const {
    const Value file = Store().FileRecords();
    std::string text = file.Entries().empty() ? "DB is empty" : "";
    for (const auto& [key, record] : file.Entries())
        text += fmt::format("Key:{}, Value:{}\n", key, Platform::WriteJson(record));
    for (const std::string& key : Store().Keys())
        text += fmt::format("Cache Key:{}, Value:{}\n", key, Platform::WriteJson(*FindRecord(key)));
    Log::Info("{}", text);
}

} // namespace Tovak
