// The small files beside the save, damaged as a person, a tool or a disk might leave them: the preferences, the
// accounts, the store, the cloud document, the log, the journal, the cloud folder and the lock. The game must start on
// each, keep the player's install id and cloud user, and name what it mended or moved in a warning of its own log.

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "playtest/Driver.h"
#include "support/GameTest.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <sstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Platform::ReadFile;
using Platform::Value;
using testing::HasSubstr;

constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";

Value Read(const fs::path& file) {
    return Platform::ParseJson(ReadFile(file).value());
}

std::string TextIn(const fs::path& file, std::string_view key) {
    const Value records = Read(file);
    const Value* value = records.Find(key);
    return value && value->IsText() ? value->AsText() : "";
}

// A grown town of the second era, started often enough that each file of the game has a backup, with a cloud
// document and a store that has sold something. Made once and copied for every case.
const fs::path& PlayersFolder() {
    static const TemporaryFolder folder;
    static bool isMade = false;
    if (std::exchange(isMade, true))
        return folder.Path();
    for (int start = 0; start < 2; ++start) {
        Playtest::Driver game({.DataFolder = folder.Path(), .Era = start == 0 ? 2 : 1});
        if (!game.WaitUntil(IsInTown, 20))
            throw std::runtime_error("the town did not load");
        game.Wait(3);
        game.Quit();
    }
    const std::string user = TextIn(folder.Path() / "accounts.json", "currentUser");
    Platform::WriteFileAtomically(folder.Path() / "cloud/users" / (Platform::FileNameFor(user) + ".json"),
                                  R"({"overrides": {"noAds": false}, "grants": [], "isPurchaser": true})");
    for (const std::string_view name : {"store.json", "store.json.bak"})
        Platform::WriteFileAtomically(folder.Path() / name, R"({"idsIssued": 2, "pending": []})");
    return folder.Path();
}

void Write(const fs::path& file, std::string_view text) {
    fs::remove_all(file);
    Platform::WriteFileSynced(file, text);
}

// The file as it is, with a byte order mark before it.
void PutMarkBefore(const fs::path& file) {
    Write(file, std::string(k_ByteOrderMark) + ReadFile(file).value());
}

void Replace(const fs::path& file, std::string_view key, std::string_view json) {
    Value records = Read(file);
    records.Set(key, Platform::ParseJson(json));
    Write(file, Platform::WriteJson(records));
}

