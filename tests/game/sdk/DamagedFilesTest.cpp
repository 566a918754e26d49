// The game on files that are damaged in every way that the mutator knows: saves of each era, the preferences, the card
// economy and the cloud document. Each damaged copy gets a whole start, a little play, an orderly restart and a second
// start. Nothing may crash or hang, whatever was refused is named in the log and kept as it was, and the game plays.
//
// ORVALIA_MUTANTS=N gives each test N damaged copies in place of its short run.

#include "platform/Files.h"
#include "platform/Installation.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "playtest/Driver.h"
#include "playtest/Interpreter.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace Testing {
namespace {

namespace fs = std::filesystem;
namespace Log = Platform::Log;
using Platform::ReadFile;

constexpr int k_ShortRun = 16; // two of each kind of damage
constexpr double k_CaseLimitSeconds = 120;
constexpr std::string_view k_Save = "gameData.es3";
constexpr std::string_view k_Preferences = "preferences.json";
constexpr std::string_view k_CardEconomy = "config/GachaConfig/gacha_config.json";

// A hang cannot be interrupted from inside, so a case that outlives its limit ends the program and says which it was.
class Watchdog {
public:
    Watchdog(double seconds, std::string what)
        : m_What(std::move(what)), m_Thread([this, seconds] {
              std::unique_lock lock(m_Mutex);
              if (!m_Done.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_IsDone; })) {
                  fmt::print(stderr, "hung for {} s on: {}\n", seconds, m_What);
                  std::abort();
              }
          }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsDone = true;
        }
        m_Done.notify_one();
        m_Thread.join();
    }

private:
    std::string m_What;
    std::mutex m_Mutex;
    std::condition_variable m_Done;
    bool m_IsDone = false;
    std::thread m_Thread;
};

// The warnings and errors, in order.
class LogLines {
public:
    struct Line {
        Log::Level Level;
        std::string Text;
    };

    std::vector<Line> Since(std::size_t start) const {
        const std::scoped_lock lock(m_Mutex);
        return {m_Lines.begin() + static_cast<std::ptrdiff_t>(std::min(start, m_Lines.size())), m_Lines.end()};
    }
    std::size_t Count() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Lines.size();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    Log::Listener m_Listener{[this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Info)
            return;
        const std::scoped_lock lock(m_Mutex);
        m_Lines.push_back({level, std::string(text)});
    }};
};

std::string Describe(const std::vector<LogLines::Line>& lines) {
    std::string text;
    for (const LogLines::Line& line : lines)
        text += fmt::format("\n  {}: {}", line.Level == Log::Level::Error ? "error" : "warning", line.Text);
    return text;
}

bool IsError(const LogLines::Line& line) {
    return line.Level == Log::Level::Error;
}

// The folder of a player who has played an era: a grown town, its preferences, the stand-ins' files and a cloud
// document with overrides and grants. Made once for each era and copied for every case.
const fs::path& PlayersFolder(int era) {
    static std::map<int, std::unique_ptr<TemporaryFolder>> folders;
    std::unique_ptr<TemporaryFolder>& folder = folders[era];
    if (folder)
        return folder->Path();
    folder = std::make_unique<TemporaryFolder>();
    {
        Playtest::Driver game({.DataFolder = folder->Path(), .Era = era});
        if (!game.WaitUntil(IsInTown, 20))
            throw std::runtime_error(fmt::format("the town of era {} did not load", era));
        Playtest::Interpreter(game).Run("grow");
        if (!game.WaitUntil(IsInTown, 20))
            throw std::runtime_error(fmt::format("the grown town of era {} did not load", era));
        game.Wait(3);
        game.Quit();
    }
    const Platform::Value accounts = Platform::ParseJson(ReadFile(folder->Path() / "accounts.json").value());
    Platform::WriteFileAtomically(folder->Path() / "cloud/users" /
                                      Platform::FileNameFor(accounts.At("currentUser").AsText()) += ".json",
                                  R"({"overrides": {"noAds": true, "profitBoost": false, "speedBoost": false},
            "grants": [{"currency": 1, "amount": 100, "reason": "Sorry for the delay", "status": "pending"},
                       {"currency": 0, "amount": 2500.5, "reason": "Welcome", "status": "applied"}],
            "isPurchaser": true, "purchasedProducts": ["noads"]})");
    return folder->Path();
}

