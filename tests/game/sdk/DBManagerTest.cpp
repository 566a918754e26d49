/*
 * Checks what the save keeps across crashes, quits and era wipes, and how a damaged save is mended
 * from its backups. Crash drops whatever was not committed, while Away and RestartSdk commit on
 * the way. The damage tests write the files by hand with the SDK down, start it through StartOn or
 * StartSdk, and read the result through the running managers. They then restart to see that the
 * mended values were written and are accepted without another warning. The tables k_BadRecords and
 * k_Slots feed these tests, so a new kind of damage is mostly a new row.
 */
#include "game/sdk/DBManager.h"

#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/SdkTest.h"

#include <fstream>

namespace {

using namespace Tovak;
using Bindings::Currency;

class SaveDatabase : public Testing::SdkTest {
protected:
    void StartWithSaveFile(std::string_view text) {
        Crash();
        std::ofstream(DataFolder.Path() / DBManager::DB_FILE_NAME) << text;
        StartSdk();
    }

public:
    // Public because the tables and KeptCoins, which stand outside the fixture, read it too.
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Currency::Coin); }
};

TEST_F(SaveDatabase, KeepsWhatWasThereAtTheLastCommit) {
    const std::string userId = TovakSDK::UserID();
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Coin, 7);
    // Leaving the app commits the 7 coins. The 100 added after it are in no commit, so the crash
    // takes them.
    Away(1);
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Coin, 100);
    Crash();
    StartSdk();
    EXPECT_EQ(Coins(), 7);

    // A proper quit commits as well, so 7 - 2 = 5 is there after the restart.
    TovakSDK::Currency->ReduceCurrencyCountBy(Currency::Coin, 2);
    RestartSdk();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(TovakSDK::UserID(), userId);
}

TEST_F(SaveDatabase, PlayTimeLeavesOutTimeWithoutFocus) {
    Run(10);
    Away(60);
    Run(4);
    RestartSdk();
    // 10 + 4 seconds in focus count; the 60 away do not.
    EXPECT_NEAR(TovakSDK::DB->GetTotalPlayTimeSeconds(), 14, 1e-6);

    // Quitting from the background, as a phone does with an app that it closes there.
    Run(6);
    World().SetFocus(false);
    // The hour passes between the loss of focus and the quit, so the commit at quit must not add
    // it: 14 + 6 = 20.
    Clock.Advance(3600);
    RestartSdk();
    EXPECT_NEAR(TovakSDK::DB->GetTotalPlayTimeSeconds(), 20, 1e-6);
}

// Each case is one record that holds what the game never writes, with or without a sound copy in the backup.
struct BadRecord {
    std::string_view Key;
    std::string_view Stored; // the record in the file; empty for none
    std::string_view Backup; // its copy in the backup; empty for none
    // A plain function pointer, so the rows can use free functions or lambdas without captures. It
    // is called after the start and again after the restart.
    double (*Read)();
    // Compared within 0.5, which leaves room for play time that runs on but still tells whole
    // amounts apart.
    double Expected;
};

double Jewels() {
    return TovakSDK::Currency->GetCurrencyCount(Currency::Jewel);
}
double Era() {
    return TovakSDK::GameLevel->CurrentLevelNumber();
}
double PlayTime() {
    return TovakSDK::DB->GetTotalPlayTimeSeconds();
}
double Stars() {
    return TovakSDK::Currency->GetCurrencyCount(Currency::Star);
}
double PurchaseValue() {
    return TovakSDK::IAP->GetTotalPurchaseValueUSD();
}
// Gives 1 or 0, so that a milestone fits the same numeric column as the amounts.
double HasBuiltTheFirstStation() {
    return TovakSDK::GameData->IsGameStateActive(GameStates::FirstTrainStationBuilt);
}

constexpr std::string_view k_Wallet = "CurrencyManagerDBKey";
constexpr std::string_view k_Era = "GameLevelManagerV2";

