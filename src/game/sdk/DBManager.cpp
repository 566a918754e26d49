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
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/SaveStore.h"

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

} // namespace

DBManager::DBManager() = default;
DBManager::~DBManager() = default;

void DBManager::Payload::Describe(Fields& fields) {
    fields("TotalPlayTimeSeconds", TotalPlayTimeSeconds, AtLeast(0));
    fields("ActualInstallTime", ActualInstallTime);
    fields("InstalledAppVersion", InstalledAppVersion);
}

void DBManager::Init() {
    m_Store = std::make_unique<Platform::SaveStore>(
        World::Current().Host().DataPath() / DB_FILE_NAME,
        std::vector<std::string>(std::begin(k_ProgressKeys), std::end(k_ProgressKeys)));
    m_Store->Load();
    // From the first start on there is a file, whatever happens before the first commit.
    if (!HasKey(k_FirstKey)) {
        m_Store->Set(k_FirstKey, "Dummy");
        m_Store->Commit();
    }

    m_CommitedPlaytime = Time::Real();
    m_Payload =
        GetPayload(General_Key, Payload{m_CommitedPlaytime, DateTime::Now(), std::string(Platform::AppVersion())});
    if (m_Payload.InstalledAppVersion.empty())
        m_Payload.InstalledAppVersion = "0.0";
    m_TimeSpanSinceInstallHrs = static_cast<float>((DateTime::Now() - m_Payload.ActualInstallTime).TotalHours());
}

Platform::SaveStore& DBManager::Store() const {
    if (!m_Store)
        throw std::logic_error("the save database is used before its Init");
    return *m_Store;
}

const Value* DBManager::FindRecord(std::string_view key) const {
    return Store().Find(key);
}

const Value* DBManager::FindInBackup(std::string_view key) const {
    return Store().FindInBackup(key);
}

void DBManager::StoreRecord(std::string_view key, Value record) {
    Store().Set(key, std::move(record));
}

// The refusal is final, so that the same fault does not come back at every start: the mended record, or for a value
// that is no record nothing, replaces the stored one at the next commit. The file as it was read is kept beside it, so
// that the record can still be mended by hand.
void DBManager::ReportFaults(std::string_view key, const SaveFaults& faults, bool isMendedFromBackup) const {
    for (const SaveFaults::Fault& fault : faults.Found())
        LogFault(key, fault.Where, fault.Problem);
    Log::Warning("[DBManager] {}, record \"{}\": {}", DB_FILE_NAME, key,
                 isMendedFromBackup ? "what was refused is taken from the backup's copy"
                                    : "what was refused starts afresh");
    KeepDamagedCopy(fmt::format("the record \"{}\" holds what cannot be used", key));
}

void DBManager::ReportImpossible(std::string_view key, std::string_view where, std::string_view problem) const {
    LogFault(key, where, problem);
    KeepDamagedCopy(fmt::format("the record \"{}\" holds what cannot be used", key));
}

void DBManager::LogFault(std::string_view key, std::string_view where, std::string_view problem) {
    Log::Error("[DBManager] {}, record \"{}\"{}{}: {}", DB_FILE_NAME, key, where.empty() ? "" : ", at ", where,
               problem);
}

void DBManager::RestoreRecord(std::string_view key, std::optional<Value> record) const {
    if (record)
        Store().Set(key, std::move(*record));
    else
        Store().Delete(key);
}

// The game never deletes a record of the account, so one that the file lacks was lost with it.
const Value* DBManager::AccountRecordInBackup(std::string_view key, std::string_view lack) const {
    if (std::ranges::find(ExcludeKeys, key) == std::end(ExcludeKeys))
        return nullptr;
    const Value* backup = FindInBackup(key);
    if (backup) {
        Log::Warning("[DBManager] {} {} the record \"{}\" of the account; the backup's copy is used", DB_FILE_NAME,
                     lack, key);
        KeepDamagedCopy(fmt::format("the file {} the record \"{}\"", lack, key));
    }
    return backup;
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