// The era of a save; a save of the first era may not have written it yet.
int EraOf(const Platform::Value& save) {
    const Platform::Value* record = save.Find("GameLevelManagerV2");
    const Platform::Value* era = record ? record->Find("CurrentLevelNumber") : nullptr;
    return era ? static_cast<int>(era->AsInteger()) : 1;
}

fs::path CloudDocument(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "cloud/users"))
        if (entry.path().extension() == ".json")
            return fs::relative(entry.path(), folder);
    throw std::runtime_error("the player has no cloud document");
}

// Whether `text` is still in the folder: in the file itself, or in a copy that was set aside.
bool IsKept(const fs::path& file, const std::string& text) {
    if (ReadFile(file) == text)
        return true;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-") &&
            ReadFile(entry.path()) == text)
            return true;
    return false;
}

class DamagedFiles : public ::testing::Test {
protected:
    // `file` is relative to the data folder, or else a content file that the game reads at run time. The game never
    // writes content or a cloud document, so that those stay damaged.
    void Survive(const fs::path& player, const fs::path& file, bool isContent, const Mutant& mutant) {
        const bool staysDamaged = isContent || file.string().starts_with("cloud/");
        const std::string what = fmt::format("{}, {}: {}", file.string(), NameOf(mutant.Kind), mutant.What);
        SCOPED_TRACE(what);
        const TemporaryFolder folder;
        fs::copy(player, folder.Path(), fs::copy_options::recursive);
        Playtest::Options options{.DataFolder = folder.Path()};
        if (isContent)
            options.ExtraFiles[file.string()] = mutant.Text;
        else
            Platform::WriteFileSynced(folder.Path() / file, mutant.Text);

        const LogLines log;
        const ToleratedErrors tolerated;
        const Watchdog watchdog(k_CaseLimitSeconds, what);
        std::size_t secondStart = 0;
        {
            Playtest::Driver game(options);
            ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load:" << Describe(log.Since(0));
            game.Away(600);
            game.Wait(2);
            game.Restart();
            secondStart = log.Count();
            ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load again:" << Describe(log.Since(0));
            game.Wait(1);
        }

        const std::string name = file.stem().string();
        const std::vector<LogLines::Line> first = log.Since(0);
        const auto namesTheFile = [&](const LogLines::Line& line) { return line.Text.find(name) != std::string::npos; };
        const bool isRefused = std::ranges::any_of(first, namesTheFile);
        if (std::ranges::any_of(first, IsError))
            EXPECT_TRUE(isRefused) << "errors that do not name " << name << ":" << Describe(first);
        if (isRefused && !isContent)
            EXPECT_TRUE(IsKept(folder.Path() / file, mutant.Text)) << "the damaged file was not kept";

        // A file that the game writes is mended by then; the others are named again.
        const std::vector<LogLines::Line> second = log.Since(secondStart);
        if (std::ranges::any_of(second, IsError))
            EXPECT_TRUE(staysDamaged && std::ranges::any_of(second, namesTheFile))
                << "at the second start:" << Describe(second);
    }

    // Of each kind in turn, so that a short run has some of all.
    static void ForEachMutant(std::string_view original, std::uint64_t seed, const std::function<void(Mutant)>& play) {
        Mutator mutator(seed);
        for (int i = 0; i < MutantCount(k_ShortRun); ++i)
            play(mutator.Mutate(original, static_cast<Damage>(i % k_DamageKinds)));
    }
};