// Mending goes part by part: with "1" at -500, the gems come from the backup or become 0, while
// the coins keep their 12. The keys "1" and "Jewel" mean the same currency, and where two
// spellings meet, "1" wins in either order. The fallback depends on the part: era 7 without a
// backup becomes 6, the last one, but a play time of 9e15 becomes 0. Numbers that only grow are
// also mended when they are plausible but lower than the backup's: 20 seconds over 50 gives 50.
const BadRecord k_BadRecords[] = {
    {k_Wallet, R"({"CurrencyToCountDict": {"0": 12, "1": -500}})", "", Jewels, 0},
    {k_Wallet, R"({"CurrencyToCountDict": {"0": 12, "1": -500}})", "", [] { return SaveDatabase::Coins(); }, 12},
    {k_Wallet, R"({"CurrencyToCountDict": {"0": 12, "Jewel": -1e308}})", R"({"CurrencyToCountDict": {"Jewel": 40}})",
     Jewels, 40},
    {k_Wallet, R"({"CurrencyToCountDict": {"Coin": 12, "Jewel": 1e308}})", "", Jewels, 0},
    {k_Wallet, R"({"CurrencyToCountDict": {"Coin": 12, "Jewel": 5e-324}})", "", Jewels, 0},
    {k_Wallet, R"({"CurrencyToCountDict": {"Coin": 12, "Jewel": "500"}})", R"({"CurrencyToCountDict": {"1": 30}})",
     Jewels, 30},
    {k_Wallet, R"({"CurrencyToCountDict": {"Ruby": 9, "Jewel": 7}})", "", Jewels, 7},
    {k_Wallet, R"({"CurrencyToCountDict": {"Coin": -1, "Jewel": 7}})", R"({"CurrencyToCountDict": {"Coin": 3}})",
     [] { return SaveDatabase::Coins(); }, 3},
    {k_Wallet, R"({"CurrencyToCountDict": [1, 2]})", R"({"CurrencyToCountDict": {"Jewel": 8}})", Jewels, 8},
    {k_Wallet, R"("broken")", R"({"CurrencyToCountDict": {"Jewel": 9}})", Jewels, 9},
    {k_Wallet, "{}", R"({"CurrencyToCountDict": {"Jewel": 40}})", Jewels, 40},
    {k_Era, "{}", R"({"CurrentLevelNumber": 4})", Era, 4},
    {"General_Key", "{}", R"({"TotalPlayTimeSeconds": 50})", PlayTime, 50},
    {k_Era, R"({"CurrentLevelNumber": 0})", "", Era, 1},
    {k_Era, R"({"CurrentLevelNumber": -1})", "", Era, 1},
    {k_Era, R"({"CurrentLevelNumber": 7})", "", Era, 6},
    {k_Era, R"({"CurrentLevelNumber": 99999})", "", Era, 6},
    {k_Era, R"({"CurrentLevelNumber": 99999})", R"({"CurrentLevelNumber": 3})", Era, 3},
    {k_Era, R"({"CurrentLevelNumber": "two"})", R"({"CurrentLevelNumber": 2})", Era, 2},
    {k_Era, "", R"({"CurrentLevelNumber": 4})", Era, 4},
    {"General_Key", R"({"TotalPlayTimeSeconds": -100})", R"({"TotalPlayTimeSeconds": 50})", PlayTime, 50},
    {"General_Key", R"({"TotalPlayTimeSeconds": -1e308})", "", PlayTime, 0},
    {"GameData_Payload", R"({"GameStates": [3, "NoSuchMilestone"]})", "", HasBuiltTheFirstStation, 1},
    {"GameData_Payload", R"({"GameStates": ["FirstTrainStationBuilt", 123456]})", "", HasBuiltTheFirstStation, 1},
    // Parts that are lost, spelled twice or implausible.
    {k_Wallet, R"({"CurrencyToCountDict": {}})", R"({"CurrencyToCountDict": {"1": 40}})", Jewels, 40},
    {k_Wallet, R"({"CurrencyToCountDict": {"Ruby": 5, "99": 7}})", R"({"CurrencyToCountDict": {"1": 40}})", Jewels, 40},
    {k_Wallet, R"({"CurrencyToCountDict": {"1": 7, "01": 9e9}})", "", Jewels, 7},
    {k_Wallet, R"({"CurrencyToCountDict": {"01": 9e9, "1": 7}})", "", Jewels, 7},
    {k_Wallet, R"({"CurrencyToCountDict": {"1": 7, "Jewel": 777}})", "", Jewels, 7},
    {k_Wallet, R"({"CurrencyToCountDict": {"Jewel": 777, "1": 7}})", "", Jewels, 7},
    {k_Wallet, R"({"Unrelated": 1})", R"({"CurrencyToCountDict": {"1": 40}})", Jewels, 40},
    {k_Era, R"({"Unrelated": 1})", R"({"CurrentLevelNumber": 6})", Era, 6},
    {"General_Key", R"({"InstalledAppVersion": "1.0"})", R"({"TotalPlayTimeSeconds": 50})", PlayTime, 50},
    {"General_Key", R"({"TotalPlayTimeSeconds": 1e308})", R"({"TotalPlayTimeSeconds": 50})", PlayTime, 50},
    {"General_Key", R"({"TotalPlayTimeSeconds": 1e101})", R"({"TotalPlayTimeSeconds": 50})", PlayTime, 50},
    {"General_Key", R"({"TotalPlayTimeSeconds": 9e15})", R"({"TotalPlayTimeSeconds": 50})", PlayTime, 50},
    {"General_Key", R"({"TotalPlayTimeSeconds": 9e15})", "", PlayTime, 0},
    {k_Wallet, R"({"CurrencyToCountDict": {"0": 12, "1": 9.2e18}})", R"({"CurrencyToCountDict": {"1": 40}})", Jewels,
     40},
    {k_Wallet, R"({"CurrencyToCountDict": {"0": 12, "4": 9e15}})", R"({"CurrencyToCountDict": {"4": 300}})", Stars,
     300},
    {"IAPManager_DB_Key",
     R"({"PurchasedProducts": [], "TransactionIDs": [], "TotalPurchaseCount": 1, "TotalPurchaseValue": 9.2e18,
         "LastSkipItRefillDate": ""})",
     "", PurchaseValue, 0},
    // Numbers that only grow, below what the backup holds.
    {"General_Key", R"({"TotalPlayTimeSeconds": 0, "InstalledAppVersion": "1.0"})",
     R"({"TotalPlayTimeSeconds": 50, "InstalledAppVersion": "1.0"})", PlayTime, 50},
    {"General_Key", R"({"TotalPlayTimeSeconds": 20, "InstalledAppVersion": "1.0"})",
     R"({"TotalPlayTimeSeconds": 50, "InstalledAppVersion": "1.0"})", PlayTime, 50},
    {k_Wallet, R"({"CurrencyToCountDict": {"0": 12, "4": 0}})", R"({"CurrencyToCountDict": {"0": 12, "4": 300}})",
     Stars, 300},
    {"IAPManager_DB_Key",
     R"({"PurchasedProducts": [], "TransactionIDs": [], "TotalPurchaseCount": 1, "TotalPurchaseValue": 0,
         "LastSkipItRefillDate": ""})",
     R"({"PurchasedProducts": [], "TransactionIDs": [], "TotalPurchaseCount": 1, "TotalPurchaseValue": 4.99,
         "LastSkipItRefillDate": ""})",
     PurchaseValue, 4.99},
};

