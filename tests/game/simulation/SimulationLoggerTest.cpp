/*
 * Checks the exact text that SimulationLogger writes and how it opens, reopens and fails to open
 * its file. The logger is used through static calls, so its open file is state that all the tests
 * here share, and the fixture closes it after each one. The tests go through Initialize, some Log
 * calls and Close, then read the file back from disk and compare it whole. The last test blocks
 * the folder and watches the platform log instead.
 */
#include "game/simulation/SimulationLogger.h"

#include "platform/Log.h"
#include "support/TestWorld.h"

#include <fstream>
#include <sstream>

namespace Tovak {
namespace {

namespace fs = std::filesystem;

// Opens in binary so that line endings are compared as they were written. A file that cannot be
// opened gives an empty string, so a missing log shows up as a failed comparison.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SimulationLoggerTest : public Testing::TestWorld {
protected:
    // Closes the log even when a test stops early or, like the truncation test, ends with it open.
    // This runs before the base class is torn down and keeps the next test from starting with an
    // open log.
    ~SimulationLoggerTest() override { SimulationLogger::Close(); }
};

TEST_F(SimulationLoggerTest, WritesOneLineForEachEventWhileOpen) {
    // Logged before Initialize, as "Late" is logged after Close. Neither may crash, and neither
    // appears in the text expected below.
    SimulationLogger::LogZoneUnlock("Early", 0);
    SimulationLogger::Initialize(DataFolder.Path());
    SimulationLogger::LogUpgrade("Station", 3, 150, 12.5, 90);
    SimulationLogger::LogSecondary("SERVICE_1_CUSTOMER", 21, 61);
    SimulationLogger::LogZoneUnlock("Farm", 125);
    SimulationLogger::LogMilestone("Farm", 2, 600);
    SimulationLogger::CustomerServed("Service_Goods_1", 7, 1234.5, 30);
    SimulationLogger::LogMission("M_3", 2, 3600);
    SimulationLogger::JustLog("Automator_Zone1 ready", 1);
    SimulationLogger::LogGachaDiscover("Automator_Zone1", -1);
    SimulationLogger::LogGachaFragments("Automator_Zone1", 12, 4, 120);
    SimulationLogger::LogGachaUpgrade("Automator_Zone1", 2, 10, 250.4f, 1.5f, 180);
    SimulationLogger::LogGachaAutomation("Automator_Zone1", 240);
    SimulationLogger::Close();
    SimulationLogger::LogZoneUnlock("Late", 0);

    // Minute is the tick divided by 60 to two decimals, so tick 61 gives 1.02, while the discovery
    // at tick -1 has no Minute at all. Income of 1234.5 is shortened to 1.23K and 250.4 gems are
    // shown as 250. The comparison is to the letter, so a change of wording in the logger has to
    // be made here too.
    EXPECT_EQ(Read(DataFolder.Path() / SimulationLogger::k_FileName),
              "[Upgrade] Zone: Station, Level: 3, Cost: 150, Income: 12.5, Tick: 90, Minute: 1.50\n"
              "[Secondary] Upgrade: SERVICE_1_CUSTOMER, Value: 21, Tick: 61, Minute: 1.02\n"
              "[Zone Unlock] Zone: Farm, Tick: 125, Minute: 2.08\n"
              "[Milestone] Zone: Farm, Milestone Rached: 2, Tick: 600, Minute: 10.00\n"
              "[Customer Served] Zone: Service_Goods_1, Customers Served: 7, Income Generated So Far: 1.23K, Tick: 30, "
              "Minute: 0.50\n"
              "[Mission] Completed: M_3, Actial Mission Inde: 2, Tick: 3600, Minute: 60.00\n"
              "[JustLog] Automator_Zone1 ready, Tick: 1, Minute: 0.02\n"
              "[Gacha Discover] Card: Automator_Zone1, Tick: -1\n"
              "[Gacha Fragments] Card: Automator_Zone1, Total: 12, Added: +4, Tick: 120, Minute: 2.00\n"
              "[Gacha Upgrade] Card: Automator_Zone1, Level: 2, Fragments Used: 10, Gems Spent: 250, Stat Value: 1.50, "
              "Tick: 180, Minute: 3.00\n"
              "[Gacha Automation] Card: Automator_Zone1 AUTOMATED, Tick: 240, Minute: 4.00\n");
}

TEST_F(SimulationLoggerTest, ASecondRunTruncatesTheConfiguredLog) {
    const fs::path folder = DataFolder.Path() / "logs" / "economy";
    // The setting has to be in place before Initialize is called without a folder, since that call
    // takes the folder from it.
    AddFile("config/simulation.yaml", fmt::format("SimulationLogFolder: \"{}\"", folder.string()));
    SimulationLogger::Initialize();
    const fs::path log = folder / SimulationLogger::k_FileName;
    EXPECT_EQ(SimulationLogger::LogPath(), log) << "the setting's folder is made";
    SimulationLogger::JustLog("first run", 0);
    EXPECT_EQ(Read(log), "[JustLog] first run, Tick: 0, Minute: 0.00\n") << "each line is in the file at once";
    SimulationLogger::Close();

    SimulationLogger::Initialize();
    SimulationLogger::JustLog("second run", 0);
    // The first run's line is gone, so opening the log again starts it afresh and does not append.
    EXPECT_EQ(Read(log), "[JustLog] second run, Tick: 0, Minute: 0.00\n");
}

TEST_F(SimulationLoggerTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
    // A plain file takes the name that the log's parent folder needs, so "logs" cannot be created
    // beneath it.
    const fs::path blocked = DataFolder.Path() / "taken";
    std::ofstream(blocked) << "a file where the folder should be";
    std::vector<std::string> warnings;
    // Declared after the vector it fills, so it is destroyed first and cannot write to a vector
    // that is gone.
    const Platform::Log::Listener listener([&](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Warning)
            warnings.emplace_back(line);
    });

    SimulationLogger::Initialize(blocked / "logs");
    EXPECT_FALSE(SimulationLogger::IsOpen());
    for (int tick = 0; tick < 3; ++tick)
        SimulationLogger::LogZoneUnlock("Farm", tick);
    // Three events after the failed Initialize leave the count at one, so a long run does not
    // flood the log with warnings.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("without a log"));
    EXPECT_EQ(Read(blocked), "a file where the folder should be");
}

} // namespace
} // namespace Tovak
