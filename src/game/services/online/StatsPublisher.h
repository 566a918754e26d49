#pragma once

// The fixed steps of the new player's funnel. They go straight to the gameplay analytics, ready or not.
namespace Tovak::StatsPublisher {

void GameStart();
void OnboardingForBuildZone();
void FirstStationAvailableForUnlock();
void FirstStationUnlocked();
void SecondLevelStarted();

// The level number is the era.
void PublishUpgradeUsed(int levelNumber, int upgradeIndex);
void PublishStationUpgrade(int levelNumber, int stationNumber, int stationLevel);
void PublishCustomerServed(int levelNumber, int customerIndex);

} // namespace Tovak::StatsPublisher