// No record gives an empty but valid save, which tests a missing record rather than a broken file.
// The doubled braces come out as single ones, so key K and record 1 give {"K": 1}.
std::string FileWith(std::string_view key, std::string_view record) {
    return record.empty() ? std::string("{}") : fmt::format(R"({{"{}": {}}})", key, record);
}

bool NamesFileAndRecord(const std::vector<std::string>& lines, std::string_view key) {
    // File and record must be named in the same line, with the key in quotes, so that one message
    // alone tells where the damage is.
    return std::ranges::any_of(lines, [&](const std::string& line) {
        return line.find("gameData.es3") != std::string::npos &&
               line.find(fmt::format("\"{}\"", key)) != std::string::npos;
    });
}

// The warnings and errors logged while it lives.
class Warnings {
public:
    // Declared before the listener and so destroyed after it: the listener never writes to a list
    // that is gone.
    std::vector<std::string> Lines;

private:
    // The lambda holds the address of this object, so the object has to stay where it was built.
    Platform::Log::Listener m_Listener{[this](Platform::Log::Level level, std::string_view text) {
        if (level != Platform::Log::Level::Info)
            Lines.emplace_back(text);
    }};
};

class DamagedRecord : public SaveDatabase {
protected:
    // Starts on a save file and a backup that hold one record each, and gives what the start warned of.
    std::vector<std::string> StartOn(std::string_view key, std::string_view stored, std::string_view backup) {
        const Warnings warnings;
        const Testing::ToleratedErrors tolerated;
        // The SDK must be down before the files are replaced, and a crash, unlike a quit, writes
        // nothing over them.
        Crash();
        // Clearing the folder also removes the damaged copies of the case before, so the next copy
        // is numbered 1 again.
        std::filesystem::remove_all(DataFolder.Path());
        std::filesystem::create_directories(DataFolder.Path());
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete before the start reads it.
        std::ofstream(DataFolder.Path() / DBManager::DB_FILE_NAME) << FileWith(key, stored);
        std::ofstream(DataFolder.Path() / "gameData.es3.bak") << FileWith(key, backup);
        StartSdk();
        return warnings.Lines;
    }
    // What was mended is what the next commit writes, and it is not refused again.
    std::vector<std::string> RestartOnWhatWasWritten() {
        const Warnings warnings;
        RestartSdk();
        return warnings.Lines;
    }
};