class DamagedSaves : public DamagedFiles, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedSaves, OfEachEra) {
    const fs::path& player = PlayersFolder(GetParam());
    ForEachMutant(ReadFile(player / k_Save).value(), 1000 + GetParam(),
                  [&](const Mutant& mutant) { Survive(player, k_Save, false, mutant); });
}

// Copies that parse and hold no progress: what a cheat, a sync tool or a half-done reset may leave in place of a grown
// town. Each is put in place of the save, or of a draft beside a missing save, with the save of the town as the newest
// backup, and the game must load the town, keep the copy aside and commit the town again. The long form adds copies
// of the save without the records of the account, with a random choice of the others.
TEST_P(DamagedSaves, AnEmptyCopyNeverStartsANewGameOverABackup) {
    const fs::path& player = PlayersFolder(GetParam());
    const std::string save = ReadFile(player / k_Save).value();
    const Platform::Value records = Platform::ParseJson(save);
    std::vector<std::string> empties{
        "{}", R"({"Dummy": "Dummy"})",
        Platform::WriteJson(Platform::Value::Map({{"General_Key", records.At("General_Key")}}))};
    Mutator random(5000 + GetParam());
    const std::set<std::string> account{"GameLevelManagerV2", "CurrencyManagerDBKey", "XPManager_Key"};
    while (static_cast<int>(empties.size()) < MutantCount(3)) {
        Platform::Value others = Platform::Value::Map();
        for (const auto& [key, record] : records.Entries())
            if (!account.contains(key) && random.Below(2) == 0)
                others.Set(key, record);
        empties.push_back(Platform::WriteJson(others));
    }
    for (std::size_t i = 0; i < empties.size() * 2; ++i) {
        const std::string& empty = empties[i / 2];
        const std::string place = i % 2 == 0 ? std::string(k_Save) : std::string(k_Save) + ".new";
        SCOPED_TRACE(fmt::format("{} as {}", empty.substr(0, 80), place));
        const TemporaryFolder folder;
        fs::copy(player, folder.Path(), fs::copy_options::recursive);
        fs::remove(folder.Path() / k_Save);
        Platform::WriteFileSynced(folder.Path() / (std::string(k_Save) + ".bak"), save);
        Platform::WriteFileSynced(folder.Path() / place, empty);
        const LogLines log;
        const Watchdog watchdog(k_CaseLimitSeconds, place);
        {
            Playtest::Driver game({.DataFolder = folder.Path()});
            ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load:" << Describe(log.Since(0));
            game.Away(60);
            game.Quit();
        }
        const Platform::Value committed = Platform::ParseJson(ReadFile(folder.Path() / k_Save).value());
        for (const std::string& key : account)
            EXPECT_EQ(committed.Find(key) != nullptr, records.Find(key) != nullptr) << key;
        EXPECT_EQ(EraOf(committed), EraOf(records));
        EXPECT_TRUE(IsKept(folder.Path() / place, empty)) << "the empty copy was not kept";
        const std::vector<LogLines::Line> lines = log.Since(0);
        EXPECT_TRUE(std::ranges::any_of(
            lines,
            [&](const LogLines::Line& line) { return line.Text.find(place + ".damaged-") != std::string::npos; }))
            << "no line names the copy:" << Describe(lines);
        EXPECT_FALSE(std::ranges::any_of(lines, IsError)) << Describe(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Era, DamagedSaves, ::testing::Range(1, 7));

// One part of one record of a grown town's save damaged, with the save itself as all three backups: a field removed, a
// number made impossible, a map emptied, a list given an item that cannot be used, a key spelled twice, every record
// of a kind removed. The town is started twice, and what it then commits must be what the same two starts commit on
// the sound save: nothing lost, and the damage named in the log with the file and the record.
struct PartDamage {
    std::string What;
    std::string Key; // the record that is damaged; empty for records of one kind
    Platform::Value Save;
    std::string Kind = "reported";
    std::string Taken; // the backup that the log must say is taken whole; empty when a part-by-part mend may do
};

constexpr std::string_view k_ImpossibleNumbers[] = {
    "0",         "-1",   "1e308", "1e101", "9e15", "\"NaN\"", "5e-324", "9223372036854775807", "-9223372036854775808",
    "\"seven\"", "true", "null",  "[]",    "{}"};

// Calls `visit` with every place of `value` and the part there, below `place`.
void EachPart(Platform::Value& value, const std::string& place,
              const std::function<void(const std::string&, Platform::Value&)>& visit) {
    visit(place, value);
    if (value.IsMap())
        for (auto& [name, part] : value.Entries())
            EachPart(part, place + "/" + name, visit);
    else if (value.IsList())
        for (std::size_t i = 0; i < value.Items().size(); ++i)
            EachPart(value.Items()[i], place + "/" + std::to_string(i), visit);
}

// Every damage of one part that the long form tries, in a fixed order.
std::vector<PartDamage> EveryPartDamage(const Platform::Value& save) {
    std::vector<PartDamage> damages;
    for (const auto& [key, record] : save.Entries()) {
        if (key == "Dummy" || !record.IsMap())
            continue;
        for (std::size_t field = 0; field < record.Entries().size(); ++field) {
            Platform::Value damaged = save;
            const std::string name = record.Entries()[field].first;
            damaged.Find(key)->Take(name);
            damages.push_back({fmt::format("{} without {}", key, name), key, std::move(damaged), "a field removed"});
        }
        // The places are listed on a copy, since a change would move what the walk stands on.
        std::vector<std::pair<std::string, Platform::Value::Kind>> places;
        Platform::Value copy = record;
        EachPart(copy, "", [&](const std::string& place, Platform::Value& part) {
            if (part.IsNumber() || (part.IsMap() && !part.Entries().empty() && !place.empty()) ||
                (part.IsList() && !part.Items().empty()))
                places.emplace_back(place, part.GetKind());
        });
        for (const auto& [place, kind] : places) {
            const auto damage = [&](std::string what, const std::function<void(Platform::Value&)>& change) {
                Platform::Value damaged = save;
                EachPart(*damaged.Find(key), "", [&](const std::string& at, Platform::Value& part) {
                    if (at == place)
                        change(part);
                });
                damages.push_back({fmt::format("{}{}: {}", key, place, what), key, std::move(damaged), what});
            };
            if (kind == Platform::Value::Kind::Integer || kind == Platform::Value::Kind::Real)
                for (const std::string_view number : k_ImpossibleNumbers)
                    damage(fmt::format("set to {}", number),
                           [&](Platform::Value& part) { part = Platform::ParseJson(number); });
            else if (kind == Platform::Value::Kind::Map)
                damage("emptied", [](Platform::Value& part) { part = Platform::Value::Map(); });
            else
                damage("its first item made a map",
                       [](Platform::Value& part) { part.Items()[0] = Platform::Value::Map({{"bad", true}}); });
        }
    }
    return damages;
}

// The damage that the reports of players found.
std::vector<PartDamage> ReportedPartDamages(const Platform::Value& save) {
    std::vector<PartDamage> damages;
    const auto change = [&](std::string what, std::string key, const std::function<void(Platform::Value&)>& edit,
                            std::string taken = {}) {
        Platform::Value damaged = save;
        edit(damaged);
        damages.push_back({std::move(what), std::move(key), std::move(damaged), "reported", std::move(taken)});
    };
    constexpr std::string_view k_Wallet = "CurrencyManagerDBKey";
    const auto wallet = [](Platform::Value& records) -> Platform::Value& {
        return *records.Find("CurrencyManagerDBKey")->Find("CurrencyToCountDict");
    };
    change("the wallet emptied", std::string(k_Wallet),
           [&](Platform::Value& records) { wallet(records) = Platform::Value::Map(); });
    change("the wallet holding only unknown keys", std::string(k_Wallet),
           [&](Platform::Value& records) { wallet(records) = Platform::Value::Map({{"Ruby", 5}, {"99", 7}}); });
    change(
        "every number of the save set to 0", "",
        [](Platform::Value& records) {
            for (auto& [key, record] : records.Entries())
                EachPart(record, "", [](const std::string&, Platform::Value& part) {
                    if (part.IsNumber())
                        part = 0;
                });
        },
        std::string(k_Save) + ".bak");
    change(
        "the purchases emptied", "IAPManager_DB_Key",
        [](Platform::Value& records) {
            records.Find("IAPManager_DB_Key")->Set("PurchasedProducts", Platform::Value::List());
        },
        std::string(k_Save) + ".bak");
    change("\"01\" beside \"1\" in the wallet", std::string(k_Wallet),
           [&](Platform::Value& records) { wallet(records).Set("01", 9e9); });
    change("\"Jewel\" beside \"1\" in the wallet", std::string(k_Wallet),
           [&](Platform::Value& records) { wallet(records).Set("Jewel", 777); });
    change("coins -1", std::string(k_Wallet), [&](Platform::Value& records) { wallet(records).Set("0", -1); });
    if (const Platform::Value* upgrades = save.Find("IBUpgradeConfig_Key"))
        if (!upgrades->At("UpgradeConfigDict").Entries().empty())
            for (const double huge : {9e15, 9.2e18})
                change(fmt::format("an upgrade value {}", huge), "IBUpgradeConfig_Key", [&](Platform::Value& records) {
                    records.Find("IBUpgradeConfig_Key")->Find("UpgradeConfigDict")->Entries().front().second = huge;
                });
    change("the era record without its field", "GameLevelManagerV2", [](Platform::Value& records) {
        records.Set("GameLevelManagerV2", Platform::Value::Map({{"Unrelated", 1}}));
    });
    change("the time played removed", "General_Key",
           [](Platform::Value& records) { records.Find("General_Key")->Take("TotalPlayTimeSeconds"); });
    for (const double huge : {1e308, 1e101, 9e15})
        change(fmt::format("the time played {}", huge), "General_Key",
               [&](Platform::Value& records) { records.Find("General_Key")->Set("TotalPlayTimeSeconds", huge); });
    // The first part, in the first record whose key starts with `prefix`, whose place ends with `end` and that `pick`
    // takes, made `value`, or removed for none.
    const auto setFirst = [&](std::string what, std::string_view prefix, std::string_view end,
                              const std::function<bool(const Platform::Value&)>& pick,
                              std::optional<Platform::Value> value) {
        Platform::Value damaged = save;
        for (auto& [key, record] : damaged.Entries()) {
            if (!key.starts_with(prefix))
                continue;
            std::string found;
            EachPart(record, "", [&](const std::string& place, Platform::Value& part) {
                if (found.empty() && place.ends_with(end) && pick(part))
                    found = place;
            });
            if (found.empty())
                continue;
            const std::string name = key;
            const std::size_t cut = found.rfind('/');
            EachPart(record, "", [&](const std::string& place, Platform::Value& part) {
                if (place == found.substr(0, cut) && !value)
                    part.Take(found.substr(cut + 1));
                else if (place == found && value)
                    part = *value;
            });
            damages.push_back({std::move(what), name, std::move(damaged)});
            return;
        }
    };
    const auto isAbove = [](double least) {
        return [least](const Platform::Value& part) { return part.IsNumber() && part.AsReal() > least; };
    };
    const auto any = [](const Platform::Value&) { return true; };
    // Numbers that only grow, and states that only move on, set back.
    setFirst("the time played set to 0", "General_Key", "TotalPlayTimeSeconds", isAbove(0), 0);
    setFirst("the experience set to 0", std::string(k_Wallet), "CurrencyToCountDict/4", isAbove(0), 0);
    setFirst("a card's level set to 0", "GachaManager_Key", "/CurrentLevel", isAbove(1), 0);
    setFirst("a card not found yet made found", "GachaManager_Key", "/CardState", isAbove(0), 0);
    setFirst("a zone's level set to 0", "ZoneUpgradeHandler_", "/CurrentLevel", isAbove(0), 0);
    setFirst("a platform's state set to none", "StationManager_", "ComponentIdsToStatesDict/", isAbove(0), 0);
    setFirst("a line's state set to none", "RailwaylineStation_", "ComponentIdsToStatesDict/", isAbove(0), 0);
    setFirst("a completed tutorial made a second None", "Tutorials_Key", "CompletedTutorials/4", any, 0);
    setFirst("the vault's treatment changed", "ABTestManager_DBKey", "ABTestData/vault", isAbove(0), 0);
    setFirst("the vault's treatment out of its set", "ABTestManager_DBKey", "ABTestData/vault", any, 7);
    setFirst("the interstitials' pacing huge", "ABTestManager_DBKey", "ABTestData/interstitial_cooldown", any, 9.2e18);
    setFirst("the gems 9.2e18", std::string(k_Wallet), "CurrencyToCountDict/1", any, 9.2e18);
    setFirst("the experience 9e15", std::string(k_Wallet), "CurrencyToCountDict/4", any, 9e15);
    setFirst("the purchases' value 9.2e18", "IAPManager_DB_Key", "TotalPurchaseValue", any, 9.2e18);
    setFirst("a field's timer without its time", "TownFieldStation_Key", "ActionStartTime", any, std::nullopt);
    change("every zone, line and platform record removed", "", [](Platform::Value& records) {
        std::erase_if(records.Entries(), [](const Platform::Value::Entry& entry) {
            return entry.first.starts_with("ZoneUpgradeHandler_") || entry.first.starts_with("RailwaylineStation_") ||
                   entry.first.starts_with("StationManager_");
        });
    });
    return damages;
}

// What two starts, each with a short absence, commit on the folder.
Platform::Value CommittedAfterTwoStarts(const fs::path& folder) {
    {
        Playtest::Driver game({.DataFolder = folder});
        if (!game.WaitUntil(IsInTown, 20))
            throw std::runtime_error("the town did not load");
        game.Away(60);
        game.Restart();
        if (!game.WaitUntil(IsInTown, 20))
            throw std::runtime_error("the town did not load again");
        game.Wait(1);
        game.Quit();
    }
    return Platform::ParseJson(ReadFile(folder / k_Save).value());
}

// The records in which `committed` differs from `expected`.
std::vector<std::string> LostRecords(const Platform::Value& expected, const Platform::Value& committed) {
    std::vector<std::string> lost;
    for (const auto& [key, record] : expected.Entries())
        if (const Platform::Value* kept = committed.Find(key); !kept || !(*kept == record))
            lost.push_back(key);
    return lost;
}

class DamagedParts : public ::testing::TestWithParam<int> {};

// The short form tries what players reported; ORVALIA_MUTANTS=N tries N of every damage of one part, spread evenly
// over them, and ORVALIA_MUTANTS=all every one. Both print how many lost anything and how many were named.
TEST_P(DamagedParts, AreNamedAndMendedFromTheNewestSoundCopy) {
    const fs::path& player = PlayersFolder(GetParam());
    // Some gems, so that a second spelling of their key has one to stand beside.
    Platform::Value grown = Platform::ParseJson(ReadFile(player / k_Save).value());
    Platform::Value& wallet = *grown.Find("CurrencyManagerDBKey")->Find("CurrencyToCountDict");
    if (!wallet.Find("1"))
        wallet.Set("1", 40);
    // And a purchase paid, so that a list of purchases emptied has one to lose.
    if (!grown.Find("IAPManager_DB_Key"))
        grown.Set("IAPManager_DB_Key", Platform::Value::Map({{"PurchasedProducts", Platform::Value::List()},
                                                             {"TransactionIDs", Platform::Value::List()},
                                                             {"TotalPurchaseCount", 0},
                                                             {"TotalPurchaseValue", 0},
                                                             {"LastSkipItRefillDate", ""}}));
    Platform::Value& purchases = *grown.Find("IAPManager_DB_Key");
    if (purchases.At("PurchasedProducts").Items().empty()) {
        purchases.Set("PurchasedProducts", Platform::Value::List({9}));
        purchases.Set("TransactionIDs", Platform::Value::List({"a-paid-purchase"}));
        purchases.Set("TotalPurchaseCount", 1);
    }
    const Platform::Value records = grown;
    const std::string save = Platform::WriteJson(records, Platform::JsonStyle::Indented);
    const auto prepare = [&](const TemporaryFolder& folder, const Platform::Value& damaged) {
        fs::copy(player, folder.Path(), fs::copy_options::recursive);
        for (const std::string_view backup : {".bak", ".bak2", ".bak3"})
            Platform::WriteFileSynced(folder.Path() / (std::string(k_Save) + std::string(backup)), save);
        Platform::WriteFileSynced(folder.Path() / k_Save, Platform::WriteJson(damaged, Platform::JsonStyle::Indented));
    };
    Platform::Value expected;
    {
        const TemporaryFolder folder;
        prepare(folder, records);
        expected = CommittedAfterTwoStarts(folder.Path());
    }
    std::vector<PartDamage> damages = ReportedPartDamages(records);
    if (const char* count = std::getenv("ORVALIA_MUTANTS")) {
        std::vector<PartDamage> every = EveryPartDamage(records);
        const std::size_t wanted = std::string_view(count) == "all" ? every.size() : std::stoul(count);
        damages.clear();
        for (std::size_t i = 0; i < std::min(wanted, every.size()); ++i)
            damages.push_back(std::move(every[i * every.size() / std::min(wanted, every.size())]));
    }
    struct Tally {
        int Tried = 0, Lost = 0, Named = 0;
    };
    std::map<std::string, Tally> byKind;
    int lostAny = 0, named = 0;
    for (const PartDamage& damage : damages) {
        SCOPED_TRACE(damage.What);
        const TemporaryFolder folder;
        prepare(folder, damage.Save);
        const LogLines log;
        const ToleratedErrors tolerated;
        const Watchdog watchdog(k_CaseLimitSeconds, damage.What);
        const Platform::Value committed = CommittedAfterTwoStarts(folder.Path());
        const std::vector<std::string> lost = LostRecords(expected, committed);
        const std::vector<LogLines::Line> lines = log.Since(0);
        const bool isNamed = std::ranges::any_of(lines, [&](const LogLines::Line& line) {
            return line.Text.find(k_Save) != std::string::npos &&
                   (damage.Key.empty() || line.Text.find(fmt::format("\"{}\"", damage.Key)) != std::string::npos);
        });
        const bool isChanged = !(damage.Save == records);
        lostAny += lost.empty() ? 0 : 1;
        named += isNamed ? 1 : 0;
        Tally& tally = byKind[damage.Kind];
        ++tally.Tried;
        tally.Lost += lost.empty() ? 0 : 1;
        tally.Named += isNamed ? 1 : 0;
        EXPECT_EQ(lost, std::vector<std::string>()) << "records lost";
        if (!damage.Taken.empty())
            EXPECT_TRUE(std::ranges::any_of(lines,
                                            [&](const LogLines::Line& line) {
                                                return line.Text.find(damage.Taken + " is taken whole") !=
                                                       std::string::npos;
                                            }))
                << "the backup not taken whole:" << Describe(lines);
        if (isChanged)
            EXPECT_TRUE(isNamed) << "not named:" << Describe(lines);
    }
    for (const auto& [kind, tally] : byKind)
        fmt::print("era {}, {}: {} tried, {} lost something, {} were named\n", GetParam(), kind, tally.Tried,
                   tally.Lost, tally.Named);
    fmt::print("era {}: {} damaged parts tried, {} lost something, {} were named\n", GetParam(), damages.size(),
               lostAny, named);
}

INSTANTIATE_TEST_SUITE_P(Era, DamagedParts, ::testing::Values(2, 6));

// Things in the place of a file of the game that are no regular file: a link to an endless device, a FIFO that no one
// writes, a folder, a socket, and a file too large to be a save. The game must start at once on each, in place of each
// file that it reads or appends to, keep the progress and name the file in any error. The short run puts each kind in
// place of some file and each file in place of some kind, in a town of the second era; ORVALIA_MUTANTS=N tries N
// cases: all 42 pairs in the town of one era after the other.
TEST_F(DamagedFiles, NoFileIsReadThatIsNotARegularFileOfASaneSize) {
    constexpr int k_Eras[] = {2, 3, 4, 5, 6, 1};
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> kinds{
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a link to /dev/urandom", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a socket",
         [](const fs::path& file) {
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             ASSERT_LT(file.string().size(), sizeof(address.sun_path));
             file.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
             ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             ::close(socket);
         }},
        {"a sparse file of 65 MB",
         [](const fs::path& file) {
             Platform::WriteFileSynced(file, "{}");
             fs::resize_file(file, Platform::k_MostFileBytes + (1 << 20));
         }},
    };
    for (int i = 0; i < MutantCount(7); ++i) {
        const int pair = i % 42;
        const fs::path& player = PlayersFolder(k_Eras[i / 42 % std::size(k_Eras)]);
        const std::vector<fs::path> files{k_Save,          k_Preferences,         "accounts.json",
                                          "store.json",    CloudDocument(player), "orvalia.log",
                                          "services.jsonl"};
        const int era = EraOf(Platform::ParseJson(ReadFile(player / k_Save).value()));
        const fs::path& file = files[pair % files.size()];
        const auto& [kind, make] = kinds[(pair % files.size() + pair / files.size()) % kinds.size()];
        SCOPED_TRACE(fmt::format("{} in place of {} in era {}", kind, file.string(), era));
        const TemporaryFolder folder;
        fs::copy(player, folder.Path(), fs::copy_options::recursive);
        fs::remove(folder.Path() / file);
        make(folder.Path() / file);
        const LogLines log;
        const ToleratedErrors tolerated;
        const Watchdog watchdog(k_CaseLimitSeconds, kind + " in place of " + file.string());
        {
            Playtest::Driver game({.DataFolder = folder.Path()});
            ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load:" << Describe(log.Since(0));
            game.Away(60);
            game.Restart();
            ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load again:" << Describe(log.Since(0));
            game.Quit();
        }
        EXPECT_EQ(EraOf(Platform::ParseJson(ReadFile(folder.Path() / k_Save).value())), era);
        const std::vector<LogLines::Line> lines = log.Since(0);
        for (const LogLines::Line& line : lines)
            if (IsError(line))
                EXPECT_NE(line.Text.find(file.filename().string()), std::string::npos) << line.Text;
    }
}

TEST_F(DamagedFiles, Preferences) {
    const fs::path& player = PlayersFolder(2);
    ForEachMutant(ReadFile(player / k_Preferences).value(), 2000,
                  [&](const Mutant& mutant) { Survive(player, k_Preferences, false, mutant); });
}

TEST_F(DamagedFiles, CloudDocument) {
    const fs::path& player = PlayersFolder(3);
    const fs::path document = CloudDocument(player);
    ForEachMutant(ReadFile(player / document).value(), 3000,
                  [&](const Mutant& mutant) { Survive(player, document, false, mutant); });
}

TEST_F(DamagedFiles, CardEconomy) {
    const fs::path& player = PlayersFolder(1);
    ForEachMutant(ReadFile(Platform::FindContentFolder() / k_CardEconomy).value(), 4000,
                  [&](const Mutant& mutant) { Survive(player, k_CardEconomy, true, mutant); });
}

} // namespace
} // namespace Testing
