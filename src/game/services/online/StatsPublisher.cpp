/*
 * Reports fixed steps of the player's progress straight to the gameplay analytics, without going
 * through Stats. One-off steps share the levels "general" and "game", while upgrades and served
 * customers are filed under a numbered game level. No score is attached, and nothing remembers
 * what was sent, so each call reports again and the caller decides when a step counts.
 */
#include "game/services/online/StatsPublisher.h"

#include "engine/data/Format.h"
#include "game/services/online/Reporting.h"
#include "platform/services/Analytics.h"

namespace Tovak::StatsPublisher {

namespace {

constexpr std::string_view STR_GENERAL = "general";
constexpr std::string_view STR_GAME = "game";
constexpr std::string_view SECONDARY_UPGRADE_STRING = "secondaryUpgrade";
constexpr std::string_view STATION_UPGRADE_STRING = "stationUpgrade";
constexpr std::string_view CUSTOMER_SERVED_STRING = "customer";
// These prefixes become part of the reported names, so changing one separates new events from
// those already collected.
constexpr std::string_view STR_LEVEL_PREFIX = "level_";
constexpr std::string_view STR_STATION_PREFIX = "st_";
constexpr std::string_view STR_SECONDARY_PREFIX = "se_";
constexpr std::string_view STR_CUSTOMER_PREFIX = "cu_";

void PublishGeneral(std::string_view step) {
    Reporting::Services().Gameplay.LogProgressionComplete(STR_GENERAL, STR_GAME, step, std::nullopt);
}

// Pads the number with zeros to three digits, so that names sort in numeric order: "level_" with 7
// gives "level_007".
std::string Numbered(std::string_view prefix, int number) {
    return Format("{0}{1:D3}", prefix, number);
}

void PublishInEra(int era, std::string_view kind, std::string_view step) {
    // The level's name is built inside the lambda, so an error in formatting it is swallowed along
    // with one from the service. The lambda runs before this function returns, so the captured
    // views stay valid.
    Reporting::AttemptQuietly([&] {
        Reporting::Services().Gameplay.LogProgressionComplete(Numbered(STR_LEVEL_PREFIX, era), kind, step,
                                                              std::nullopt);
    });
}

} // namespace

void GameStart() {
    PublishGeneral("game_start");
}

void OnboardingForBuildZone() {
    PublishGeneral("first_onboarding");
}

void FirstStationAvailableForUnlock() {
    PublishGeneral("first_station_available");
}

void FirstStationUnlocked() {
    // The step that is sent says zone, so that is the name to look for in the reports.
    PublishGeneral("first_zone_unlocked");
}

void SecondLevelStarted() {
    PublishGeneral("second_level_started");
}

void PublishUpgradeUsed(int levelNumber, int upgradeIndex) {
    PublishInEra(levelNumber, SECONDARY_UPGRADE_STRING, Numbered(STR_SECONDARY_PREFIX, upgradeIndex));
}

void PublishStationUpgrade(int levelNumber, int stationNumber, int stationLevel) {
    // The station gets two digits and its level three, in one step name: station 3 at level 12
    // gives "st_03_012".
    PublishInEra(levelNumber, STATION_UPGRADE_STRING,
                 Format("{0}{1:D2}_{2:D3}", STR_STATION_PREFIX, stationNumber, stationLevel));
}

void PublishCustomerServed(int levelNumber, int customerIndex) {
    PublishInEra(levelNumber, CUSTOMER_SERVED_STRING, Numbered(STR_CUSTOMER_PREFIX, customerIndex));
}

} // namespace Tovak::StatsPublisher