TEST_F(DamagedRecord, IsLoggedAndMendedPartByPartFromTheBackupOrItsDefault) {
    // A case takes two starts. The first has to warn, set the damaged file aside and read the
    // expected value; the second runs on what the first wrote and has to be silent with the same
    // value.
    for (const BadRecord& bad : k_BadRecords) {
        SCOPED_TRACE(fmt::format("{}: {} over the backup {}", bad.Key, bad.Stored, bad.Backup));
        EXPECT_TRUE(NamesFileAndRecord(StartOn(bad.Key, bad.Stored, bad.Backup), bad.Key));
        EXPECT_NEAR(bad.Read(), bad.Expected, 0.5);
        // The damaged save is kept as it was, byte for byte, next to the mended one. A row without
        // a stored record has nothing damaged to compare and skips this.
        if (!bad.Stored.empty())
            EXPECT_EQ(Platform::ReadFile(DataFolder.Path() / "gameData.es3.damaged-1"), FileWith(bad.Key, bad.Stored));
        EXPECT_EQ(RestartOnWhatWasWritten(), std::vector<std::string>());
        EXPECT_NEAR(bad.Read(), bad.Expected, 0.5);
    }
}

// A list of thousands of damaged items is named in a few lines, and mended like any other.
TEST_F(DamagedRecord, ThousandsOfDamagedItemsAreNamedInAFewLines) {
    struct Case {
        std::string_view Item; // repeated in the list
        std::string_view Error;
    };
    for (const Case& bad : {Case{"3", "second copy"}, Case{"\"Ruby\"", "Ruby"}}) {
        SCOPED_TRACE(bad.Item);
        // The leading 3 is the sound item. The 5000 that follow are either copies of it or an
        // unknown name, so the mended list must still hold the milestone.
        std::string items = "3";
        for (int i = 0; i < 5000; ++i)
            items += fmt::format(", {}", bad.Item);
        const std::vector<std::string> lines =
            StartOn("GameData_Payload", fmt::format(R"({{"GameStates": [{}]}})", items), R"({"GameStates": [3]})");
        // 5000 bad items may not bring 5000 lines: the first places are named and a closing line
        // speaks of the rest.
        EXPECT_LT(lines.size(), 30u);
        EXPECT_TRUE(NamesFileAndRecord(lines, "GameData_Payload"));
        EXPECT_TRUE(std::ranges::any_of(
            lines, [&](const std::string& line) { return line.find(bad.Error) != std::string::npos; }));
        EXPECT_TRUE(std::ranges::any_of(
            lines, [](const std::string& line) { return line.find("more places of it") != std::string::npos; }));
        EXPECT_EQ(HasBuiltTheFirstStation(), 1);
        EXPECT_EQ(RestartOnWhatWasWritten(), std::vector<std::string>());
    }
}

