#include "platform/SaveStore.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "support/TestWorld.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class SaveStoreTest : public testing::Test {
protected:
    // The file holds 2 coins and its backup 1.
    SaveStoreTest() {
        SaveCoins(1);
        SaveCoins(2);
    }

    bool SaveCoins(int coins) {
        Store.Set("coins", coins);
        return Store.Commit();
    }

    Value CoinsAfterRestart() const {
        SaveStore store(File);
        store.Load();
        return store.Has("coins") ? *store.Find("coins") : Value();
    }

    fs::path Beside(std::string_view suffix) const { return WithSuffix(File, suffix); }

    Testing::TemporaryFolder Folder;
    fs::path File = Folder.Path() / "save";
    SaveStore Store{File};
};

TEST_F(SaveStoreTest, MemoryAndFileMeetOnlyAtLoadAndCommit) {
    Store.Set("gems", 5);
    Store.Delete("coins");
    Store.SetInFile("note", "hello");
    EXPECT_THAT(Store.Keys(), testing::ElementsAre("gems"));
    EXPECT_EQ(Store.FileRecords(), Value::Map({{"coins", 2}, {"note", "hello"}}));

    Store.DeleteInFile(std::vector<std::string>{"coins", "absent"});
    EXPECT_EQ(ParseJson(Store.FileText().value()), Value::Map({{"note", "hello"}}));

    Store.Commit();
    EXPECT_EQ(Store.FileRecords(), Value::Map({{"gems", 5}}));
}

TEST_F(SaveStoreTest, EachDamagedFileIsSetAsideAndTheBackupUsed) {
    const std::string whole = Store.FileText().value();
    const std::vector<std::string> damages{whole.substr(0, whole.size() - 3), "", std::string(64, '\0'), "\xfe\x01?",
                                           "[2]"};
    for (const std::string& damage : damages) {
        WriteFileSynced(File, damage);
        EXPECT_EQ(CoinsAfterRestart(), Value(1));
        EXPECT_EQ(Store.FileText(), ReadFile(Beside(".bak")));
    }
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(ReadFile(Beside(fmt::format(".damaged-{}", i + 1))), damages[i]);
}

TEST_F(SaveStoreTest, WithNoGoodCopyItStartsEmptyAndKeepsBoth) {
    WriteFileSynced(File, "one");
    WriteFileSynced(Beside(".bak"), "two");
    EXPECT_TRUE(CoinsAfterRestart().IsNull());
    SaveCoins(3);
    SaveCoins(4);
    EXPECT_EQ(ReadFile(Beside(".damaged-1")), "one");
    EXPECT_EQ(ReadFile(Beside(".bak.damaged-1")), "two");
}

TEST_F(SaveStoreTest, DamageDuringARunDoesNotReachTheBackup) {
    WriteFileSynced(File, "garbage");
    EXPECT_TRUE(SaveCoins(3));
    EXPECT_EQ(CoinsAfterRestart(), Value(3));
    EXPECT_EQ(ParseJson(ReadFile(Beside(".bak")).value()).At("coins"), Value(1));
    EXPECT_EQ(ReadFile(Beside(".damaged-1")), "garbage");
}

TEST_F(SaveStoreTest, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    fs::create_symlink("/dev/full", Beside(".new"));
    {
        const Testing::ExpectedError error("No space left");
        EXPECT_FALSE(SaveCoins(3));
    }
    EXPECT_EQ(CoinsAfterRestart(), Value(2));
    EXPECT_TRUE(Store.Commit());
    EXPECT_EQ(CoinsAfterRestart(), Value(3));
}

TEST_F(SaveStoreTest, AKillWhileWritingKeepsTheOldSave) {
    WriteFileSynced(Beside(".new"), R"({"coins": 3)");
    EXPECT_EQ(CoinsAfterRestart(), Value(2));
}

TEST_F(SaveStoreTest, AKillBetweenTheRenamesKeepsTheNewSave) {
    WriteFileSynced(Beside(".new"), R"({"coins": 3})");
    fs::rename(File, Beside(".bak"));
    EXPECT_EQ(CoinsAfterRestart(), Value(3));
    EXPECT_TRUE(fs::exists(File));
}

} // namespace
} // namespace Platform
