/*
 * Keeps one log stream for the whole program and turns each simulated event into one line of text.
 * Initialize closes whatever was open, tries the folder, and installs a new stream only once it is
 * known to be writable. The Log functions, CustomerServed and JustLog format their line and hand
 * it to WriteLine, which is the only place that writes. They format even while no log is open, so
 * the call still costs time then.
 */
#include "game/simulation/SimulationLogger.h"

#include "engine/content/Content.h"
#include "engine/data/Format.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "platform/Log.h"

#include <fstream>
#include <memory>

namespace Tovak {
namespace {

namespace fs = std::filesystem;

// Null exactly while no log is open; IsOpen and WriteLine rely on that alone.
std::unique_ptr<std::ofstream> s_Writer;
// Set before the file is tried and kept after Close, so a path here does not mean that a log
// exists.
fs::path s_LogPath;

void WriteLine(const std::string& line) {
    if (!s_Writer)
        return;
    *s_Writer << line << '\n' << std::flush;
}

// One tick is one second, so tick 90 is minute 1.5.
double Minutes(double tick) {
    return tick / 60;
}

// The gacha lines leave the minute out for a negative tick.
std::string GachaMinute(double tick) {
    // Tick 0 still gets its minute. The text brings its own leading comma, so the gacha patterns
    // put this placeholder straight after the tick with nothing between.
    return tick >= 0 ? Engine::Format(", Minute: {0:F2}", Minutes(tick)) : std::string();
}

} // namespace

// A setting that is absent or is not text falls back to the default folder.
void SimulationLogger::Initialize() {
    const auto* setting = Engine::Content::Get().Find("config/simulation/SimulationLogFolder");
    Initialize(setting && setting->IsText() ? fs::path(setting->AsText()) : fs::path(k_DefaultFolder));
}

void SimulationLogger::Initialize(const fs::path& folder) {
    // Closing first means that a failure below leaves no log open, instead of sending the new
    // run's lines to the earlier file.
    Close();
    s_LogPath = folder / k_FileName;
    std::error_code fault;
    // A folder that already exists is no error here, so the error code is tested and not the
    // returned bool.
    fs::create_directories(folder, fault);
    // Binary mode keeps each line end a single newline character on every platform. The stream
    // stays local until it has been checked, so s_Writer never holds one that failed to open.
    auto writer = std::make_unique<std::ofstream>(s_LogPath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (fault || !*writer) {
        // The error text is added only when making the folder failed; a file that would not open
        // is reported by its path alone.
        Platform::Log::Warning("[SimulationLogger] Cannot write {}{}; the run goes on without a log",
                               s_LogPath.string(), fault ? ": " + fault.message() : std::string());
        return;
    }
    s_Writer = std::move(writer);
    Platform::Log::Info("[SimulationLogger] Logging to: {}", s_LogPath.string());
}

void SimulationLogger::Close() {
    if (s_Writer)
        s_Writer->close();
    // Resetting makes a second Close harmless and turns later log calls into no-ops.
    s_Writer.reset();
}

bool SimulationLogger::IsOpen() {
    return s_Writer != nullptr;
}

const fs::path& SimulationLogger::LogPath() {
    return s_LogPath;
}

void SimulationLogger::LogUpgrade(std::string_view zone, int level, double cost, double income, double tick) {
    WriteLine(Engine::Format("[Upgrade] Zone: {0}, Level: {1}, Cost: {2}, Income: {3}, Tick: {4}, Minute: {5:F2}", zone,
                             level, cost, income, tick, Minutes(tick)));
}

void SimulationLogger::LogSecondary(std::string_view upgrade, float value, double tick) {
    WriteLine(Engine::Format("[Secondary] Upgrade: {0}, Value: {1}, Tick: {2}, Minute: {3:F2}", upgrade, value, tick,
                             Minutes(tick)));
}

void SimulationLogger::LogZoneUnlock(std::string_view zone, double tick) {
    WriteLine(Engine::Format("[Zone Unlock] Zone: {0}, Tick: {1}, Minute: {2:F2}", zone, tick, Minutes(tick)));
}

void SimulationLogger::LogMilestone(std::string_view zone, int milestone, double tick) {
    WriteLine(Engine::Format("[Milestone] Zone: {0}, Milestone Rached: {1}, Tick: {2}, Minute: {3:F2}", zone, milestone,
                             tick, Minutes(tick)));
}

// Both figures are meant as running totals, and the income is shortened by FormatNumber, while
// LogUpgrade writes its amounts in full.
void SimulationLogger::CustomerServed(std::string_view zone, int customersServed, double incomeGenerated, double tick) {
    WriteLine(Engine::Format("[Customer Served] Zone: {0}, Customers Served: {1}, Income Generated So Far: {2}, Tick: "
                             "{3}, Minute: {4:F2}",
                             zone, customersServed, LargeNumberCalculator::FormatNumber(incomeGenerated, "{0:0.00}{1}"),
                             tick, Minutes(tick)));
}

void SimulationLogger::LogMission(std::string_view mission, int missionIndex, double tick) {
    WriteLine(Engine::Format("[Mission] Completed: {0}, Actial Mission Inde: {1}, Tick: {2}, Minute: {3:F2}", mission,
                             missionIndex, tick, Minutes(tick)));
}

void SimulationLogger::JustLog(std::string_view message, double tick) {
    WriteLine(Engine::Format("[JustLog] {0}, Tick: {1}, Minute: {2:F2}", message, tick, Minutes(tick)));
}

void SimulationLogger::LogGachaDiscover(std::string_view card, double tick) {
    WriteLine(Engine::Format("[Gacha Discover] Card: {0}, Tick: {1}{2}", card, tick, GachaMinute(tick)));
}

void SimulationLogger::LogGachaFragments(std::string_view card, int totalFragments, int fragmentsAdded, double tick) {
    WriteLine(Engine::Format("[Gacha Fragments] Card: {0}, Total: {1}, Added: +{2}, Tick: {3}{4}", card, totalFragments,
                             fragmentsAdded, tick, GachaMinute(tick)));
}

void SimulationLogger::LogGachaUpgrade(std::string_view card, int newLevel, int fragmentsUsed, float gemsSpent,
                                       float statValue, double tick) {
    WriteLine(Engine::Format("[Gacha Upgrade] Card: {0}, Level: {1}, Fragments Used: {2}, Gems Spent: {3:F0}, Stat "
                             "Value: {4:F2}, Tick: {5}{6}",
                             card, newLevel, fragmentsUsed, gemsSpent, statValue, tick, GachaMinute(tick)));
}

void SimulationLogger::LogGachaAutomation(std::string_view card, double tick) {
    WriteLine(Engine::Format("[Gacha Automation] Card: {0} AUTOMATED, Tick: {1}{2}", card, tick, GachaMinute(tick)));
}

} // namespace Tovak