// One part of a record that the game reads at its start, where it can only write numbers from Lowest to Highest.
struct Slot {
    std::string_view Key;
    // A format string, so the braces of the JSON are doubled and the single pair marks the slot.
    std::string_view Record; // with {} where the value goes
    double (*Read)();
    double Lowest, Highest;
    // Empty where no backup is to be written, in which case the long form too runs the slot
    // without one.
    std::string_view SoundValue; // what the backup holds there
    // Slots with nothing sound beside them read the gems here, which no record mentions and which
    // must therefore stay 0.
    double (*Kept)();            // a sound part beside it, which must stay as it was
    double KeptValue;
};

double KeptCoins() {
    return SaveDatabase::Coins();
}
double ChosenLanguage() {
    return static_cast<double>(TovakSDK::Localization->SelectedLanguage());
}

// As an upper bound this rules out infinity alone, so for play time the range check comes down to
// a finite number that is not negative.
constexpr double k_Largest = std::numeric_limits<double>::max();

// The wallet appears twice with gems and coins swapped, so each is once the damaged part and once
// the sound neighbour. The milestone slot accepts just 1: the sound 3 beside the damaged item has
// to survive. The eras run from 1 to 6 and the languages from 0 to 43.
const Slot k_Slots[] = {
    {k_Wallet, R"({{"CurrencyToCountDict": {{"Coin": 12, "Jewel": {}}}}})", Jewels, 0, 1e100, "40", KeptCoins, 12},
    {k_Wallet, R"({{"CurrencyToCountDict": {{"Jewel": 7, "Coin": {}}}}})", KeptCoins, 0, 1e100, "3", Jewels, 7},
    {k_Era, R"({{"CurrentLevelNumber": {}}})", Era, 1, 6, "3", Jewels, 0},
    {"General_Key", R"({{"TotalPlayTimeSeconds": {}}})", PlayTime, 0, k_Largest, "50", Jewels, 0},
    {"GameData_Payload", R"({{"GameStates": [3, {}]}})", HasBuiltTheFirstStation, 1, 1, "", HasBuiltTheFirstStation, 1},
    {"LocalizationManager_Key", R"({{"SelectedLanguage": {}}})", ChosenLanguage, 0, 43, "14", Jewels, 0},
};

// Values that none of the slots above can hold.
constexpr std::string_view k_Impossible[] = {"-500",    "-1",          "-0.5",    "-1e308",   "5e-324",
                                             "-5e-324", "-2147483649", "\"500\"", "\"Ruby\"", "\"\"",
                                             "null",    "[]",          "{}",      "[[1]]",    "true"};

