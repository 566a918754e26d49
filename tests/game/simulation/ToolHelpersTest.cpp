/*
 * Pins down the results of the date helpers and of the two components that edit spline points. The
 * date tests use fixed UTC times and calendar days and depend on the fixture's clock for the
 * current time. The spline tests spawn objects away from the origin so that local and world
 * coordinates differ, run the helpers on them and read the points back. Their steps build on one
 * another, as each helper call works on the points that the one before it left.
 */
#include "engine/spline/Spline.h"
#include "game/simulation/dormant/DateTimeHelper.h"
#include "game/simulation/dormant/SplineHelperFunctions.h"
#include "support/TestWorld.h"

namespace Tovak {
namespace {

using Engine::DateTimeKind;

class DateTimeHelperTest : public Testing::TestWorld {};

TEST_F(DateTimeHelperTest, WorksInWholePartsAndWorkingDays) {
    const DateTime start(2030, 1, 1, 9, 0, 0, DateTimeKind::Utc);
    // The end is 1 day, 2 hours, 3 minutes and 4.9 seconds after the start. The readable text
    // drops the 0.9, while the elapsed minutes keep it.
    const DateTime end = start + TimeSpan::FromDays(1) + TimeSpan(2, 3, 4) + TimeSpan::FromMilliseconds(900);
    EXPECT_EQ(DateTimeHelper::GetTimeDifferenceReadable(start, end), "1 days, 2 hours, 3 minutes, 4 seconds");
    // The arguments are the wrong way round in time, so the result is negative: 26 hours are 1560
    // minutes, plus 3, plus 4.9 / 60.
    EXPECT_DOUBLE_EQ(DateTimeHelper::GetElapsedMinutes(end, start), -(26 * 60 + 3 + 4.9 / 60));
    EXPECT_DOUBLE_EQ(DateTimeHelper::GetElapsedHours(start, start + TimeSpan::FromMinutes(90)), 1.5);
    // Both ends belong to the range; one second past the end does not.
    EXPECT_TRUE(DateTimeHelper::IsWithinRange(start, start, end));
    EXPECT_TRUE(DateTimeHelper::IsWithinRange(end, start, end));
    EXPECT_FALSE(DateTimeHelper::IsWithinRange(end + TimeSpan::FromSeconds(1), start, end));

    // 2030-01-04 is a Friday, the 5th a Saturday and the 2nd a Wednesday.
    const std::tuple<DateTime, int, DateTime> days[] = {
        {DateTime(2030, 1, 4), 1, DateTime(2030, 1, 7)},  {DateTime(2030, 1, 5), 1, DateTime(2030, 1, 7)},
        {DateTime(2030, 1, 2), 3, DateTime(2030, 1, 7)},  {DateTime(2030, 1, 5), 0, DateTime(2030, 1, 5)},
        {DateTime(2030, 1, 5), -2, DateTime(2030, 1, 5)},
    };
    // Three days from Wednesday the 2nd count Thursday, Friday and then Monday the 7th, as the
    // weekend is stepped over. A count of zero or less returns the date as it is, even on a
    // Saturday.
    for (const auto& [from, count, expected] : days)
        EXPECT_EQ(DateTimeHelper::AddWorkingDays(from, count), expected) << from.ToText() << " + " << count;
    EXPECT_TRUE(DateTimeHelper::IsWeekend(DateTime(2030, 1, 6)));
    EXPECT_FALSE(DateTimeHelper::IsWeekend(DateTime(2030, 1, 7)));

    // 1893488400 is 09:00 UTC on 2030-01-01; the round trip must not shift it by a time zone.
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTimeHelper::FromUnixTimestamp(1893488400)), 1893488400);
    EXPECT_EQ(DateTimeHelper::FromUnixTimestamp(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTimeHelper::GetUtcTimestamp(), "2030-01-01T09:00:00Z") << "the test's clock";
}

class SplineHelpersTest : public Testing::TestWorld {
protected:
    // The object stands at x = 100 and the points are given relative to it, so a helper that mixed
    // up local and world space would be out by 100. The doubled braces are how fmt writes a single
    // one.
    Ref<Spline> MakeSpline(std::string_view name, std::string_view points) {
        return Spawn(fmt::format("{{name: {}, at: [100, 0, 0], components: {{Spline: {{points: {}}}}}}}", name, points))
            ->GetComponent<Spline>();
    }
};

TEST_F(SplineHelpersTest, SetCopyAndReverseEditPointsInWorldSpace) {
    const Ref<Spline> shorter = MakeSpline("Short", "[[0, 0, 0], [10, 0, 0], [20, 0, 0]]");
    const Ref<Spline> longer = MakeSpline("Long", "[[0, 0, 0], [10, 0, 0], [20, 0, 0], [30, 0, 0], [40, 0, 0]]");
    const Ref<SplineHelperFunctions> helper = Spawn(R"({name: Helper, components: {SplineHelperFunctions:
        {m_splinescomputers: [Short, Long], m_CopySpline: Long,
         m_newPositions: [[1, 1, 1], [2, 2, 2], [3, 3, 3], [4, 4, 4], [5, 5, 5]]}}})")
                                                  ->GetComponent<SplineHelperFunctions>();
    // Five positions are given. The three-point spline takes the first three and the five-point
    // one takes them all.
    helper->SetSplinePoints();
    EXPECT_EQ(shorter->Points(), (std::vector<Vec3>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}})) << "all three, from the end";
    EXPECT_EQ(longer->Point(0), Vec3(1, 1, 1));
    // The world x of 1 less the object's 100 gives -99.
    EXPECT_EQ(longer->Point(0, Spline::Space::Local), Vec3(-99, 1, 1));

    // The source now holds the points 1 to 5, and 3, 4 and 5 are what remain in the list.
    helper->CopySplinePoints();
    EXPECT_EQ(helper->NewPositions(), (std::vector<Vec3>{{3, 3, 3}, {4, 4, 4}, {5, 5, 5}})) << "the last three";

    helper->ReverseSplinePoints(shorter);
    EXPECT_EQ(shorter->Points(), (std::vector<Vec3>{{3, 3, 3}, {2, 2, 2}, {1, 1, 1}}));

    const Ref<Spline> lone = MakeSpline("Lone", "[[0, 0, 0]]");
    helper->ReverseSplinePoints(lone);
    EXPECT_EQ(lone->Points(), std::vector<Vec3>{Vec3(100, 0, 0)}) << "one point cannot be reversed";
}

TEST_F(SplineHelpersTest, SetupMovesTheEndsOfEverySplineBelow) {
    const Ref<GameObject> root = Spawn(R"({name: Root, components: {SplineHelper: {m_P1: [5, 0, 5], m_L1: [9, 0, 9]}},
        children: [{name: A, at: [1, 0, 0], components: {Spline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0]]}}}]})");
    // The ends read back as m_P1 and m_L1 although A stands at x = 1, so they are not relative to
    // A. The middle point keeps its place: its own 1 plus A's 1 is 2.
    root->GetComponent<SplineHelper>()->Setup();
    const Ref<Spline> spline = root->GetComponentInChildren<Spline>();
    EXPECT_EQ(spline->Points(), (std::vector<Vec3>{{5, 0, 5}, {2, 0, 0}, {9, 0, 9}}));
}

} // namespace
} // namespace Tovak
