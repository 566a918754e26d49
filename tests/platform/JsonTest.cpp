/*
 * Reads and writes JSON in both directions and compares the results, including numbers at the edge
 * of their types, values that JSON cannot express, malformed text and the limit on nesting.
 */
#include "platform/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace Platform {
namespace {

TEST(Json, KeepsOrderKindsAndEveryDigit) {
    // 9007199254740993 is 2^53 + 1, which a double would round, so it only survives as an integer.
    // 5e-324 is the smallest positive double.
    const std::string text = R"({"z":1,"a":1.0,"big":9007199254740993,"real":[0.1,-0.0,1e+300,5e-324],)"
                             R"("text":"\"é\n\u0000駅","none":null,"flag":true,"empty":[{},[]]})";
    const Value value = ParseJson(text);
    EXPECT_EQ(WriteJson(value), text);
    EXPECT_EQ(ParseJson(WriteJson(value, JsonStyle::Indented)), value);
    EXPECT_TRUE(value.At("z").IsInteger());
    EXPECT_FALSE(value.At("a").IsInteger());
    // 2^64 - 1 does not fit a signed 64-bit integer and is read as a real number instead.
    EXPECT_EQ(ParseJson("18446744073709551615"), Value(18446744073709551615.0));
}

TEST(Json, WhatItCannotHoldStillReadsBack) {
    using Limits = std::numeric_limits<double>;
    const Value odd =
        Value::Map({{"a\xff", Value::List({Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), "b\xc3"})}});
    // Infinities become the largest finite numbers, NaN becomes 0, and broken UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(ParseJson(WriteJson(odd)),
              Value::Map({{"a\uFFFD", Value::List({Limits::max(), Limits::lowest(), 0.0, "b\uFFFD"})}}));
}

TEST(Json, RefusesMalformedText) {
    using namespace std::string_literals;
    for (const std::string& text :
         {""s, "{"s, "{} x"s, "{}\0x"s, "[1,]"s, "1e999"s, "\"\xff\""s, std::string(99999, '[')})
        EXPECT_THROW(ParseJson(text), DataError) << text.substr(0, 20);
    EXPECT_THAT([] { ParseJson("{\n\n?"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("line 3")));
}

TEST(Json, WritesNoDeeperThanItReads) {
    Value nested;
    // Nests null in exactly the permitted number of lists; one more must be refused.
    for (int depth = 0; depth < k_MaxJsonDepth; ++depth)
        nested = Value::List({nested});
    EXPECT_EQ(ParseJson(WriteJson(nested)), nested);
    EXPECT_THROW(WriteJson(Value::List({nested})), DataError);
}

} // namespace
} // namespace Platform
