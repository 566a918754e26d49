/*
 * Feeds JSON text through UserData::FromDictionary and checks how loosely typed fields are
 * converted, dropped or replaced by defaults. A field that cannot be read costs only itself: the
 * error is logged and the rest of the document is still taken. Timestamp follows the same rule.
 */
#include "game/services/online/UserData.h"

#include "platform/Json.h"
#include "support/TestWorld.h"

namespace Tovak {
namespace {

using Testing::ExpectedError;

UserData Read(std::string_view json) {
    return UserData::FromDictionary(Platform::ParseJson(json), "users/u1");
}

TEST(UserData, TakesWhatItCanFromAHandWrittenDocument) {
    const UserData data = Read(R"({"isPurchaser": "TRUE", "purchasedProducts": ["a", 3, "b"], "platform": null,
        "overrides": {"noAds": 1, "profitBoost": null, "own": "x"},
        "grants": [7, {"currency": 1, "amount": 50, "status": "pending", "reason": null},
                      {"currency": "1", "amount": "25.5", "status": "pending"},
                      {"currency": 1, "amount": 9, "status": "Pending"}, {"currency": 1, "amount": 9}]})");

    EXPECT_TRUE(data.IsNoAdsOverrideActive());
    EXPECT_FALSE(data.IsProfitBoostOverrideActive());
    EXPECT_FALSE(data.IsSpeedBoostOverrideActive());
    EXPECT_TRUE(data.HasPendingGrants());
    // Only the exact text "pending" counts: 50 and the converted "25.5" make 75.5, while "Pending"
    // and the grant without a status are left out.
    EXPECT_EQ(data.TotalPendingForCurrency(Bindings::Currency::Jewel), 75.5);
    EXPECT_EQ(data.TotalPendingForCurrency(Bindings::Currency::Coin), 0);
    // Writing back gives the converted values: the 3 among the products and the 7 among the grants
    // are gone, but the unknown override "own" survives. A reason that was null comes back as
    // empty text, one that was absent as null.
    EXPECT_EQ(data.ToDictionary(), Platform::ParseJson(R"({"isPurchaser": true, "purchasedProducts": ["a", "b"],
        "platform": "unknown", "overrides": {"noAds": 1, "profitBoost": null, "own": "x"},
        "grants": [{"currency": 1, "amount": 50.0, "reason": "", "status": "pending"},
                   {"currency": 1, "amount": 25.5, "reason": null, "status": "pending"},
                   {"currency": 1, "amount": 9.0, "reason": null, "status": "Pending"},
                   {"currency": 1, "amount": 9.0, "reason": null, "status": null}]})"));
}

TEST(UserData, LogsABadFieldAndKeepsItsDefault) {
    const std::tuple<const char*, const char*, std::size_t> cases[] = {
        {R"({"isPurchaser": "yes"})", "Failed to parse isPurchaser: ", 0},
        {R"({"overrides": null})", "Overrides field is not a Dictionary", 0},
        {R"({"overrides": {"speedBoost": "yes"}})", "Failed to parse speedBoost override", 0},
        {R"({"grants": [{"currency": "gems"}]})", "Bad grant currency value", 1},
        {R"({"grants": [{"currency": 2147483648}]})", "Bad grant currency value", 1},
        {R"({"grants": [{"amount": [1]}]})", "Bad grant amount value", 1},
    };
    for (const auto& [json, message, grantCount] : cases) {
        SCOPED_TRACE(json);
        // Each line names the document, so that a player's support can find it.
        const ExpectedError expected(std::string("users/u1: ") + message);
        const UserData data = Read(json);
        EXPECT_FALSE(data.IsPurchaser);
        EXPECT_FALSE(data.IsSpeedBoostOverrideActive());
        // A grant with a bad field stays in the list as a default Grant instead of being dropped,
        // so the count is 1 there. 2147483648 is one more than a 32-bit int holds.
        EXPECT_EQ(data.Grants, std::vector<Grant>(grantCount));
    }
}

TEST(Timestamp, IsFilledAsFarAsItCanBeRead) {
    const ExpectedError expected("Failed to parse Timestamp: ");
    // The seconds are midnight UTC on 1 January 2100, and they are kept although the nanoseconds
    // next to them cannot be read.
    const Timestamp moment = Timestamp::FromDictionary(Value::Map({{"seconds", 4102444800}, {"nanoseconds", "x"}}));
    EXPECT_EQ(moment.ToDateTime(), DateTime(2100, 1, 1));
    EXPECT_EQ(moment.nanoseconds, 0);
}

} // namespace
} // namespace Tovak
