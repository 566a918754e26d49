#include "platform/SaveStore.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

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
    {
        const Platform::WriteFault full(File.parent_path(), ENOSPC);
        const Testing::ExpectedError error("No space left");
        EXPECT_FALSE(SaveCoins(3));
    }
    EXPECT_EQ(CoinsAfterRestart(), Value(2));
    EXPECT_TRUE(Store.Commit());
    EXPECT_EQ(CoinsAfterRestart(), Value(3));
}

// A commit that claimed success must be found at the next start, whatever stood where its draft is written.
TEST_F(SaveStoreTest, ALinkInPlaceOfTheDraftNeverSwallowsACommit) {
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/full"}) {
        SCOPED_TRACE(device);
        fs::create_symlink(device, Beside(".new"));
        EXPECT_TRUE(SaveCoins(7));
        EXPECT_EQ(CoinsAfterRestart(), Value(7));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File)));
        EXPECT_TRUE(SaveCoins(2));
    }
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

// Warnings of the save store, to find the name of a file in.
class Warnings {
public:
    bool Name(const std::string& text) const {
        return std::ranges::any_of(m_Lines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    std::vector<std::string> m_Lines;
    Log::Listener m_Listener{[this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info)
            m_Lines.emplace_back(line);
    }};
};

// A save with progress holds an era and a wallet; other records come and go.
class SaveWithProgress : public testing::Test {
protected:
    static Value Progress(int coins) {
        return Value::Map({{"era", 2}, {"wallet", coins}, {"General", Value::Map({{"played", 60}})}});
    }
    static SaveStore Open(const fs::path& file) { return SaveStore(file, {"era", "wallet"}); }

    void Write(std::string_view suffix, std::string_view text) const { WriteFileSynced(Beside(suffix), text); }
    fs::path Beside(std::string_view suffix) const { return WithSuffix(File, suffix); }
    Value Loaded() const {
        SaveStore store = Open(File);
        store.Load();
        return store.Has("wallet") ? *store.Find("wallet") : Value();
    }

    Testing::TemporaryFolder Folder;
    fs::path File = Folder.Path() / "save";
};

// A copy that parses and holds none of the progress, in the place of the file or of a draft that stands in for a
// missing file, never starts a new game while any backup generation holds progress: it is set aside byte for byte,
// and the newest backup with progress is loaded and put in place.
TEST_F(SaveWithProgress, AnEmptyCopyNeverHidesABackupWithProgress) {
    const std::string empties[] = {"{}", R"({"Dummy": "Dummy"})", R"({"General": {"played": 3}})", "{\n}\n"};
    const std::string places[] = {"", ".new"};
    int cases = 0;
    for (const std::string& empty : empties)
        for (const std::string& place : places)
            for (int generation = 1; generation <= DurableFile::k_Backups; ++generation) {
                SCOPED_TRACE(fmt::format("{} as save{}, progress in backup {}", empty, place, generation));
                for (const fs::directory_entry& entry : fs::directory_iterator(Folder.Path()))
                    fs::remove(entry.path());
                const std::string backups[] = {".bak", ".bak2", ".bak3"};
                for (int older = 1; older < generation; ++older)
                    Write(backups[older - 1], R"({"Dummy": "Dummy"})");
                Write(backups[generation - 1], WriteJson(Progress(generation)));
                Write(place, empty);
                const Warnings warnings;
                EXPECT_EQ(Loaded(), Value(generation));
                EXPECT_EQ(ReadFile(Beside(place + ".damaged-1")), empty);
                EXPECT_TRUE(warnings.Name("save" + place + ".damaged-1"));
                EXPECT_EQ(Loaded(), Value(generation)) << "the good copy was not put in place";
                ++cases;
            }
    EXPECT_EQ(cases, 24);
}

TEST_F(SaveWithProgress, WithoutAnyProgressAnEmptyCopyIsANewGame) {
    Write("", "{}");
    Write(".bak", R"({"Dummy": "Dummy"})");
    EXPECT_TRUE(Loaded().IsNull());
    EXPECT_FALSE(fs::exists(Beside(".damaged-1")));
}

// A commit may not replace the last copy with progress by one that holds none, and one that holds less keeps the
// copy that it replaces. Era travel, which drops other records, passes.
TEST_F(SaveWithProgress, NoCommitSilentlyDropsProgress) {
    SaveStore store = Open(File);
    const Value progress = Progress(7);
    for (const auto& [key, value] : progress.Entries())
        store.Set(key, value);
    ASSERT_TRUE(store.Commit());
    const std::string saved = store.FileText().value();

    store.Delete("General");
    EXPECT_TRUE(store.Commit());

    store.Delete("era");
    store.Delete("wallet");
    {
        const Testing::ExpectedError error("holds none of the records");
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(Loaded(), Value(7));

    store.Set("wallet", 8);
    const Warnings warnings;
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Loaded(), Value(8));
    EXPECT_TRUE(warnings.Name("lacks \"era\""));
    EXPECT_EQ(ParseJson(ReadFile(Beside(".damaged-1")).value()).At("era"), Value(2));
}

// Three generations of backups, the newest first, for a record that the file cannot use.
TEST_F(SaveWithProgress, BackupsKeepThreeGenerationsAndGiveTheNewestRecord) {
    SaveStore store = Open(File);
    store.Set("era", 1);
    for (int coins = 1; coins <= 5; ++coins) {
        store.Set("wallet", coins);
        if (coins == 3)
            store.Set("note", "only in 3");
        else
            store.Delete("note");
        ASSERT_TRUE(store.Commit());
    }
    EXPECT_EQ(ParseJson(ReadFile(Beside(".bak")).value()).At("wallet"), Value(4));
    EXPECT_EQ(ParseJson(ReadFile(Beside(".bak2")).value()).At("wallet"), Value(3));
    EXPECT_EQ(ParseJson(ReadFile(Beside(".bak3")).value()).At("wallet"), Value(2));
    EXPECT_FALSE(fs::exists(Beside(".bak4")));

    store.Load();
    EXPECT_EQ(*store.FindInBackup("wallet"), Value(4));
    EXPECT_EQ(*store.FindInBackup("note"), Value("only in 3"));
    EXPECT_FALSE(store.FindInBackup("absent"));

    // Loaded from the first backup, the older ones are the backups.
    Write("", "garbage");
    store.Load();
    EXPECT_EQ(*store.Find("wallet"), Value(4));
    EXPECT_EQ(*store.FindInBackup("wallet"), Value(3));

    // A draft that a kill in a commit left beside a file that reads is newer than every backup.
    Write(".new", R"({"era": 1, "wallet": 6})");
    Write("", R"({"era": 1})");
    store.Load();
    EXPECT_EQ(*store.FindInBackup("wallet"), Value(6));

    EXPECT_TRUE(store.ClearFile());
    EXPECT_TRUE(Loaded().IsNull());
}

// Whatever takes the place of the file and is not a regular one of a sane size is set aside unread, at once.
TEST_F(SaveWithProgress, AFileThatIsNoRegularFileIsSetAsideAtOnce) {
    const std::function<void(const fs::path&)> hostiles[] = {
        [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
        [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); },
        [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [](const fs::path& file) { fs::create_directory(file); },
        [](const fs::path& file) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            file.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
            ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            ::close(socket);
        },
        [](const fs::path& file) {
            WriteFileSynced(file, "{}");
            fs::resize_file(file, k_MostFileBytes + 1);
        },
    };
    int kind = 0;
    for (const auto& makeHostile : hostiles) {
        SCOPED_TRACE(kind++);
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder.Path()))
            fs::remove_all(entry.path());
        Write(".bak", WriteJson(Progress(5)));
        makeHostile(File);
        EXPECT_THROW(ReadFile(File), std::system_error);
        const Warnings warnings;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Loaded(), Value(5));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(fs::exists(fs::symlink_status(Beside(".damaged-1"))));
        EXPECT_TRUE(warnings.Name("save.damaged-1"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File)));
    }
}

