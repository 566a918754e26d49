/*
 * Checks turning values into text by format patterns, filling placeholders, and the helpers that
 * parse, split and replace text. Faulty patterns throw a FormatError, while text that is no number
 * gives an empty result.
 */
#include "engine/data/Format.h"

#include "engine/data/Strings.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Engine;

TEST(Format, WritesValues) {
    // In binary 2.675 lies just below its decimal text, yet it gives 2.68: rounding goes by the
    // shortest decimal digits, with halves away from zero. A result of zero loses its sign, as
    // -0.0004 does. A carry can raise the exponent: 99960 is 9.996E+004 and becomes 1.00E+005.
    const struct {
        FormatArgument Value;
        std::string_view Format, Text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1500.0, "", "1500"},
        {1e21, "", "1E+21"},
        {-0.00001, "", "-1E-05"},
        {0.0, "", "0"},
        {2.675, "0.00", "2.68"},
        {1.005f, "F2", "1.01"},
        {2.5, "0", "3"},
        {999.995, "0.00", "1000.00"},
        {0.005, "0.00", "0.01"},
        {-0.0004, "0.00", "0.00"},
        {1e17, "F0", "100000000000000000"},
        {1.5f, "0.##", "1.5"},
        {1.999, "0.##", "2"},
        {7, "00#", "007"},
        {0, "0#", "00"},
        {-7, "D2", "-07"},
        {255, "X4", "00FF"},
        {-1234567.5, "N0", "-1,234,568"},
        {1234.5, "C", "$1,234.50"},
        {0.125, "P0", "13 %"},
        {0.125, "+0.0%", "+12.5%"},
        {1234, "#,0' t.'", "1,234 t."},
        {99960.0, "E2", "1.00E+005"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<double>::infinity(), "0.00", "Infinity"},
        {true, "", "True"},
        {DayOfWeek::Friday, "", "Friday"},
        {TimeSpan(25, 2, 3), R"(hh\:mm\:ss)", "01:02:03"},
        {-TimeSpan(25, 2, 3), "", "-1.01:02:03"},
        {DateTime(2030, 2, 3, 16, 5, 6), "yyyy-MM-ddTHH:mm:ssZ", "2030-02-03T16:05:06Z"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format), text) << format;
}

TEST(Format, FillsPlaceholders) {
    // Arguments that no placeholder uses are ignored.
    EXPECT_EQ(Format("{0:0.00}{1}", 1.5, "K", "spare"), "1.50K");
    // Doubled braces are literal ones. The width counts characters and not bytes, so é is padded
    // with two spaces.
    EXPECT_EQ(Format("{{{1,3}|{0,-3}}}", "é", 7), "{  7|é  }");
    // Parts of a time are cut off, not rounded: 61.9 seconds show as 01:01.
    EXPECT_EQ(Format(R"({0:mm\:ss})", TimeSpan::FromSeconds(61.9)), "01:01");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, RefusesFaultyPatterns) {
    // There is one argument, so {1} is out of range; D2 is refused because 1.5 is not a whole
    // number.
    for (const char* pattern : {"{1}", "{-1}", "{", "}", "{0", "{}", "{x}", "{0,}", "{0,99999999}", "{0:D2}", "{0{0}}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

TEST(Strings, ParseOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseDouble("1.5E+21"), 1.5e21);
    for (const char* text : {"", "K", "1.2.3", "1,5", "+-1", "nan", "1e999"})
        EXPECT_FALSE(Strings::ParseDouble(text)) << text;
    // Lies above 2147483647, the largest 32-bit int.
    EXPECT_FALSE(Strings::ParseInt("3000000000"));
}

TEST(Strings, SplitAndReplace) {
    EXPECT_THAT(Strings::Split(",a,", ','), testing::ElementsAre("", "a", ""));
    // Split keeps the empty parts at both ends, so Join restores the text.
    EXPECT_EQ(Strings::Join(Strings::Split(",a,", ','), ","), ",a,");
    // Inserted text is not searched again; otherwise replacing a by aa would never end.
    EXPECT_EQ(Strings::Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(Strings::Replace("a", "", "x"), "a");
}
