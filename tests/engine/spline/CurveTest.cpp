/*
 * Tests a curve as a path measured by its length: its shape, the percent along it, travel by a
 * distance and the projection of a point back to a percent. Several tests chain these as a
 * follower would: project a position, travel on from that percent, evaluate the result.
 */
#include "engine/spline/Curve.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

const std::vector<Vec3> k_Loop{{300, 0, 0}, {450, 0, 0}, {450, 0, 300}, {-450, 0, 300}, {-450, 0, 0}, {-300, 0, 0}};
const std::vector<Vec3> k_Square{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};

TEST(Curve, RoundsCornersIntoArcsThatShrinkToFit) {
    const double pi = glm::pi<double>();
    // The straight lines add up to 1800. Each of the four corners swaps 2 * 150 of that for a
    // quarter arc of 75 pi.
    EXPECT_NEAR(Curve({.Points = k_Loop, .Radius = 150}).Length(), 600 + 300 * pi, 0.1);
    // The radius is cut to half a side, 50, which turns the square into a circle.
    EXPECT_NEAR(Curve({.Points = k_Square, .IsClosed = true, .Radius = 999}).Length(), 100 * pi, 0.1);
    // Radii overrides the radius by point index: point 2 stays sharp, so one corner trades 40 for
    // 10 pi.
    EXPECT_NEAR(Curve({.Points = k_Square, .Radius = 20, .Radii = {{2, 0}}}).Length(), 260 + 10 * pi, 0.1);
}

TEST(Curve, PercentFollowsLengthAndProjectionUndoesEvaluation) {
    for (const CurveType type : EnumValues<CurveType>()) {
        SCOPED_TRACE(EnumName(type));
        const Curve curve({.Points = k_Loop, .Type = type, .Radius = 100});
        EXPECT_LT(glm::distance(curve.Evaluate(0).Position, k_Loop.front()), 1e-3);
        EXPECT_LT(glm::distance(curve.Evaluate(1).Position, k_Loop.back()), 1e-3);
        EXPECT_EQ(curve.Project(k_Loop.back()).Percent, 1);
        for (double percent = 0.0013; percent < 0.99; percent += 0.01) {
            const SplineSample here = curve.Evaluate(percent);
            const Vec3 step = curve.Evaluate(curve.Travel(percent, 0.5)).Position - here.Position;
            EXPECT_NEAR(glm::dot(step, here.Forward), 0.5, 0.005);
            EXPECT_NEAR(curve.Project(here.Position + Axis::Up * 9.f).Percent, percent, 1e-6);
        }
    }
}

TEST(Curve, AVehicleThatCutsCornersNeverStepsBackAndReachesTheEnd) {
    for (const CurveType type : {CurveType::Rounded, CurveType::Smooth, CurveType::BSpline}) {
        for (const float stride : {0.02f, 7.f}) {
            const Curve curve({.Points = k_Loop, .Type = type, .Radius = 60});
            Vec3 position = k_Loop.front();
            double percent = 0;
            // 100,000 strides of 0.02 make 2000, more than the 1800 between the points, so a
            // vehicle that keeps moving arrives before the limit.
            for (int frame = 0; frame < 100'000 && percent < 1; ++frame) {
                position = MoveTowards(position, curve.Evaluate(curve.Travel(percent, 15)).Position, stride);
                const double before = std::exchange(percent, curve.Project(position).Percent);
                ASSERT_GE(percent, before);
            }
            EXPECT_EQ(percent, 1);
        }
    }
}

TEST(Curve, StopsAtOpenEndsAndGoesRoundAClosedCurve) {
    const Curve open({.Points = k_Square});
    EXPECT_EQ(open.Travel(0.9, 100), 1);
    EXPECT_EQ(open.Travel(0.1, 100, SplineDirection::Backward), 0);
    EXPECT_EQ(open.Evaluate(1.2).Position, k_Square.back());

    const Curve closed({.Points = k_Square, .IsClosed = true});
    // 100 of 400 is a quarter: 1.15 wraps to 0.15, and -0.15 to 0.85.
    EXPECT_NEAR(closed.Travel(0.9, 100), 0.15, 1e-9);
    EXPECT_NEAR(closed.Travel(0.1, -100), 0.85, 1e-9);
    EXPECT_EQ(closed.Evaluate(1.25).Position, k_Square[1]);
    // The nearest place is the first corner, which is both 0 and 1 on a closed curve; 0 is the
    // answer.
    EXPECT_EQ(closed.Project({-5, 0, -5}).Percent, 0);
}

TEST(Curve, DegenerateShapesStayFinite) {
    const Vec3 a(1, 2, 3), b(1, 2, 13);
    for (const std::vector<Vec3>& points : std::vector<std::vector<Vec3>>{{}, {a}, {a, a}, {a, a, b, b}, {a, b, a}}) {
        for (const CurveType type : EnumValues<CurveType>()) {
            for (const bool isClosed : {false, true}) {
                const Curve curve({points, type, isClosed, 5});
                const SplineSample sample = curve.Evaluate(curve.Travel(curve.Project(b).Percent, 3));
                // One sum is enough, since a NaN or an infinity in a part of it makes the whole
                // not finite.
                EXPECT_TRUE(std::isfinite(sample.Percent + glm::length(sample.Position + sample.Up())));
            }
        }
    }
}

} // namespace
