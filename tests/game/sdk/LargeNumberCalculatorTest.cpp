/*
 * Checks that large numbers are shortened to a suffix per power of a thousand, read back from such
 * texts and used in small sums.
 */
#include "game/sdk/support/LargeNumberCalculator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Tovak::LargeNumberCalculator;

TEST(LargeNumbers, GetTheSuffixOfTheirPowerOfAThousand) {
    // Negative numbers get no suffix. A format without {1} still divides, so 1234.5 reads 1.23.
    const std::tuple<double, const char*, const char*> cases[] = {
        {999.9, "{0:0.00}{1}", "999.90"},  {1000, "{0:0.00}{1}", "1.00K"}, {-2500, "{0:0.00}{1}", "-2500.00"},
        {2.5e18, "{0:0.00}{1}", "2.50ab"}, {1e60, "{0:0}{1}", "1000ao"},   {5e63, "{0:0}{1}", "5000ap"},
        {1234.5, "{0}{1}", "1.2345K"},     {1234.5, "{0:0.00}", "1.23"},   {1234.5, "{0:0.#}{1}", "1.2K"},
        {1234.5, "{0:0.##}{1}", "1.23K"},  {1000, "{0:0.##}{1}", "1K"},    {1500, "{0:0.0}{1}", "1.5K"},
    };
    for (const auto& [number, format, text] : cases)
        EXPECT_EQ(FormatNumber(number, format), text);
}

TEST(LargeNumbers, AreReadBackAndCalculatedWith) {
    EXPECT_EQ(ParseNumber("1.5aa"), 1.5e15);
    EXPECT_EQ(ParseNumber(" 2 M "), 2e6);
    EXPECT_EQ(Add("1.5K", "500"), "2.00K");
    // Products come first: 1K * 6 / 2 is 3000, and 10000 - 2000 - 3000 + 1 is 5001.
    EXPECT_EQ(Calculate("10K - 2K - 1K * 6 / 2 + 1"), 5001);

    // Suffixes are case-sensitive.
    EXPECT_THAT([] { ParseNumber("3k"); }, testing::ThrowsMessage<std::invalid_argument>("Invalid abbreviation 'k'"));
    for (const char* faulty : {"K", "1.2.3", "-5K", "1 / 0", ""})
        EXPECT_THROW(Calculate(faulty), std::invalid_argument) << faulty;
}

} // namespace
