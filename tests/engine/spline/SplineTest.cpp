#include "engine/spline/Spline.h"

#include "engine/spline/SplineFollower.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class SplineTest : public Testing::TestWorld {
protected:
    Ref<SplineFollower> SpawnFollower(std::string_view wrap) {
        const auto follower = Spawn(fmt::format(R"(
name: Belt
components: {{Spline: {{points: [[0, 0, 0], [100, 0, 0]]}}}}
children:
  - {{name: Crate, components: {{SplineFollower: {{spline: .., speed: 100, wrap: {}}}}}}}
)",
                                                wrap))
                                  ->GetComponentInChildren<SplineFollower>();
        follower->OnEndReached.Connect(follower, [this] { Arrivals += "end "; });
        follower->OnBeginningReached.Connect(follower, [this] { Arrivals += "beginning "; });
        return follower;
    }

    std::string Arrivals;
};

TEST_F(SplineTest, FollowsItsInactiveObjectAndItsEditedPoints) {
    const auto object = Spawn("{name: Line, active: false, components: {Spline: {points: [[0, 0, 0], [0, 0, 40]]}}}");
    const auto spline = object->GetComponent<Spline>();
    EXPECT_NEAR(spline->Length(), 40, 1e-3);

    object->SetPositionAndRotation({10, 0, 0}, Euler({0, 90, 0}));
    // The quarter turn lays local +Z along world +X: 10 + 20 = 30.
    EXPECT_LT(glm::distance(spline->Evaluate(0.5).Position, Vec3(30, 0, 0)), 1e-3);

    spline->SetPoint(1, spline->Point(1) + Axis::Up * 30.f);
    // Points are read and set in world space by default; 40 along and 30 up make 50.
    EXPECT_NEAR(spline->Length(), 50, 1e-3);
    EXPECT_LT(glm::distance(spline->Point(1, Spline::Space::Local), Vec3(0, 30, 40)), 1e-3);
    EXPECT_EQ(spline->EvaluateAtPoint(1).Percent, 1);
    EXPECT_THROW(spline->SetPoint(2, {}), std::out_of_range);
}

TEST_F(SplineTest, AFollowerReportsEachArrivalOnceAndBacksUpWithoutTurning) {
    const auto follower = SpawnFollower("Stop");
    Run(2);
    EXPECT_EQ(follower->Percent(), 1);
    EXPECT_NEAR(follower->Object().Position().x, 100, 1e-3);

    follower->Speed = -100;
    Run(2);
    EXPECT_NEAR(follower->Object().Forward().x, 1, 1e-3);
    // Being placed at the end is no arrival, so no second "end" is noted.
    follower->SetPercent(1);
    EXPECT_EQ(Arrivals, "end beginning ");
}

TEST_F(SplineTest, AFollowerLoopsOrTurnsRoundWithoutLosingDistance) {
    const auto looping = SpawnFollower("Loop");
    const auto shuttling = SpawnFollower("PingPong");
    // 36 frames are 1.2 seconds, or 120 units: 20 into the second lap, or 20 back from the end.
    Step(36);
    EXPECT_NEAR(looping->Percent(), 0.2, 1e-4);
    EXPECT_NEAR(shuttling->Percent(), 0.8, 1e-4);
    EXPECT_NEAR(shuttling->Object().Forward().x, -1, 1e-3);
    EXPECT_EQ(Arrivals, "end end ");
}

} // namespace
