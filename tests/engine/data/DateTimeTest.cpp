/*
 * Checks reading, limits, saving and parsing of DateTime and TimeSpan in a world whose clock
 * starts at 09:00 on 1 January 2030 and can be moved by the test.
 */
#include "engine/data/DateTime.h"

#include "engine/content/Fields.h"
#include "support/TestWorld.h"

using namespace Engine;

using DateTimeTest = Testing::TestWorld;

TEST_F(DateTimeTest, FollowsTheHostsClock) {
    const DateTime before = DateTime::Now();
    EXPECT_EQ(before.ToText(), "2030-01-01T09:00:00");
    EXPECT_EQ(before.DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(before.ToUnixSeconds(), 1'893'488'400);
    // Ten hours back from 09:00 is 23:00 on the day before, so Today() falls in 2029.
    Clock.Advance(-10 * 3600);
    EXPECT_EQ((DateTime::Now() - before).TotalHours(), -10);
    EXPECT_EQ(DateTime::Today(), DateTime(2029, 12, 31));
}

TEST_F(DateTimeTest, WildValuesStopAtTheLimits) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.AddSeconds(1e300).ToText(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(now.AddDays(-1e300), DateTime::Min());
    EXPECT_EQ(now.AddSeconds(std::nan("")), now);
    // Both terms already stand at the limit, so their sum stays there and does not wrap round.
    const TimeSpan longest = TimeSpan::FromDays(1e300) + TimeSpan::FromDays(1e300);
    EXPECT_EQ(-longest - longest, -longest);
    EXPECT_EQ(FromSaved<TimeSpan>(ToSaved(-longest)), -longest);
}

TEST_F(DateTimeTest, IsSavedToTheTick) {
    // The second moment lies one tick past midnight, so a save rounded to seconds would lose it.
    for (const DateTime moment : {DateTime(), DateTime(2028, 2, 29) + TimeSpan::FromTicks(1), DateTime::UtcNow()}) {
        const DateTime loaded = FromSaved<DateTime>(ToSaved(moment));
        EXPECT_EQ(loaded.Ticks(), moment.Ticks());
        EXPECT_EQ(loaded.Kind(), moment.Kind());
    }
    EXPECT_THROW(FromSaved<DateTime>("yesterday"), DataError);
}

TEST_F(DateTimeTest, ParsesOnlyMomentsThatExist) {
    // The offset is taken off to give UTC: 01:00 at +02:00 is 23:00 on the previous day.
    EXPECT_EQ(DateTime::Parse("2030-01-01T01:00:00.5+02:00").value().ToText(), "2029-12-31T23:00:00.5000000Z");
    // 2030 is no leap year, a T needs a time after it, and neither hour 24 nor trailing text is
    // accepted.
    for (const char* text : {"", "2030-02-29", "2030-13-01", "2030-01-01T", "2030-01-01T24:00", "2030-01-01T09:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}
