#pragma once

#include "engine/content/Codec.h"
#include "engine/data/DateTime.h"
#include "game/sdk/Bindings.h"

namespace Tovak {

// A gift of some currency that an administrator put into a player's cloud document.
struct Grant {
    static constexpr std::string_view k_Pending = "pending";
    static constexpr std::string_view k_Applied = "applied";

    // The number of a Bindings::Currency, or whatever else the document said.
    int Currency = 0;
    double Amount = 0;
    std::optional<std::string> Reason;
    std::optional<std::string> Status;

    // A fault is logged with `prefix` in front, which names the document.
    static Grant FromDictionary(const Value& map, std::string_view prefix = "[UserData] ");
    Value ToDictionary() const;

    bool IsPending() const { return Status == k_Pending; }
    bool IsPendingIn(Bindings::Currency currency) const {
        return IsPending() && Currency == static_cast<int>(currency);
    }
    bool operator==(const Grant&) const = default;
};

// What the server side has set for one player.
struct UserData {
    bool IsPurchaser = false;
    std::vector<std::string> PurchasedProducts;
    std::string Platform = "unknown";
    Value Overrides = Value::Map();
    std::vector<Grant> Grants;

    // Reading never fails: a field that makes no sense is logged, with the name of the document when it is given, and
    // keeps its default.
    static UserData FromDictionary(const Value& map, std::string_view document = {});
    Value ToDictionary() const;

    // An override makes the products of its kind count as owned.
    bool IsProfitBoostOverrideActive() const { return IsOverrideActive("profitBoost"); }
    bool IsSpeedBoostOverrideActive() const { return IsOverrideActive("speedBoost"); }
    bool IsNoAdsOverrideActive() const { return IsOverrideActive("noAds"); }

    bool HasPendingGrants() const;
    double TotalPendingForCurrency(Bindings::Currency currency) const;

    // Marks one pending entry of a stored document for each paid grant, and touches nothing else in it. False when
    // the document has none of them any more.
    static bool MarkApplied(Value& document, const std::vector<Grant>& paid);
    // The same, adding up the amounts of the entries that it marked.
    static bool MarkApplied(Value& document, const std::vector<Grant>& paid, double& markedAmount);

    // What every line about a fault of the document begins with; FromDictionary puts the document's name in it.
    std::string FaultPrefix = "[UserData] ";

private:
    bool IsOverrideActive(std::string_view key) const;
};

// A moment as the cloud stores it, counted from 1970 in UTC.
struct Timestamp {
    std::int64_t seconds = 0;
    int nanoseconds = 0;

    // Both are exact to the second.
    static Timestamp Now() { return {DateTime::UtcNow().ToUnixSeconds()}; }
    DateTime ToDateTime() const { return DateTime::FromUnixSeconds(seconds); }

    static Timestamp FromDictionary(const Value& map);
    Value ToDictionary() const;
};

} // namespace Tovak
