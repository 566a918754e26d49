#include "playtest/GrownTown.h"

#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

class GrownTown : public TownTest {
protected:
    struct Watched {
        Ref<TrainStation> Station;
        bool IsOnLine = false;
        int Runs = 0;
    };

    GrownTown() {
        Playtest::GrowTown();
        RestartGame();
        for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>())
            if (station->AssignedTrain)
                Trains.push_back({station});
    }

    // Counts each train's returns from a line, with the strongest boost there can be.
    void RunBoosted(double seconds) {
        for (Watched& watched : Trains)
            watched.Station->AssignedTrain->PowerUpActivated();
        for (double time = 0; time < seconds; time += k_FrameSeconds) {
            Step();
            for (Watched& watched : Trains) {
                TownTrainV2& train = *watched.Station->AssignedTrain;
                train.MaxSpeed = train.MaxSpeedFromSecondaryUpgrades * TownTrainV2::MAX_TRAIN_SPEED_BOOST_MULTIPLIER;
                const bool isOnLine = train.CurrentSpline && train.CurrentSpline != watched.Station->GetSpline();
                watched.Runs += std::exchange(watched.IsOnLine, isOnLine) && !isOnLine;
            }
        }
    }

    std::vector<Watched> Trains;
};

TEST_F(GrownTown, EveryTrainKeepsCompletingRunsForAnHourAtTheHighestSpeed) {
    ASSERT_GE(Trains.size(), 15u);
    for (int minute = 5; minute <= 60; minute += 5) {
        RunBoosted(5 * 60);
        for (Watched& watched : Trains)
            ASSERT_GE(std::exchange(watched.Runs, 0), 3) << watched.Station->UniqueId() << " by minute " << minute;
    }
}

} // namespace
} // namespace Testing
