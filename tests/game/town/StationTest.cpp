/*
 * Checks the life of a zone's stations: hidden, offered with a build prop, then available and
 * occupied by requests. The tests change states directly or tap the prop, then compare what the
 * station, the manager, the events and the saved data say. Stations are addressed by slot, and
 * their ids follow the same order, so slot 1 is "B".
 */
#include "game/sdk/DBManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/stations/AvailabilityHandler.h"
#include "game/town/stations/Unlocker.h"
#include "support/TestZone.h"

using namespace Tovak;
using enum IBAvailabilityState;
using testing::ElementsAre;

namespace {

class StationTest : public Testing::ZoneTest {
protected:
    Ref<Unlocker> PropOn(std::size_t index) const {
        for (const Ref<Unlocker>& prop : GameManager::Instance()->Object().GetComponentsInChildren<Unlocker>())
            if (prop->Object().Position() == Station(index)->Object().Position())
                return prop;
        return nullptr;
    }
};

TEST_F(StationTest, ABuildPropOpensItsStationOnceHoweverOftenItIsTapped) {
    Testing::Heard<StationAddedToZoneEventData> added(TovakEvent::IStationZone::StationAddedToZone);
    Testing::Heard<EmptyEventData> begun(TovakEvent::Unlocker::UnlockingInitiated);

    // The second station gets the first one's prop back from the pool.
    for (const std::size_t index : {0u, 1u}) {
        Station(index)->ChangeAvailabilityState(AVAILABLE_FOR_UNLOCK);
        PropOn(index)->OnSelect({});
        Run(1);
        // The second tap comes while the building is under way. It must not open the station
        // early, which is still hidden at 1.6 seconds, nor announce a second start: two stations
        // give two events.
        PropOn(index)->OnSelect({});
        Run(0.6);
        EXPECT_FALSE(Station(index)->DisplayObject->IsActive());
        Run(2);
        EXPECT_TRUE(Station(index)->DisplayObject->IsActive());
        EXPECT_FALSE(PropOn(index));
    }
    EXPECT_EQ(begun.size(), 2u);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].ServiceType, k_Service);
    EXPECT_EQ(added[0].TotalActiveStations, 1);
}

TEST_F(StationTest, AStationThatOpensByOtherMeansLosesItsProp) {
    Station(0)->ChangeAvailabilityState(AVAILABLE_FOR_UNLOCK);
    ASSERT_TRUE(PropOn(0));
    Station(0)->ChangeAvailabilityState(AVAILABLE);
    EXPECT_FALSE(PropOn(0));
}

TEST_F(StationTest, OnlyChangesAreAnnouncedAndSavedAndTheyOutlastARestart) {
    std::vector<std::pair<IBAvailabilityState, IBAvailabilityState>> changes;
    // Connected before the first change, so that each one is recorded.
    Zone->OnStationStateChangedInZone.Connect(Zone, [&](auto, auto from, auto to) { changes.emplace_back(from, to); });
    Station(0)->ChangeAvailabilityState(AVAILABLE);
    Station(1)->ChangeAvailabilityState(AVAILABLE_FOR_UNLOCK);
    // The station is hidden already, so this is no change and adds nothing to the list.
    Station(2)->ChangeAvailabilityState(HIDDEN);
    EXPECT_THAT(changes, ElementsAre(std::pair(HIDDEN, AVAILABLE), std::pair(HIDDEN, AVAILABLE_FOR_UNLOCK)));
    EXPECT_EQ(Manager<StationManager>()->GetTotalNonHiddenStationsOfType(k_Service), 2);

    RestartWithZone();
    EXPECT_THAT(States(), ElementsAre(AVAILABLE, AVAILABLE_FOR_UNLOCK, HIDDEN));
    EXPECT_TRUE(PropOn(1));
    EXPECT_EQ(Manager<StationManager>()->GetTotalNonHiddenStationsOfType(k_Service), 1);
    EXPECT_EQ(Manager<StationManager>()->GetRandomStationOfType(k_Service), Station(0));
    const auto saved =
        TovakSDK::DB->GetPayload<AvailabilityHandler::Payload>("StationManager_Component_Availability_Key");
    // "C" never changed its state, so nothing was saved for it.
    EXPECT_FALSE(saved.ComponentIdsToStatesDict.Contains("C"));
}

TEST_F(StationTest, RequestsTakeTheFreeStationsInSlotOrder) {
    StationManager& stations = *Manager<StationManager>();
    const auto occupy = [&] { return stations.GetRandomAvailableTrainStationForServiceAndOccupy(k_Service); };
    EXPECT_FALSE(occupy());

    Station(0)->ChangeAvailabilityState(AVAILABLE);
    Station(1)->ChangeAvailabilityState(AVAILABLE);
    EXPECT_EQ(occupy(), Station(0));
    EXPECT_EQ(occupy(), Station(1));
    EXPECT_FALSE(occupy());

    Station(0)->SetOccupancy(Occupancy::Free);
    Station(1)->SetOccupancy(Occupancy::Free);
    // Freeing a station twice must not enter it twice: the total stays 2.
    Station(1)->SetOccupancy(Occupancy::Free);
    EXPECT_EQ(stations.GetTotalAvailableStationsOfType(k_Service), 2);
    // Slot order holds for stations that have just opened. After both were freed, the one freed
    // last is handed out first.
    EXPECT_EQ(occupy(), Station(1));
}

TEST_F(StationTest, IdsMustBeKnownAndUnique) {
    EXPECT_EQ(Manager<StationManager>()->GetStationFromID("B"), Station(1));
    EXPECT_THROW(Manager<StationManager>()->GetStationFromID("D"), std::out_of_range);
    // The fixture has already built a zone with these ids, so building another one repeats them.
    EXPECT_THROW(BuildZone(), std::invalid_argument);
}

TEST_F(StationTest, TheFirstLineIsAMilestone) {
    Station(0)->ChangeAvailabilityState(AVAILABLE);
    EXPECT_FALSE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstRailLineStationBuilt));
    // The milestone goes by the id and not by the slot, so the id has to be set before the state
    // changes.
    Station(1)->SetUniqueId("RS_1");
    Station(1)->ChangeAvailabilityState(AVAILABLE);
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstRailLineStationBuilt));
}

TEST_F(StationTest, AHandlerWithoutItsManagerFails) {
    // Has to be in place before the spawn that raises the error.
    const Testing::ExpectedError error("IAvailabilityManager");
    Spawn("components: {AvailabilityHandler: }");
}

} // namespace