// ORVALIA_RECORD_CASES=all tries every impossible value in every slot, with and without a sound backup.
bool IsLongForm() {
    const char* cases = std::getenv("ORVALIA_RECORD_CASES");
    // The null check comes first, as an unset variable gives null and a string_view must not be
    // built from that. Any text other than "all" keeps the short form.
    return cases && std::string_view(cases) == "all";
}

TEST_F(DamagedRecord, NeverKeepsWhatTheGameCannotWrite) {
    int tried = 0;
    for (const Slot& slot : k_Slots)
        for (std::size_t v = 0; v < std::size(k_Impossible); ++v)
            for (const bool hasBackup : {false, true}) {
                // The short form keeps every sixth value, shifted by one when there is a backup.
                // Without one it tries the values at 0, 6 and 12, with one those at 5 and 11: 5
                // for each of the 6 slots, 30 in all, against 180 in the long form.
                if (!IsLongForm() && (v + (hasBackup ? 1 : 0)) % 6 != 0)
                    continue;
                // The format comes from the table at run time, so fmt cannot check it while
                // compiling and has to be told so.
                const std::string stored = fmt::format(fmt::runtime(slot.Record), k_Impossible[v]);
                const std::string backup = hasBackup && !slot.SoundValue.empty()
                                               ? fmt::format(fmt::runtime(slot.Record), slot.SoundValue)
                                               : "";
                SCOPED_TRACE(fmt::format("{}: {} over the backup {}", slot.Key, stored, backup));
                ++tried;
                EXPECT_TRUE(NamesFileAndRecord(StartOn(slot.Key, stored, backup), slot.Key));
                const double read = slot.Read();
                // A value that is no number fails both comparisons, so it cannot slip through the
                // range.
                EXPECT_TRUE(read >= slot.Lowest && read <= slot.Highest) << read;
                // With a sound backup a value in range is not enough: it has to be the backup's
                // own.
                if (!backup.empty())
                    EXPECT_NEAR(read, std::stod(std::string(slot.SoundValue)), 0.5);
                // Compared exactly, since mending one part may not touch its neighbour at all.
                EXPECT_EQ(slot.Kept(), slot.KeptValue);
                EXPECT_EQ(RestartOnWhatWasWritten(), std::vector<std::string>());
                EXPECT_NEAR(slot.Read(), read, 0.5);
            }
    // The count goes into the test report and the output, which shows whether the short or the
    // long form ran.
    RecordProperty("cases", tried);
    fmt::print("{} damaged records tried\n", tried);
}

// A part that the save and the newest backups cannot use comes from the newest that can, and the damaged starts push no
// sound backup out.
TEST_F(DamagedRecord, IsMendedFromTheNewestSoundBackupAndKeepsTheBackups) {
    const Testing::ToleratedErrors tolerated;
    Crash();
    const std::filesystem::path save = DataFolder.Path() / DBManager::DB_FILE_NAME;
    const std::string bad = FileWith(k_Wallet, R"({"CurrencyToCountDict": {"0": -1, "1": 5}})");
    const std::string sound = FileWith(k_Wallet, R"({"CurrencyToCountDict": {"0": 900, "1": 5}})");
    // The save and the newest backup share the bad coins, so mending has to look past the first
    // backup to the second. The 5 gems are sound everywhere and stay.
    std::ofstream(save) << bad;
    std::ofstream(DataFolder.Path() / "gameData.es3.bak") << bad;
    std::ofstream(DataFolder.Path() / "gameData.es3.bak2") << sound;
    std::ofstream(DataFolder.Path() / "gameData.es3.bak3") << sound;
    StartSdk();
    EXPECT_EQ(Coins(), 900);
    // As many further starts as there are backup files: if each one pushed a backup out, the sound
    // ones would be used up by the end.
    for (int start = 0; start < 3; ++start) {
        Away(1);
        RestartSdk();
        EXPECT_EQ(Coins(), 900);
    }
    EXPECT_EQ(Jewels(), 5);
}

