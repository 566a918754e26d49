// The game on a machine that works against it: a data folder that takes no writes or is full, a second copy of the
// game on the same folder, and a wall clock that jumps years either way.

#include "game/progression/RewardsTest.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "support/GameTest.h"

#include <cmath>
#include <regex>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr double k_Year = 365.25 * 24 * 3600;

// Every file of the folder but the lock and the log, by name.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && name != "lock" && !name.starts_with("orvalia.log"))
            files[name] = Platform::ReadFile(entry.path()).value();
    }
    return files;
}

double SavedCoins(const fs::path& folder) {
    const Platform::Value save = Platform::ParseJson(Platform::ReadFile(folder / DBManager::DB_FILE_NAME).value());
    const std::string coin = std::to_string(static_cast<int>(Bindings::Currency::Coin)); // stored by value
    return save.At("CurrencyManagerDBKey").At("CurrencyToCountDict").At(coin).AsReal();
}

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

// The texts that show a negative amount, or a time longer than any timer of the game runs: the starter bundle's
// 24 hours, the fast lane's 36 and the offline cap of a few.
std::vector<std::string> ImplausibleTexts() {
    static const std::regex negative(R"((^|[^\w])-\d)");
    static const std::regex hours(R"((\d+)(?:h|:\d\d:\d\d))");
    static const std::regex days(R"((\d+)\s?d\b)");
    std::vector<std::string> found;
    for (const std::string& text : Playtest::VisibleTexts()) {
        std::smatch match;
        const bool isTooLong = (std::regex_search(text, match, hours) && std::stoll(match[1]) > 48) ||
                               (std::regex_search(text, match, days) && std::stoll(match[1]) > 2);
        if (isTooLong || std::regex_search(text, negative))
            found.push_back(text);
    }
    return found;
}

class HostileMachine : public RewardsTest {
protected:
    // Its profit boost shows a timer.
    HostileMachine() : RewardsTest(2) { Grow(); }

    const fs::path& Folder() { return Game().DataPath(); }

    // Loses the focus, so that the game commits.
    void Commit() { Game().Away(1); }

    // The offline reward, in upgrades.
    double Claim() {
        return CoinsFrom([this] { Game().Tap("OfflineClaim"); }) / UpgradeCost();
    }
};

TEST(HostileFolder, ThatTakesNoWritesIsRefusedAtTheStartAndKeepsItsFiles) {
    const TemporaryFolder folder;
    const Playtest::Options options{.DataFolder = folder.Path()};
    double coins = 0;
    {
        Playtest::Driver game(options);
        ASSERT_TRUE(game.WaitUntil(IsInTown, 20));
        Playtest::GrowTown();
        game.Wait(10);
        coins = Coins();
    }
    const std::map<std::string, std::string> before = FilesOf(folder.Path());
    for (const int error : {EROFS, EACCES}) {
        const Platform::WriteFault fault(folder.Path(), error);
        EXPECT_THAT([&] { Playtest::Driver refused(options); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("nothing can be saved in it")));
    }
    EXPECT_EQ(FilesOf(folder.Path()), before);
    Playtest::Driver game(options);
    ASSERT_TRUE(game.WaitUntil(IsInTown, 20));
    EXPECT_GE(Coins(), coins);
}

// While the folder refuses, the commits fail with an error and the last good save stays whole; once it takes writes
// again, the next commit has everything that was played meanwhile.
TEST_F(HostileMachine, AFolderThatFillsUpOrTurnsReadOnlyWhilePlayingLosesNothingOnceItRecovers) {
    for (const auto& [error, message] : {std::pair(ENOSPC, "No space left"), std::pair(EROFS, "Read-only")}) {
        SCOPED_TRACE(message);
        Commit();
        const double saved = SavedCoins(Folder());
        {
            const Platform::WriteFault fault(Folder(), error);
            const ExpectedError expected(message);
            Game().Wait(2);
            TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 1000);
            Commit();
            EXPECT_EQ(SavedCoins(Folder()), saved);
        }
        const double earned = Coins();
        EXPECT_GT(earned, saved);
        Game().Restart();
        EnterTown();
        EXPECT_GE(Coins(), earned);
    }
}

TEST_F(HostileMachine, ASecondCopyOnTheSameFolderIsRefusedAndTheFirstPlaysOn) {
    Playtest::Options options = Options;
    options.DataFolder = Folder();
    EXPECT_THAT([&] { Playtest::Driver second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game is running on it")));
    Game().Wait(10);
    const double coins = Coins();
    Game().Restart();
    EnterTown();
    EXPECT_GE(Coins(), coins);
}

// Forward, the absence pays no more than its cap; back, it pays nothing; and no timer shows a negative or an endless
// time, neither when the clock moves while the game is in the background nor between two runs.
TEST_F(HostileMachine, AClockMovedYearsEitherWayNeitherExplodesNorGoesNegative) {
    Play("tap \"ProfitBoostItem/Button\"\nwait 1\ntap \"BoostVideo\"\nwait 7\ntap \"Close\"\nwait 1");
    ASSERT_TRUE(IsTextVisible("04:5"));
    const struct {
        double Years;
        bool IsBetweenRuns;
    } moves[] = {{10, false}, {-20, false}, {10, true}, {-20, true}, {30, true}};
    for (const auto& [years, isBetweenRuns] : moves) {
        SCOPED_TRACE(fmt::format("{} years {}", years, isBetweenRuns ? "between runs" : "while playing"));
        const double coins = Coins();
        if (isBetweenRuns) {
            Game().Quit();
            Game().Clock().Advance(years * k_Year);
            Game().Kill();
            EnterTown();
        } else {
            Game().Away(years * k_Year);
        }
        Game().Wait(2);
        EXPECT_THAT(ImplausibleTexts(), testing::IsEmpty());
        EXPECT_EQ(IsTextVisible("Welcome back!"), years > 0);
        if (years > 0) {
            EXPECT_TRUE(IsTextVisible("2h/2h"));
            EXPECT_NEAR(Claim(), 3, 0.001);
        }
        EXPECT_TRUE(std::isfinite(Coins()));
        EXPECT_GE(Coins(), coins);
        Game().Wait(20);
        EXPECT_THAT(ImplausibleTexts(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Testing
