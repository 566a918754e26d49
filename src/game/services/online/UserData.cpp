/*
 * Turns a player's hand-edited cloud document into typed values and back, and marks paid grants in
 * the stored document. The converters at the top accept loose kinds and throw through Refuse on
 * what they can't read; the readers above them catch that, log it and keep a default, so one bad
 * field doesn't cost its neighbours. MarkApplied works on the raw document instead of rewriting it
 * from UserData, which leaves fields this code doesn't know in place.
 */
#include "game/services/online/UserData.h"

#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "game/services/online/Reporting.h"

#include <limits>

namespace Tovak {

namespace {

// Documents are written by hand, so a field may be of any kind that can stand for its value. Null stands for nothing.

[[noreturn]] void Refuse(const Value& value, std::string_view expected) {
    // ReadOr catches exactly this type, so a converter that threw another would let one bad field
    // end the whole read.
    throw std::invalid_argument(fmt::format("expected {}, found {}", expected, value.Summary()));
}

double NumberOf(const Value& value) {
    if (value.IsNull())
        return 0;
    if (value.IsBool())
        return value.AsBool();
    if (value.IsNumber())
        return value.AsReal();
    if (const std::optional<double> number = value.IsText() ? Strings::ParseDouble(value.AsText()) : std::nullopt)
        return *number;
    Refuse(value, "a number");
}

// Rounds before the range check, so for a 32-bit int 2147483647.4 passes as 2147483647, while
// 2147483648 is refused.
template <std::integral Integer>
Integer IntegerOf(const Value& value) {
    const double number = RoundToEven(NumberOf(value));
    // The minimum is a power of two, exact as a double, whereas the 64-bit maximum is not; hence
    // the bound is the negated minimum and the upper test is `>=`.
    const double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    if (number < -limit || number >= limit)
        Refuse(value, "a smaller number");
    return ToInt<Integer>(number);
}

// Text must be one of the two words, in any case and with spaces around it: " TRUE " is true, but
// the text "1" is refused although the number 1 is true. Null reads as 0, so false.
bool FlagOf(const Value& value) {
    if (!value.IsText())
        return NumberOf(value) != 0;
    const std::string word = Strings::ToLower(Strings::Trim(value.AsText()));
    if (word != "true" && word != "false")
        Refuse(value, "true or false");
    return word == "true";
}

// Has an answer for every kind and refuses none: a list or a map gives its summary.
std::string TextOf(const Value& value, std::string_view ifNull = {}) {
    if (value.IsNull())
        return std::string(ifNull);
    if (value.IsText())
        return value.AsText();
    if (value.IsBool())
        return ToText(value.AsBool());
    if (value.IsNumber())
        return value.IsInteger() ? ToText(value.AsInteger()) : ToText(value.AsReal());
    return value.Summary();
}

// An absent key gives T() without a complaint; only a refused value is logged, and an empty
// complaint silences that too.
template <class T>
T ReadOr(const Value& map, std::string_view key, T (*convert)(const Value&), std::string_view complaint) {
    try {
        const Value* field = map.Find(key);
        return field ? convert(*field) : T();
    } catch (const std::invalid_argument&) {
        if (!complaint.empty())
            Log::Error("{}", complaint);
        return T();
    }
}

// A key that is present but null gives an empty text, not nullopt.
std::optional<std::string> OptionalText(const Value& map, std::string_view key) {
    const Value* field = map.Find(key);
    return field ? std::optional(TextOf(*field)) : std::nullopt;
}

Value TextOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

// The span points into the map, which must outlive it. A missing field or one that isn't a list
// reads as empty.
std::span<const Value> ItemsOf(const Value& map, std::string_view key) {
    const Value* field = map.Find(key);
    return field && field->IsList() ? std::span(field->Items()) : std::span<const Value>();
}

// An empty prefix reads silently. MarkApplied needs that, since it reads the same entries again
// for each paid grant.
Grant ReadGrant(const Value& map, std::string_view prefix) {
    const bool complains = !prefix.empty();
    return {ReadOr(map, "currency", IntegerOf<int>, complains ? fmt::format("{}Bad grant currency value", prefix) : ""),
            ReadOr(map, "amount", NumberOf, complains ? fmt::format("{}Bad grant amount value", prefix) : ""),
            OptionalText(map, "reason"), OptionalText(map, "status")};
}

} // namespace

Grant Grant::FromDictionary(const Value& map, std::string_view prefix) {
    return ReadGrant(map, prefix);
}

Value Grant::ToDictionary() const {
    return Value::Map(
        {{"currency", Currency}, {"amount", Amount}, {"reason", TextOrNull(Reason)}, {"status", TextOrNull(Status)}});
}

UserData UserData::FromDictionary(const Value& map, std::string_view document) {
    UserData data;
    // Set first, because the steps below put it in front of their faults.
    if (!document.empty())
        data.FaultPrefix = fmt::format("[UserData] {}: ", document);
    // Support writes at least one of them into every document; one with none, as `{}`, is read as if it held none.
    constexpr std::string_view k_Fields[] = {"isPurchaser", "purchasedProducts", "platform", "overrides", "grants"};
    if (map.IsMap() && std::ranges::none_of(k_Fields, [&](std::string_view field) { return map.Find(field); }))
        Log::Warning("{}the document holds none of the fields \"{}\", and is read as one that holds nothing",
                     data.FaultPrefix, fmt::join(k_Fields, "\", \""));
    // The assignment happens only once FlagOf has returned, so a refused value leaves the default.
    if (const Value* flag = map.Find("isPurchaser"))
        Reporting::Attempt(data.FaultPrefix + "Failed to parse isPurchaser: ",
                           [&] { data.IsPurchaser = FlagOf(*flag); });
    for (const Value& product : ItemsOf(map, "purchasedProducts"))
        if (product.IsText())
            data.PurchasedProducts.push_back(product.AsText());
    // The current value is the fallback, so a null platform stays "unknown".
    if (const Value* platform = map.Find("platform"))
        data.Platform = TextOf(*platform, data.Platform);
    // Taken over as it stands; a single override is converted only when IsOverrideActive asks for
    // it, and a bad one is logged at each such call.
    if (const Value* overrides = map.Find("overrides")) {
        if (overrides->IsMap())
            data.Overrides = *overrides;
        else
            Log::Error("{}Overrides field is not a Dictionary, skipping", data.FaultPrefix);
    }
    for (const Value& entry : ItemsOf(map, "grants"))
        if (entry.IsMap())
            data.Grants.push_back(Grant::FromDictionary(entry, data.FaultPrefix));
    return data;
}

Value UserData::ToDictionary() const {
    Value grants = Value::List();
    for (const Grant& grant : Grants)
        grants.Append(grant.ToDictionary());
    return Value::Map({{"isPurchaser", IsPurchaser},
                       {"purchasedProducts", Value::List({PurchasedProducts.begin(), PurchasedProducts.end()})},
                       {"platform", Platform},
                       {"overrides", Overrides},
                       {"grants", std::move(grants)}});
}

bool UserData::IsOverrideActive(std::string_view key) const {
    return ReadOr(Overrides, key, FlagOf, fmt::format("{}Failed to parse {} override", FaultPrefix, key));
}

bool UserData::HasPendingGrants() const {
    return std::ranges::any_of(Grants, &Grant::IsPending);
}

// Pending amounts of 50 and 20 beside an applied 30 of the same currency give 70.
double UserData::TotalPendingForCurrency(Bindings::Currency currency) const {
    double total = 0;
    for (const Grant& grant : Grants)
        if (grant.IsPendingIn(currency))
            total += grant.Amount;
    return total;
}

bool UserData::MarkApplied(Value& document, const std::vector<Grant>& paid) {
    double markedAmount = 0;
    return MarkApplied(document, paid, markedAmount);
}

// `markedAmount` is added to, never reset, so the caller sets its start. With two equal grants of
// 50 paid and one such entry pending, the first marks it and the second finds none: the result is
// true and 50 is added.
bool UserData::MarkApplied(Value& document, const std::vector<Grant>& paid, double& markedAmount) {
    Value* grants = document.Find("grants");
    if (!grants || !grants->IsList())
        return false;
    bool hasChanged = false;
    for (const Grant& grant : paid) {
        // Grants have no id, and the list may have been edited since it was read. The reason is only a note.
        const auto entry = std::ranges::find_if(grants->Items(), [&](const Value& candidate) {
            // Read with the same conversions as the paid grant, so an amount written as the text
            // "50" still equals 50 in the exact comparison.
            const Grant stored = ReadGrant(candidate, "");
            return stored.IsPending() && stored.Currency == grant.Currency && stored.Amount == grant.Amount;
        });
        if (entry != grants->Items().end()) {
            // Marking at once, before the next paid grant is looked up, keeps two equal grants
            // from matching the same entry.
            entry->Set("status", Grant::k_Applied);
            markedAmount += grant.Amount;
            hasChanged = true;
        }
    }
    return hasChanged;
}

Timestamp Timestamp::FromDictionary(const Value& map) {
    Timestamp moment;
    // Both fields share one attempt: bad seconds leave both at 0, while bad nanoseconds keep the
    // seconds already read.
    Reporting::Attempt("[UserData] Failed to parse Timestamp: ", [&] {
        if (const Value* field = map.Find("seconds"))
            moment.seconds = IntegerOf<std::int64_t>(*field);
        if (const Value* field = map.Find("nanoseconds"))
            moment.nanoseconds = IntegerOf<int>(*field);
    });
    return moment;
}

Value Timestamp::ToDictionary() const {
    return Value::Map({{"seconds", seconds}, {"nanoseconds", nanoseconds}});
}

} // namespace Tovak