void MakeFifo(const fs::path& file) {
    fs::remove_all(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

void MakeSocket(const fs::path& file) {
    fs::remove_all(file);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(file.string().size(), sizeof(address.sun_path));
    file.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
}

void MakeLink(const fs::path& file, const fs::path& to) {
    fs::remove_all(file);
    fs::create_symlink(to, file);
}

struct Case {
    std::string What;
    // Relative to the data folder.
    fs::path File;
    std::function<void(const fs::path& file)> Damage;
};

std::vector<Case> Cases(const std::string& document) {
    std::vector<Case> cases;
    const auto add = [&](fs::path file, std::string what, std::function<void(const fs::path&)> damage) {
        cases.push_back({what, std::move(file), std::move(damage)});
    };
    const auto text = [](std::string json) { return [json](const fs::path& file) { Write(file, json); }; };
    const auto field = [](std::string key, std::string json) {
        return [key, json](const fs::path& file) { Replace(file, key, json); };
    };
    for (const fs::path& file :
         {fs::path("preferences.json"), fs::path("accounts.json"), fs::path("store.json"), fs::path(document)}) {
        add(file, "{}", text("{}"));
        add(file, "near-empty", text(R"({"Dummy": "Dummy"})"));
        add(file, "a byte order mark", PutMarkBefore);
    }
    for (const std::string_view json : {"false", "null", "\"\"", "0"})
        add("preferences.json", fmt::format("user_id {}", json), field("user_id", std::string(json)));
    add("preferences.json", "GAME_VERSION -1", field("GAME_VERSION", "-1"));
    for (const std::string_view json : {"0", "\"\"", "null", "[\"local-1\"]", "\"x\"", "\"local-\""})
        add("accounts.json", fmt::format("currentUser {}", json), field("currentUser", std::string(json)));
    add("accounts.json", "linkedUser \"x\"", field("linkedUser", "\"x\""));
    add("accounts.json", "idsIssued -1", field("idsIssued", "-1"));
    add("store.json", "pending 5", field("pending", "5"));
    add("store.json", "a pending purchase without a transaction", field("pending", R"([{"product": "noads"}])"));
    for (const fs::path& file : {fs::path("cloud"), fs::path("cloud/users")}) {
        add(file, "a file", [](const fs::path& folder) { Write(folder, "{}"); });
        add(file, "a FIFO", MakeFifo);
        add(file, "a link to /dev/null", [](const fs::path& folder) { MakeLink(folder, "/dev/null"); });
    }
    for (const fs::path& file : {fs::path("orvalia.log"), fs::path("services.jsonl"), fs::path("lock")}) {
        add(file, "a folder", [](const fs::path& place) {
            fs::remove_all(place);
            fs::create_directories(place / "inside");
        });
        add(file, "a FIFO", MakeFifo);
        add(file, "a socket", MakeSocket);
        add(file, "a link to /dev/null", [](const fs::path& place) { MakeLink(place, "/dev/null"); });
        add(file, "a link to itself", [](const fs::path& place) { MakeLink(place, place.filename()); });
        add(file, "a link to a missing file", [](const fs::path& place) { MakeLink(place, "elsewhere/lock"); });
    }
    return cases;
}

// The warnings of the game's own log.
std::vector<std::string> Warnings(const fs::path& folder) {
    std::vector<std::string> warnings;
    std::istringstream log(ReadFile(folder / "orvalia.log").value_or(""));
    for (std::string line; std::getline(log, line);)
        if (line.find(" warning: ") != std::string::npos)
            warnings.push_back(line);
    return warnings;
}

TEST(OtherFiles, EachDamagedOneIsNamedAndTheInstallIdAndCloudUserKept) {
    const fs::path& player = PlayersFolder();
    const std::string userId = TextIn(player / "preferences.json", "user_id");
    const std::string cloudUser = TextIn(player / "accounts.json", "currentUser");
    ASSERT_FALSE(userId.empty());
    ASSERT_FALSE(cloudUser.empty());
    const std::string document = "cloud/users/" + Platform::FileNameFor(cloudUser) + ".json";
    for (const Case& damaged : Cases(document)) {
        SCOPED_TRACE(fmt::format("{} as {}", damaged.File.string(), damaged.What));
        const TemporaryFolder folder;
        fs::copy(player, folder.Path(), fs::copy_options::recursive);
        damaged.Damage(folder.Path() / damaged.File);
        const ToleratedErrors tolerated;
        {
            Playtest::Driver game({.DataFolder = folder.Path()});
            ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load";
            game.Wait(2);
            game.Away(60);
            game.Quit();
        }
        const std::vector<std::string> warnings = Warnings(folder.Path());
        const std::string name = damaged.File.stem().string();
        EXPECT_TRUE(std::ranges::any_of(warnings,
                                        [&](const std::string& line) { return line.find(name) != std::string::npos; }))
            << "no warning names " << name << ":\n"
            << fmt::format("{}", fmt::join(warnings, "\n"));
        EXPECT_EQ(TextIn(folder.Path() / "preferences.json", "user_id"), userId);
        EXPECT_EQ(TextIn(folder.Path() / "accounts.json", "currentUser"), cloudUser);
        EXPECT_EQ(Read(folder.Path() / "store.json").At("idsIssued").AsInteger(), 2);
        for (const fs::path& cloud : {folder.Path() / "cloud", folder.Path() / "cloud/users"})
            EXPECT_TRUE(!fs::exists(fs::symlink_status(cloud)) || fs::is_directory(fs::symlink_status(cloud)))
                << cloud.string() << " is still no folder";
    }
}

// A lock that leads elsewhere is never followed, so that two copies can never both hold the folder.
TEST(OtherFiles, ALockThatIsALinkToADeviceStillAdmitsOneCopy) {
    const TemporaryFolder folder;
    fs::create_symlink("/dev/null", folder.Path() / "lock");
    const Platform::DataFolder first(folder.Path());
    EXPECT_THAT([&] { Platform::DataFolder second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game is running on it")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "lock")));
}

// The path of a folder and the name of a file must together fit the system's limit. A folder whose path leaves room
// for the lock but not for the save's oldest backup is refused at the start in one line, as one that fits nothing.
TEST(OtherFiles, AFolderWhosePathLeavesNoRoomForTheLongestNameIsRefused) {
    const TemporaryFolder top;
    const std::size_t limit = PATH_MAX - 1;
    for (const std::size_t room : {std::size_t{6}, std::string_view("/gameData.es3.bak3").size() - 1}) {
        SCOPED_TRACE(fmt::format("room for {} bytes", room));
        fs::path folder = top.Path() / fmt::format("{}", room);
        while (folder.string().size() + 1 + 200 < limit - room)
            folder /= std::string(200, 'f');
        folder /= std::string(limit - room - folder.string().size() - 1, 'g');
        ASSERT_EQ(folder.string().size() + room, limit);
        EXPECT_THAT([&] { Platform::DataFolder refused(folder); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr("cannot use the data folder"), testing::Not(HasSubstr("\n")))));
    }
}

// A copy that sets aside what it found in the place of the lock and is then refused, as one that loses the race to a
// copy starting beside it or finds no room for the longest name, names what it set aside in the refusal and the
// folder's log, since no copy that runs saw it.
TEST(OtherFiles, ARefusedCopyNamesTheLockThatItSetAside) {
    const TemporaryFolder top;
    const std::size_t room = std::string_view("/gameData.es3.bak3").size() - 1;
    fs::path folder = top.Path();
    while (folder.string().size() + 1 + 200 < PATH_MAX - 1 - room)
        folder /= std::string(200, 'f');
    folder /= std::string(PATH_MAX - 1 - room - folder.string().size() - 1, 'g');
    fs::create_directories(folder / "lock");
    EXPECT_THAT([&] { Platform::DataFolder refused(folder); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("leaves no room"),
                                   HasSubstr("was a folder, not a regular file, and was set aside as "
                                             "lock.damaged-1"),
                                   testing::Not(HasSubstr("\n")))));
    EXPECT_TRUE(fs::is_directory(folder / "lock.damaged-1"));
    EXPECT_THAT(ReadFile(folder / "orvalia.log").value_or(""),
                HasSubstr("warning: " + (folder / "lock").string() + " was a folder, not a regular file"));
}

} // namespace
} // namespace Testing
