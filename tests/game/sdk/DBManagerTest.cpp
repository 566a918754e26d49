#include "game/sdk/DBManager.h"

#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "platform/Files.h"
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

TEST_F(SaveDatabase, AnUnreadableRecordGivesItsDefaultAndSparesTheOthers) {
    const std::string damaged = R"({"GameData_Payload": {"GameStates": [3, "NoSuchMilestone"]},
                          "GameLevelManagerV2": {"CurrentLevelNumber": 9},
                          "CurrencyManagerDBKey": {"CurrencyToCountDict": {"0": 12, "Potion": 3}}})";
    {
        const Testing::ExpectedError error("\"GameData_Payload\" cannot be read");
        StartWithSaveFile(damaged);
    }
    EXPECT_FALSE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstTrainStationBuilt));
    EXPECT_EQ(TovakSDK::GameLevel->CurrentLevelNumber(), 6);
    EXPECT_EQ(Coins(), 12);

    // The file as it was is kept, and the next commit leaves the record out, so that it is not refused again.
    EXPECT_EQ(Platform::ReadFile(DataFolder.Path() / "gameData.es3.damaged-1"), damaged);
    RestartSdk();
    EXPECT_EQ(Coins(), 12);
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path() / "gameData.es3.damaged-2"));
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
