/*
 * Tests how experiment treatments are chosen, stored, locked and repaired. The Assignment tests
 * call the hash, lookup and country rules directly, without a running game. The Experiments tests
 * start the SDK on a prepared save, then lock the values and read them back through the manager,
 * its static flags and the service journal. A final test forces flags through a played game
 * script. Treatment 1 of the vault is what the lock assigns here when nothing usable is stored, so
 * a result of 1 often means a fresh or restored value.
 */
#include "game/sdk/DBManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/abtest/DeviceCountryDetector.h"
#include "game/services/abtest/LocalABTestProvider.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "support/PlayedGame.h"
#include "support/ServicesTest.h"

namespace Tovak {
namespace {

using testing::ElementsAre;

// The warnings and errors logged while it lives.
class LoggedLines {
public:
    // Matches a fragment anywhere in a line, so a test can name the record and path without the
    // full wording.
    bool Contain(std::string_view fragment) const {
        return std::ranges::any_of(m_Lines,
                                   [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

private:
    std::vector<std::string> m_Lines;
    // The lambda holds `this`, and m_Lines is declared first so that it exists before the listener
    // can write to it and is destroyed after it.
    Platform::Log::Listener m_Listener{[this](Platform::Log::Level level, std::string_view text) {
        if (level != Platform::Log::Level::Info)
            m_Lines.emplace_back(text);
    }};
};

class Experiments : public Testing::ServicesTest {
protected:
    // Starts again, once the cloud is ready, on a save that holds these values, and so does every backup of it, as
    // for a player who has held them all along; `isInBackups` false leaves the backups as the game wrote them.
    void StartWith(std::vector<Value::Entry> stored, bool isInBackups = true) {
        // The files are edited between Restart and StartSdk, so that the SDK reads the changed
        // values as it starts.
        Restart();
        const Value record = Value::Map({{"ABTestData", Value::Map(std::move(stored))}});
        // The empty suffix is the save itself and must come first: with `isInBackups` false the
        // loop ends at .bak, after the save alone was changed.
        for (const std::string_view copy : {"", ".bak", ".bak2", ".bak3"}) {
            if (!isInBackups && !copy.empty())
                break;
            const std::filesystem::path file = DataFolder.Path() / (std::string(DBManager::DB_FILE_NAME) += copy);
            // A copy that does not exist is skipped, not created.
            if (const std::optional<std::string> text = Platform::ReadFile(file)) {
                Value save = Platform::ParseJson(*text);
                save.Set(ABTestManager::DB_KEY, record);
                Platform::WriteFileSynced(file, Platform::WriteJson(save));
            }
        }
        StartSdk();
        Run(1);
    }
    static void Lock() { TovakSDK::ABTest->SetAndLockDefaultABTestValuesIfNotYetLocked(); }
};

TEST(Assignment, BucketsFollowTheHashAndTheWeights) {
    EXPECT_EQ(LocalABTestProvider::StableHash("abc"), 0x1A47E90Bu);
    EXPECT_EQ(LocalABTestProvider::StableHash("é🚂"), 0xc2cd13fbu);

    // This player's hash leaves 81 when divided by 100, and 2 when divided by 3.
    const auto bucket = [](const std::vector<int>& treatments, const std::vector<int>& weights) {
        return LocalABTestProvider::WeightedBucket("device", "US", "vault", treatments, weights);
    };
    // The remainder 81 is compared with running totals of the weights: it lies below 82 and gets
    // treatment 0, but with a first weight of 81 it falls into the second bucket.
    EXPECT_EQ(bucket({0, 1}, {82, 18}), 0);
    EXPECT_EQ(bucket({0, 1}, {81, 19}), 1);
    // One weight for three treatments does not match, so the weights are ignored and the remainder
    // 2 picks index 2, which is treatment 3.
    EXPECT_EQ(bucket({1, 2, 3}, {1}), 3);
    // Weights that add up to zero give the first treatment, not an even split: a hash that leaves
    // 81 by 100 is odd, so a split in two would pick index 1 and return 1.
    EXPECT_EQ(bucket({2, 1}, {0, 0}), 2);
    EXPECT_EQ(bucket({}, {}), k_UnsetTreatment);
}

TEST(Assignment, ThePlatformsOwnExperimentWinsAndThenTheLaterOne) {
    const std::vector<ExperimentConfig> experiments{
        {.FeatureKey = "vault", .DefaultTreatment = 0},
        {.FeatureKey = "vault", .Platform = ABPlatform::Android, .DefaultTreatment = 1},
        {.FeatureKey = "vault", .DefaultTreatment = 2}};
    // The Android entry beats the general one listed after it. Without a platform match, the later
    // of the two general entries stands, hence 2 below.
    EXPECT_EQ(LocalABTestProvider::BuildLookup(experiments, ABPlatform::Android).At("vault").DefaultTreatment, 1);
    EXPECT_EQ(LocalABTestProvider::BuildLookup(experiments, ABPlatform::Any).At("vault").DefaultTreatment, 2);
}

TEST(Assignment, TheFirstKnownCountryCounts) {
    // The SIM's country goes before the network's and comes back in capitals. Empty strings count
    // as unknown, and XX is the answer when no source is left.
    EXPECT_EQ(DeviceCountryDetector::GetCountryCode({.SimCountry = "ph", .NetworkCountry = "de"}), "PH");
    EXPECT_EQ(DeviceCountryDetector::GetCountryCode({.LocaleCountry = "", .RegionCountry = "BR"}), "BR");
    EXPECT_EQ(DeviceCountryDetector::GetCountryCode({.LocaleCountry = "", .RegionCountry = ""}), "XX");
}

TEST_F(Experiments, OnlyPlayersOfTheRightCountryAndVersionTakePart) {
    Restart();
    const Platform::SaveStore save(DataFolder.Path() / DBManager::DB_FILE_NAME);
    // Written before StartSdk, so that the player counts as having installed version 0.0.9.
    save.SetInFile("General_Key", Value::Map({{"InstalledAppVersion", "0.0.9"}}));
    StartSdk();

    // A result of 2 means the player takes part and 0 is the default for one kept out. Version
    // parts compare as numbers: an install of 0.0.9 is older than 0.0.10, so FreshInstallOnly
    // shuts that player out. A bare '99' has no dot and sets no limit, unlike '99.0'. An
    // experiment for another platform is not looked up, so it gives the unset value instead of its
    // default.
    const std::pair<std::string, int> cases[] = {
        {"Countries: [{CountryCode: US}]", 2},
        {"Countries: [{CountryCode: DE}]", 0},
        {"Countries: [{CountryCode: US}], MinAppVersion: '99.0'", 0},
        {"Countries: [{CountryCode: US}], MinAppVersion: '99'", 2},
        {"Countries: [{CountryCode: US}], MinAppVersion: 0.0.10", 2},
        {"Countries: [{CountryCode: US}], MinAppVersion: 0.0.10, FreshInstallOnly: true", 0},
        {"Countries: [{CountryCode: US}], MinAppVersion: 0.0.9, FreshInstallOnly: true", 2},
        {"Countries: [{CountryCode: US}], Platform: iOS", k_UnsetTreatment},
    };
    for (const auto& [rules, expected] : cases) {
        const std::string experiment = "{FeatureKey: x, Treatments: [2], DefaultTreatment: 0, " + rules + "}";
        const Ref<LocalABTestProvider> provider =
            Spawn("components: {LocalABTestProvider: {m_Experiments: [" + experiment + "]}}")
                ->GetComponent<LocalABTestProvider>();
        provider->Init();
        EXPECT_EQ(provider->Resolve("x"), expected) << rules;
    }
}

TEST_F(Experiments, TheLockPublishesTheTreatmentOnceAndOpensTheVault) {
    Run(1);
    const Testing::EventRecorder events({TovakEvent::ABTest::ABTestValuesLocked});
    EXPECT_FALSE(ABTestManager::IS_VAULT_AB_T1);
    Lock();
    // The second lock must add nothing: the lists below hold one event, one pair of user
    // properties and one dimension.
    Lock();
    EXPECT_TRUE(ABTestManager::IS_VAULT_AB_T1);
    EXPECT_THAT(events.Heard, ElementsAre("ABTest.ValuesLocked"));
    EXPECT_THAT(Journal("analytics", "user-property", "name"), ElementsAre("ab_vault", "ab_treatment"));
    EXPECT_THAT(Journal("analytics", "user-property", "value"), ElementsAre("T1", "1"));
    EXPECT_THAT(Journal("gameplay", "custom-dimension", "value"), ElementsAre("T1"));
    EXPECT_EQ(TovakSDK::ABTest->GetTunableValue<double>(ABTunables::Interstitial_CoolDown), 300);
}

TEST_F(Experiments, AStoredTreatmentStaysUnlessItIsUnset) {
    // Stored 0 and 2 are kept, though a new assignment would give 1. The value -1 means unset and
    // is therefore replaced.
    for (const auto& [stored, expected] : {std::pair<Value, int>{0, 0}, {2, 2}, {-1, 1}}) {
        StartWith({{"vault", stored}});
        Lock();
        EXPECT_EQ(TovakSDK::ABTest->GetFeatureTreatmentValue("vault"), expected);
        EXPECT_EQ(ABTestManager::IS_VAULT_AB_T1, expected == 1);
    }
}

// A treatment is a whole number from -1 to 3, and a tunable a number of seconds: anything else, no copy of the save
// holds soundly, and it is named, dropped and assigned again, once.
TEST_F(Experiments, StoredValuesThatCannotBeUsedAreReportedOnceAndAssignedAgain) {
    for (const Value& vault : {Value("many"), Value(-1e12), Value(2.5), Value(7), Value(true)}) {
        SCOPED_TRACE(Platform::WriteJson(vault));
        {
            // Both expectations end with this block, before the lock, because the errors belong to
            // the start that reads the save. The backups hold the same bad values here, so none
            // can supply a replacement.
            const Testing::ExpectedError feature(R"(record "ABTestManager_DBKey", at ABTestData/vault: expected)");
            const Testing::ExpectedError tunable(
                R"(record "ABTestManager_DBKey", at ABTestData/interstitial_cooldown: expected)");
            StartWith({{"vault", vault}, {"interstitial_cooldown", Value::List()}});
        }
        Lock();
        EXPECT_EQ(TovakSDK::ABTest->GetFeatureTreatmentValue("vault"), 1);
        EXPECT_EQ(TovakSDK::ABTest->GetTunableValue<int>("interstitial_cooldown"), 300);
    }
    EXPECT_TRUE(std::filesystem::exists(DataFolder.Path() / "gameData.es3.damaged-1"));
}

// A value stored once is never replaced, so that one which the save holds out of its set, or other than the backup's,
// was damaged: it is named and taken from the backup, and the lock publishes what the player has always had.
TEST_F(Experiments, AValueDamagedInTheSaveIsTakenFromTheBackup) {
    // Locks and commits first, so that a treatment of 1 is on record for the backups to give back.
    Lock();
    ASSERT_TRUE(TovakSDK::DB->CommitDB());
    // 0 and -1 are valid treatments and are caught just because they differ from the backup; the
    // others are out of range, not whole or not numbers.
    for (const Value& vault : {Value(0), Value(-1), Value(7), Value("seven"), Value(2.5), Value(1e308)}) {
        SCOPED_TRACE(Platform::WriteJson(vault));
        const Testing::ToleratedErrors tolerated;
        const LoggedLines warnings;
        StartWith({{"vault", vault}, {"interstitial_cooldown", 9.2e18}}, false);
        EXPECT_TRUE(warnings.Contain(R"(record "ABTestManager_DBKey", at ABTestData/vault)"));
        Lock();
        EXPECT_EQ(TovakSDK::ABTest->GetFeatureTreatmentValue("vault"), 1);
        EXPECT_TRUE(ABTestManager::IS_VAULT_AB_T1);
        EXPECT_EQ(TovakSDK::ABTest->GetTunableValue<int>("interstitial_cooldown"), 300);
        // A further start, with no file edited, shows that the restored treatment lasts.
        RestartSdk();
        EXPECT_EQ(TovakSDK::ABTest->GetFeatureTreatmentValue("vault"), 1);
    }
}

using VariantFlags = Testing::PlayedGame;

TEST_F(VariantFlags, AForcedFlagOutlastsTheLockButNotItsWorld) {
    // The vault flag is forced against what the lock would set, since treatment 1 would turn it
    // on.
    Play("flag IS_VAULT_AB_T1 off\nflag IS_FUNNEL_FIX_AB_T1 on");
    TovakSDK::ABTest->SetAndLockDefaultABTestValuesIfNotYetLocked();
    EXPECT_FALSE(ABTestManager::IS_VAULT_AB_T1);
    EXPECT_TRUE(ABTestManager::IS_FUNNEL_FIX_AB_T1);
    Play("restart");
    EXPECT_FALSE(ABTestManager::IS_FUNNEL_FIX_AB_T1);
    // Flags are found by their own names, so the feature key of an experiment is refused with an
    // exception.
    EXPECT_THROW(ABTestManager::FlagNamed("vault"), std::invalid_argument);
}

} // namespace
} // namespace Tovak