// A wallet emptied before the damage was seen, so that the commits since left it in the newest backups as well, is
// taken from the older backup that still holds it, and named.
TEST_F(DamagedRecord, ALossThatTheNewestBackupsShareIsTakenFromTheOlderThatHoldsIt) {
    const Testing::ToleratedErrors tolerated;
    const Warnings warnings;
    Crash();
    const std::string emptied = FileWith(k_Wallet, R"({"CurrencyToCountDict": {}})");
    const std::string sound = FileWith(k_Wallet, R"({"CurrencyToCountDict": {"0": 900, "1": 5}})");
    // An empty wallet is well-formed, and the two newest backups agree with it, so the loss shows
    // only against the third.
    for (const std::string_view name : {"gameData.es3", "gameData.es3.bak", "gameData.es3.bak2"})
        std::ofstream(DataFolder.Path() / name) << emptied;
    std::ofstream(DataFolder.Path() / "gameData.es3.bak3") << sound;
    StartSdk();
    EXPECT_TRUE(NamesFileAndRecord(warnings.Lines, k_Wallet));
    // The first pass checks the start that mended the wallet, the later ones that the commits
    // since then kept it.
    for (int start = 0; start < 4; ++start) {
        EXPECT_EQ(Coins(), 900) << "start " << start;
        EXPECT_EQ(Jewels(), 5);
        Away(1);
        RestartSdk();
    }
}

TEST_F(SaveDatabase, TheEraWipeKeepsOnlyTheAccountAndCommits) {
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Jewel, 30);
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstChestGiven);
    // Of these two payloads one outlasts the wipe and the other does not, so the keys that are
    // kept are chosen one by one, not by their common beginning.
    TovakSDK::DB->SetPayload("DB_KEY_VAULT_FASTLANE", Value::Map({{"IsActivated", true}}));
    TovakSDK::DB->SetPayload("DB_KEY_VAULT_ERA_START", Value::Map({{"LastHandledEra", 1}}));
    TovakSDK::DB->DeleteDB();
    EXPECT_FALSE(TovakSDK::DB->HasKey("Dummy"));
    // No commit is asked for after DeleteDB, so what the next start reads is what the wipe itself
    // wrote.
    Crash();
    StartSdk();
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 30);
    EXPECT_TRUE(TovakSDK::DB->HasKey("DB_KEY_VAULT_FASTLANE"));
    EXPECT_FALSE(TovakSDK::DB->HasKey("DB_KEY_VAULT_ERA_START"));
    EXPECT_FALSE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstChestGiven));
}

TEST_F(SaveDatabase, TheLastEraCannotBeCompleted) {
    // Five completions lead from era 1 to 6. The sixth is refused and must leave the stored number
    // at 6.
    for (int era = 1; era < 6; ++era)
        EXPECT_TRUE(TovakSDK::GameLevel->CompleteLevel());
    EXPECT_FALSE(TovakSDK::GameLevel->CompleteLevel());
    EXPECT_EQ(TovakSDK::DB->GetPayload<Value>(GameLevelManagerV2::PayloadKey).At("CurrentLevelNumber"), Value(6));
}

using EarlierSaveLayout = Testing::TestWorld;

TEST_F(EarlierSaveLayout, IsPaidForOnceAtTheFirstStart) {
    // This fixture leaves the start of the SDK to the test, so the old save can be in place before
    // the template is spawned.
    std::ofstream(DataFolder.Path() / DBManager::DB_FILE_NAME)
        << R"({"PassengerStationZone_1": {}, "PassengerStationZone_2": {}})";
    Spawn("template: templates/sdk");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 120);
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Star), 8);

    // Spending 20 tells the two outcomes apart: 120 - 20 = 100 stays after the restart, where a
    // second payment would give 220.
    TovakSDK::Currency->ReduceCurrencyCountBy(Currency::Jewel, 20);
    Restart();
    Spawn("template: templates/sdk");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 100);
}

} // namespace
