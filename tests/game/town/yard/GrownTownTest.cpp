#include "playtest/GrownTown.h"

#include "engine/physics/Volume.h"
#include "engine/spline/Spline.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainWagon.h"
#include "support/Eras.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

class GrownTown : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    struct Watched {
        Ref<TrainStation> Station;
        bool IsOnLine = false;
        int Runs = 0;
    };

    GrownTown() {
        Step();
        Playtest::SkipToEra(GetParam());
        EnterTown();
        Playtest::GrowTown();
        RestartGame();
        m_Fields = Scenes::Get().FindAll<GoodsZoneV2>();
        for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>())
            if (station->AssignedTrain)
                Trains.push_back({station});
    }

    // The strongest boost that there can be, or none.
    void SetBoosted(bool isBoosted) {
        for (const Watched& watched : Trains) {
            TownTrainV2& train = *watched.Station->AssignedTrain;
            if (isBoosted)
                train.PowerUpActivated();
            else
                train.PowerUpDeactivated();
        }
        m_IsBoosted = isBoosted;
    }

    // Counts each train's returns from a line.
    void Watch(double seconds) {
        for (double time = 0; time < seconds; time += k_FrameSeconds) {
            Step();
            SkipGrowths();
            for (Watched& watched : Trains) {
                TownTrainV2& train = *watched.Station->AssignedTrain;
                if (m_IsBoosted)
                    train.MaxSpeed =
                        train.MaxSpeedFromSecondaryUpgrades * TownTrainV2::MAX_TRAIN_SPEED_BOOST_MULTIPLIER;
                const bool isOnLine = train.CurrentSpline && train.CurrentSpline != watched.Station->GetSpline();
                watched.Runs += std::exchange(watched.IsOnLine, isOnLine) && !isOnLine;
            }
            CountOverlaps();
        }
    }

    // Seconds in which the bodies of two trains touched, summed over every pair, and those in which they ran into each
    // other by more than a few units: two of their pieces were nearer than a piece is wide.
    double OverlapSeconds = 0;
    double DeepOverlapSeconds = 0;

    // Every train must come back several times in each ten minutes of an hour. Trains take turns at the junctions,
    // so a train's runs do not come evenly.
    void ExpectRunsForAnHour(const std::function<void()>& playOneMinute) {
        ASSERT_GE(Trains.size(), 15u);
        for (int minute = 1; minute <= 60; ++minute) {
            playOneMinute();
            if (minute % 10 == 0)
                for (Watched& watched : Trains)
                    ASSERT_GE(std::exchange(watched.Runs, 0), 5)
                        << watched.Station->UniqueId() << ", minute " << minute;
        }
    }

    std::vector<Watched> Trains;

private:
    // Each piece is about 13 long and 8 wide.
    static std::vector<Volume> BodyOf(TownTrainV2& train) {
        std::vector<Volume> body;
        for (const Ref<TrainWagon>& piece : train.GetMovementConfig().TrainPieces)
            body.push_back(Volume::Box(piece->Object().Position(), piece->Object().Rotation(), {8, 6, 13}));
        return body;
    }

    void CountOverlaps() {
        constexpr float k_PieceWidth = 8;
        std::vector<std::vector<Volume>> bodies;
        bodies.reserve(Trains.size());
        for (const Watched& watched : Trains)
            bodies.push_back(BodyOf(*watched.Station->AssignedTrain));
        for (std::size_t a = 0; a < bodies.size(); ++a) {
            for (std::size_t b = a + 1; b < bodies.size(); ++b) {
                bool touch = false;
                bool isDeep = false;
                for (const Volume& one : bodies[a])
                    for (const Volume& other : bodies[b])
                        if (one.Overlaps(other)) {
                            touch = true;
                            isDeep |= glm::distance(one.Center(), other.Center()) < k_PieceWidth;
                        }
                OverlapSeconds += touch ? k_FrameSeconds : 0;
                DeepOverlapSeconds += isDeep ? k_FrameSeconds : 0;
            }
        }
    }

    // Goods trains would spend most of the hour waiting for a harvest.
    void SkipGrowths() {
        for (const Ref<GoodsZoneV2>& field : m_Fields)
            if (field->RemainingTime() > 0)
                field->SkipCooldown();
    }

    std::vector<Ref<GoodsZoneV2>> m_Fields;
    bool m_IsBoosted = false;
};

TEST_P(GrownTown, EveryTrainKeepsCompletingRunsAtTheHighestSpeed) {
    SetBoosted(true);
    ExpectRunsForAnHour([this] { Watch(60); });
    // Trains that merged unheld would ride through each other for many minutes. A train braking from the strongest
    // boost may still touch the one it stops behind.
    RecordProperty("OverlapSeconds", std::to_string(OverlapSeconds));
    RecordProperty("DeepOverlapSeconds", std::to_string(DeepOverlapSeconds));
    EXPECT_LT(OverlapSeconds, 60 * 30);
    EXPECT_LT(DeepOverlapSeconds, 120);
}

// A train that loses its boost is still fast, and brakes as weakly as a slow one: it slides through junctions and
// past the train before it.
TEST_P(GrownTown, EveryTrainKeepsCompletingRunsWhileTheBoostComesAndGoes) {
    ExpectRunsForAnHour([this] {
        for (int i = 0; i < 3; ++i) {
            SetBoosted(true);
            Watch(5);
            SetBoosted(false);
            Watch(15);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Eras, GrownTown, ::testing::ValuesIn(ListedEras()), ::testing::PrintToStringParamName());

} // namespace
} // namespace Testing
