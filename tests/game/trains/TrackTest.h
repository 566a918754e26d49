/*
 * Lays out a small railway for the train tests and gives them the means to drive it. The
 * constructor spawns the track and starts its zone with every station hidden; a test then calls
 * BuildTrain to open one station with a train, and Depart to send that train round a line.
 * Arrivals are counted in Runs by station index. EndService is left to the test, so a train that
 * has come home stays in its completed state until then.
 */
#pragma once

#include "engine/spline/Spline.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/trains/core/TrainWagon.h"
#include "game/trains/substations/TrainSubStation.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Tovak;

// Three platforms and two lines, far from the first town and served by its managers. The test plays the service job.
class TrackTest : public TownTest {
protected:
    // The same service as the zone's in the description below; trains pick up only at stops that
    // ask for it.
    static constexpr ServiceType k_Service = ServiceType::Service_Passenger_2;

    TrackTest() {
        Track = Spawn(R"(
name: TestTrack
at: [0, 0, 5000]
components:
  ZoneUpgradeHandler: {m_ZoneSO: eras/1/zones/P2}
  TrainStationZone:
    ServiceType: Service_Passenger_2
    ZoneUpgradeHandler: .
    m_ZonePointerTM: .
    m_ZoneUnlockTM: .
    m_TrainStations: [./Station0, ./Station1, ./Station2]
children:
  - each: [0, 22, -22]
    name: Station$index
    template: templates/town/train-station
    with:
      id: Test_$index
      points: [[-395, 0, 0], [-290, 0, 0], [-110, 0, $item], [110, 0, $item], [290, 0, 0], [410, 0, 0]]
      stop: [0, 0, $item]
      exit: [380, 0, 0]
  - each: [1, -1]
    name: Line$index
    template: templates/town/railway-line
    with:
      id: TestLine_$index
      points: [[300, 0, 0], [560, 0, 0], [560, 0, "${300 * item}"], [-560, 0, "${300 * item}"], [-560, 0, 0], [-300, 0, 0]]
  - {name: Out, template: templates/town/junction, at: [300, 0, 0], rotation: 90}
  - {name: In, template: templates/town/junction, at: [-410, 0, 0], rotation: 90}
  - {each: [100, -100], name: Stop$index, template: templates/town/substation, with: {point: [$item, 0, 300], heading: 270}}
)");
        Zone = Track->GetComponent<TrainStationZone>();
        // The stations are hidden after the zone is built and before it is initialized, so that it
        // starts with none open and each test opens just those it needs.
        Zone->Build();
        for (const Ref<IStation>& station : Zone->Stations())
            station->SetAvailabilityState(IBAvailabilityState::HIDDEN);
        Zone->Initialize();
        for (const int index : {0, 1}) {
            Stop(index)->Init(index);
            Stop(index)->SetOccupancy(Occupancy::Free);
        }
    }

    Ref<TrainStation> Station(int index) const { return Part<TrainStation>("Station", index); }
    Ref<TrainSubStation> Stop(int index) const { return Part<TrainSubStation>("Stop", index); }
    Ref<Spline> Line(int index) const { return Part<Spline>("Line", index); }

    Ref<TownTrainV2> BuildTrain(int station, float speed, bool withAnimation = false,
                                std::string_view look = "horse-train") {
        const Ref<TownTrainV2> train =
            Spawn("template: templates/town/" + std::string(look))->GetComponent<TownTrainV2>();
        Station(station)->SetAvailabilityState(IBAvailabilityState::AVAILABLE);
        // The train is assigned before the spline is built, because an animated build also raises
        // the train along with the track.
        Station(station)->AssignedTrain = train;
        Station(station)->BuildSpline(withAnimation);
        // Both are set, so that a speed worked out again from the upgrade value, as when a boost
        // ends, returns to the one the test asked for.
        train->MaxSpeed = train->MaxSpeedFromSecondaryUpgrades = speed;
        return train;
    }

    // Sends the station's train round a line, and counts its arrival in Runs.
    std::shared_ptr<TrainDocument> Depart(int station, int line) {
        // Each run gets a document of its own, which names the line to take. It is returned
        // because EndService needs the same one.
        const auto document = std::make_shared<TrainDocument>();
        document->RailwayLineStation = Part<RailwayLineStation>("Line", line);
        Station(station)->AssignService(document, {});
        Station(station)->BeginService(document, {Track, [this, station] { ++Runs.at(station); }});
        return document;
    }

    // Piece 0 is the head, and the trains used here have at least five pieces. An index past the
    // end throws.
    static Vec3 PositionOf(Ref<TownTrainV2> train, std::size_t piece = 0) {
        return train->GetMovementConfig().TrainPieces.at(piece)->Object().Position();
    }

    // Over the next frame.
    float SpeedOf(Ref<TownTrainV2> train) {
        // Measuring moves the game on by one frame, so each call also costs the test a frame. The
        // result is the straight distance covered, a little less than the path in a curve.
        const Vec3 before = PositionOf(train);
        Step();
        return glm::distance(before, PositionOf(train)) / static_cast<float>(k_FrameSeconds);
    }

    Ref<GameObject> Track;
    Ref<TrainStationZone> Zone;
    std::array<int, 3> Runs{};

private:
    template <class T>
    Ref<T> Part(const std::string& name, int index) const {
        return Track->Find(name + std::to_string(index))->GetComponent<T>();
    }
};

} // namespace Testing
