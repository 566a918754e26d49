#pragma once

#include <filesystem>
#include <string_view>

namespace Tovak {

// The text log of one run of the balancing simulators: one line for each event of interest, flushed as it is written,
// so that a run that stops abruptly keeps every line so far. The file "simulation_log_kelvo.txt" lies in the folder of
// the setting SimulationLogFolder (content/config/simulation.yaml), which may be relative to the working folder. It is
// never in the data folder, which a developer scene throws away and a player's run must find as it left it. Opening
// truncates the log of an earlier run. When the folder cannot be made or the file written, that is said once and the
// run goes on without a log. Every writer takes the simulated tick (one tick is one second) and drops its line while
// no log is open. Main thread only.
class SimulationLogger {
public:
    static constexpr std::string_view k_FileName = "simulation_log_kelvo.txt";
    static constexpr std::string_view k_DefaultFolder = "simulation-logs";

    // Opens the log in the configured folder, or in `folder`.
    static void Initialize();
    static void Initialize(const std::filesystem::path& folder);
    static void Close();

    static bool IsOpen();
    static const std::filesystem::path& LogPath();

    static void LogUpgrade(std::string_view zone, int level, double cost, double income, double tick);
    static void LogSecondary(std::string_view upgrade, float value, double tick);
    static void LogZoneUnlock(std::string_view zone, double tick);
    static void LogMilestone(std::string_view zone, int milestone, double tick);
    static void CustomerServed(std::string_view zone, int customersServed, double incomeGenerated, double tick);
    static void LogMission(std::string_view mission, int missionIndex, double tick);
    static void JustLog(std::string_view message, double tick);

    // The gacha lines leave the minute out for a negative tick.
    static void LogGachaDiscover(std::string_view card, double tick);
    static void LogGachaFragments(std::string_view card, int totalFragments, int fragmentsAdded, double tick);
    static void LogGachaUpgrade(std::string_view card, int newLevel, int fragmentsUsed, float gemsSpent,
                                float statValue, double tick);
    static void LogGachaAutomation(std::string_view card, double tick);
};

} // namespace Tovak
