#include "game/sdk/DBManager.h"

#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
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
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Currency::Coin); }
};

TEST_F(SaveDatabase, KeepsWhatWasThereAtTheLastCommit) {
    const std::string userId = TovakSDK::UserID();
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Coin, 7);
    Away(1);
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Coin, 100);
    Crash();
    StartSdk();
    EXPECT_EQ(Coins(), 7);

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
    EXPECT_NEAR(TovakSDK::DB->GetTotalPlayTimeSeconds(), 14, 1e-6);

    // Quitting from the background, as a phone does with an app that it closes there.
    Run(6);
    World().SetFocus(false);
    Clock.Advance(3600);
    RestartSdk();
    EXPECT_NEAR(TovakSDK::DB->GetTotalPlayTimeSeconds(), 20, 1e-6);
}

// Each case is one record that holds what the game never writes, with or without a sound copy in the backup.
struct BadRecord {
    std::string_view Key;
    std::string_view Stored; // the record in the file; empty for none
    std::string_view Backup; // its copy in the backup; empty for none
    double (*Read)();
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
double HasBuiltTheFirstStation() {
    return TovakSDK::GameData->IsGameStateActive(GameStates::FirstTrainStationBuilt);
}

constexpr std::string_view k_Wallet = "CurrencyManagerDBKey";
constexpr std::string_view k_Era = "GameLevelManagerV2";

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
};

TEST_F(SaveDatabase, ARecordOfWhatTheGameNeverWritesIsLoggedAndMendedPartByPart) {
    for (const BadRecord& bad : k_BadRecords) {
        SCOPED_TRACE(fmt::format("{}: {} over the backup {}", bad.Key, bad.Stored, bad.Backup));
        const auto file = [&](std::string_view record) {
            return record.empty() ? std::string("{}") : fmt::format(R"({{"{}": {}}})", bad.Key, record);
        };
        std::vector<std::string> lines;
        const Platform::Log::Listener listener([&](Platform::Log::Level level, std::string_view text) {
            if (level != Platform::Log::Level::Info)
                lines.emplace_back(text);
        });
        {
            const Testing::ToleratedErrors tolerated;
            Crash();
            std::filesystem::remove_all(DataFolder.Path());
            std::filesystem::create_directories(DataFolder.Path());
            std::ofstream(DataFolder.Path() / DBManager::DB_FILE_NAME) << file(bad.Stored);
            std::ofstream(DataFolder.Path() / "gameData.es3.bak") << file(bad.Backup);
            StartSdk();
        }
        EXPECT_NEAR(bad.Read(), bad.Expected, 0.5);
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.find("gameData.es3") != std::string::npos &&
                   line.find(fmt::format("\"{}\"", bad.Key)) != std::string::npos;
        })) << "nothing names the file and the record";
        if (!bad.Stored.empty())
            EXPECT_EQ(Platform::ReadFile(DataFolder.Path() / "gameData.es3.damaged-1"), file(bad.Stored));

        // What was mended is what the next commit writes, and it is not refused again.
        lines.clear();
        RestartSdk();
        EXPECT_NEAR(bad.Read(), bad.Expected, 0.5);
        EXPECT_EQ(lines, std::vector<std::string>());
    }
}

TEST_F(SaveDatabase, TheEraWipeKeepsOnlyTheAccountAndCommits) {
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Jewel, 30);
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstChestGiven);
    TovakSDK::DB->SetPayload("DB_KEY_VAULT_FASTLANE", Value::Map({{"IsActivated", true}}));
    TovakSDK::DB->SetPayload("DB_KEY_VAULT_ERA_START", Value::Map({{"LastHandledEra", 1}}));
    TovakSDK::DB->DeleteDB();
    EXPECT_FALSE(TovakSDK::DB->HasKey("Dummy"));
    Crash();
    StartSdk();
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 30);
    EXPECT_TRUE(TovakSDK::DB->HasKey("DB_KEY_VAULT_FASTLANE"));
    EXPECT_FALSE(TovakSDK::DB->HasKey("DB_KEY_VAULT_ERA_START"));
    EXPECT_FALSE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstChestGiven));
}

TEST_F(SaveDatabase, TheLastEraCannotBeCompleted) {
    for (int era = 1; era < 6; ++era)
        EXPECT_TRUE(TovakSDK::GameLevel->CompleteLevel());
    EXPECT_FALSE(TovakSDK::GameLevel->CompleteLevel());
    EXPECT_EQ(TovakSDK::DB->GetPayload<Value>(GameLevelManagerV2::PayloadKey).At("CurrentLevelNumber"), Value(6));
}

using EarlierSaveLayout = Testing::TestWorld;

TEST_F(EarlierSaveLayout, IsPaidForOnceAtTheFirstStart) {
    std::ofstream(DataFolder.Path() / DBManager::DB_FILE_NAME)
        << R"({"PassengerStationZone_1": {}, "PassengerStationZone_2": {}})";
    Spawn("template: templates/sdk");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 120);
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Star), 8);

    TovakSDK::Currency->ReduceCurrencyCountBy(Currency::Jewel, 20);
    Restart();
    Spawn("template: templates/sdk");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Currency::Jewel), 100);
}

} // namespace