// Nor does a folder, a FIFO or a socket where a draft or a backup is written keep a commit from its file.
TEST_F(SaveWithProgress, NothingInTheWayOfACopyStopsACommit) {
    SaveStore store = Open(File);
    store.Set("era", 1);
    for (int coins = 1; coins <= 3; ++coins) {
        store.Set("wallet", coins);
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_EQ(::mkfifo(Beside(".new").c_str(), 0600), 0);
    fs::remove(Beside(".bak"));
    fs::create_directory(Beside(".bak"));
    fs::remove(Beside(".bak3"));
    fs::create_directory(Beside(".bak3"));
    store.Set("wallet", 4);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Loaded(), Value(4));
    EXPECT_EQ(ParseJson(ReadFile(Beside(".bak")).value()).At("wallet"), Value(3));
    EXPECT_TRUE(fs::is_fifo(Beside(".new.damaged-1")));
    EXPECT_TRUE(fs::is_directory(Beside(".bak.damaged-1")));
    EXPECT_TRUE(fs::is_directory(Beside(".bak3.damaged-1")));
}

// The log and the journal never wait for a reader, and a FIFO, a folder or a device in their place moves aside.
TEST(AppendedFiles, NeverWaitAndMoveWhatIsNoFileAside) {
    const Testing::TemporaryFolder folder;
    const fs::path log = folder.Path() / "orvalia.log";
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    AppendLineCapped(log, "one", 1000);
    EXPECT_EQ(ReadFile(log), "one\n");
    EXPECT_TRUE(fs::is_fifo(WithSuffix(log, ".old")));

    fs::remove(log);
    fs::create_symlink("/dev/zero", log);
    AppendLineCapped(log, "two", 1000);
    EXPECT_EQ(ReadFile(log), "two\n");
}

TEST(TemporaryFiles, GoToTmpWhenTmpdirIsEmptyOrMissing) {
    const char* old = std::getenv("TMPDIR");
    const std::string kept = old ? old : "";
    ::unsetenv("TMP");
    ::unsetenv("TEMP");
    for (const char* value : {"", "/no/such/folder"}) {
        ::setenv("TMPDIR", value, 1);
        EXPECT_EQ(TemporaryFolder(), "/tmp");
    }
    ::setenv("TMPDIR", "/", 1);
    EXPECT_EQ(TemporaryFolder(), "/");
    if (old)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

} // namespace
} // namespace Platform
