/*
 * Brings a game to a late state through the game's own objects instead of through play. GrowTown
 * needs a loaded town: it changes the lines, zones and upgrades it finds in the scenes, then has
 * SkipOnboarding and SkipTutorials write their payloads to the game's database. SkipToEra belongs
 * before that, while no GameManager exists yet. What cannot be done is thrown as a Failure.
 */
#include "playtest/GrownTown.h"

#include "engine/core/Scenes.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "playtest/Driver.h"

#include <numeric>

namespace Playtest {

using namespace Tovak;

namespace {

// Substations are named by index, so a line with three of them is opened with 0, 1 and 2 in a
// single call.
void OpenLine(RailwayLineStation& line) {
    std::vector<int> substations(line.GetSubStations().size());
    std::iota(substations.begin(), substations.end(), 0);
    line.OpenAtOnce(substations);
}

void OpenZone(TrainStationZone& zone) {
    zone.Unlock();
    for (const Ref<IStation>& station : zone.Stations())
        station->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    zone.SetManualAutomationToggleState(true);
}

// A later offer for the same upgrade overwrites the earlier one in the map, so the sorted order
// decides which value stays: offers of 2, 3 and 5 leave 5. ASSIGN is then applied once per
// upgrade, with that last value.
void ApplyDearestOffers(IBUpgradeManager& upgrades) {
    std::map<IBUpgrade, float> values;
    for (const IBSecondaryUpgradeEntry& offer : upgrades.IBSecondaryUpgradeListSO()->SortedSecondaryUpgradeEntries())
        values[offer.IBUpgrade] = offer.UpgradeValue;
    for (const auto& [upgrade, value] : values)
        upgrades.ApplyUpgrade(upgrade, value, Operation::ASSIGN, 0);
}

} // namespace

void GrowTown() {
    const Scenes& scenes = Scenes::Get();
    const Ref<IBUpgradeManager> upgrades = scenes.FindFirst<IBUpgradeManager>();
    if (!upgrades)
        throw Failure("no town is loaded");
    for (const Ref<RailwayLineStation>& line : scenes.FindAll<RailwayLineStation>())
        OpenLine(*line);
    for (const Ref<TrainStationZone>& zone : scenes.FindAll<TrainStationZone>())
        OpenZone(*zone);
    for (const Ref<GoodsZoneV2>& field : scenes.FindAll<GoodsZoneV2>())
        field->SetManualAutomationToggleState(true);
    ApplyDearestOffers(*upgrades);
    SkipOnboarding();
    SkipTutorials();
}

// Levels are completed one by one until the number is reached, so a save at or beyond `era`
// completes none.
void SkipToEra(int era) {
    if (!TovakSDK::GameLevel || GameManager::Instance())
        throw Failure("eras can be skipped on the splash only");
    while (TovakSDK::GameLevel->CurrentLevelNumber() < era)
        if (!TovakSDK::GameLevel->CompleteLevel())
            throw Failure("there is no such era");
    // Timers count from 0 and eras from 1: for era 4, the three eras left behind are 0, 1 and 2.
    for (int left = 0; left < era - 1; ++left)
        TovakSDK::SagaMap->StartPassiveIncomeTimer(left);
}

void SkipOnboarding() {
    const OnboardingManager::Payload beyondEveryList{.ActiveOnboardingIndex = std::numeric_limits<int>::max(),
                                                     .IsOnboardingComplete = true};
    TovakSDK::DB->SetPayload(OnboardingManager::KEY_ONBOARDING_DB, beyondEveryList);
}

void SkipTutorials() {
    TutorialManagerV2::Payload allCompleted;
    for (const Tutorial tutorial : EnumValues<Tutorial>())
        allCompleted.CompletedTutorials.Add(tutorial);
    // The payload must be stored before Init runs, or Init would still find the old one in the
    // database.
    TovakSDK::DB->SetPayload(TutorialManagerV2::DB_KEY, allCompleted);
    TovakSDK::Tutorial->Init();
}

} // namespace Playtest
