/*
 * Makes one damaged copy of a JSON text for each call, together with a note of what was changed.
 * Mutate parses the text, Collect lists the values of the tree with their paths and keys, and the
 * chosen kind of damage changes one of them in place before the tree is written back. What a Value
 * cannot hold goes in as a marker, which is swapped for raw text at the very end. Text that does
 * not parse is only cut short.
 */
#include "support/Mutator.h"

#include "platform/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Testing {

using Platform::Value;

namespace {

// Stands in the tree for a piece that JSON written from a Value cannot hold, and is replaced in the text.
constexpr std::string_view k_Marker = "@@mutant@@";

// The pointers reach into the parsed tree, so they hold only while the containers around them stay
// as they are. Each mutant makes just one change, after its node is picked.
struct Node {
    Value* Target;
    std::string Path;
    std::string* Key; // the key that names it in its map, if any
};

// Parents come before their children, so the root is the first node, which pick falls back on.
void Collect(Value& value, const std::string& path, std::string* key, std::vector<Node>& nodes) {
    nodes.push_back({&value, path.empty() ? "/" : path, key});
    if (value.IsList())
        for (std::size_t i = 0; i < value.Items().size(); ++i)
            Collect(value.Items()[i], fmt::format("{}/{}", path, i), nullptr, nodes);
    if (value.IsMap())
        for (auto& [name, member] : value.Entries())
            Collect(member, fmt::format("{}/{}", path, name), &name, nodes);
}

bool LooksLikeAnEra(std::string_view name) {
    std::string lower;
    for (const char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("era") != std::string::npos || lower.find("level") != std::string::npos;
}

// Empty text is ruled out first, because all_of is true for it.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Without the variable the count is shortRun. Text that is no number reads as 0 and is raised to
// 1.
int MutantCount(int shortRun) {
    const char* count = std::getenv("ORVALIA_MUTANTS");
    return count ? std::max(1, std::atoi(count)) : shortRun;
}

std::string_view NameOf(Damage damage) {
    // Indexed by the enumerator's value, so the order must follow that of Damage.
    constexpr std::string_view names[] = {"cut short",  "wrong type",   "huge",        "negative",
                                          "non-finite", "unknown name", "era outside", "deep nesting"};
    return names[static_cast<int>(damage)];
}

Mutant Mutator::Mutate(std::string_view json, Damage damage) {
    const auto cutShort = [&] {
        // Less than the full size, so at least one byte goes missing.
        const std::size_t length = Below(json.size());
        return Mutant{Damage::CutShort, std::string(json.substr(0, length)),
                      fmt::format("cut to {} of {} bytes", length, json.size())};
    };
    if (damage == Damage::CutShort)
        return cutShort();
    Value root;
    try {
        root = Platform::ParseJson(json);
    } catch (const Platform::DataError&) {
        // The result is labelled CutShort even when another kind was asked for.
        return cutShort();
    }

    std::vector<Node> nodes;
    Collect(root, "", nullptr, nodes);
    const auto pick = [&](auto&& fits) -> Node& {
        std::vector<Node*> fitting;
        for (Node& node : nodes)
            if (fits(node))
                fitting.push_back(&node);
        // The root always fits in the end, so that every file gets some damage of the kind.
        return fitting.empty() ? nodes.front() : *fitting[Below(fitting.size())];
    };
    const auto isNumber = [](const Node& node) { return node.Target->IsNumber(); };

    std::string raw; // written in place of the marker
    std::string what;
    switch (damage) {
    case Damage::CutShort: break;
    case Damage::WrongType: {
        Node& node = pick([&](const Node& n) { return n.Target != &root; });
        const Value others[] = {Value(),    Value(true),   Value("seven"), Value(7),
                                Value(2.5), Value::List(), Value::Map()};
        // Only values of another kind are left to choose from, so the type does change: a text
        // never becomes "seven".
        std::vector<const Value*> choices;
        for (const Value& other : others)
            if (other.GetKind() != node.Target->GetKind())
                choices.push_back(&other);
        *node.Target = *choices[Below(choices.size())];
        what = fmt::format("{} became {}", node.Path, node.Target->Summary());
        break;
    }
    case Damage::Huge: {
        switch (Below(3)) {
        case 0: {
            Node& node = pick(isNumber);
            // 3.5e38 fits a double but lies just above the largest float, about 3.4e38.
            const Value huge[] = {Value(std::numeric_limits<std::int64_t>::max()),
                                  Value(std::numeric_limits<double>::max()), Value(1e300), Value(3.5e38)};
            *node.Target = huge[Below(std::size(huge))];
            what = fmt::format("{} became {}", node.Path, Platform::WriteJson(*node.Target));
            break;
        }
        case 1: {
            Node& node = pick([](const Node& n) { return n.Target->IsText(); });
            *node.Target = std::string(300'000, 'W');
            what = fmt::format("{} became a text of 300000 letters", node.Path);
            break;
        }
        default: {
            Node& node = pick([](const Node& n) { return n.Target->IsList() || n.Target->IsMap(); });
            // A list that has items is filled with copies of its first, so the items keep their
            // type; any other node gets 1s. The new list is built apart because its source is the
            // node it replaces.
            Value items = Value::List(std::vector<Value>(50'000, node.Target->IsList() && !node.Target->Items().empty()
                                                                     ? node.Target->Items().front()
                                                                     : Value(1)));
            *node.Target = std::move(items);
            what = fmt::format("{} became a list of 50000", node.Path);
        }
        }
        break;
    }
    case Damage::Negative: {
        Node& node = pick(isNumber);
        const Value negative[] = {Value(-1), Value(std::numeric_limits<std::int64_t>::min()), Value(-1e12), Value(-0.5),
                                  Value(-std::numeric_limits<double>::max())};
        *node.Target = negative[Below(std::size(negative))];
        what = fmt::format("{} became {}", node.Path, Platform::WriteJson(*node.Target));
        break;
    }
    case Damage::NonFinite: {
        Node& node = pick(isNumber);
        // 1e999 is well-formed JSON beyond the range of a double, while NaN and Infinity are no
        // JSON at all.
        constexpr std::string_view words[] = {"1e999", "-1e999", "NaN", "Infinity"};
        raw = words[Below(std::size(words))];
        *node.Target = k_Marker;
        what = fmt::format("{} became {}", node.Path, raw);
        break;
    }
    case Damage::UnknownName: {
        Node& node = pick([](const Node& n) { return n.Target->IsText() || (n.Key && !IsDigits(*n.Key)); });
        // A text that has a key may lose either, by a coin toss; a value of another type can only
        // have its key renamed.
        if (node.Key && (!node.Target->IsText() || Below(2) == 0)) {
            what = fmt::format("the key of {} became NoSuchName", node.Path);
            *node.Key = "NoSuchName";
        } else {
            what = fmt::format("{} became \"NoSuchName\"", node.Path);
            *node.Target = "NoSuchName";
        }
        break;
    }
    case Damage::EraOutOfRange: {
        const auto isEra = [](const Node& n) { return n.Key && (n.Target->IsInteger() && LooksLikeAnEra(*n.Key)); };
        const auto isEraKey = [](const Node& n) { return n.Key && IsDigits(*n.Key) && *n.Key != "0"; };
        const bool anyEra = std::ranges::any_of(nodes, isEra);
        const bool anyKey = std::ranges::any_of(nodes, isEraKey);
        // 2147483648 is one more than a 32-bit int can hold.
        constexpr std::int64_t eras[] = {0, 7, -1, 100, 2'147'483'648};
        const std::int64_t era = eras[Below(std::size(eras))];
        // In {"Level": 3, "Eras": {"2": {}}} both kinds are found, and a toss decides between the
        // value 3 and the key "2". With neither, any integer will do, and failing that the root.
        if (anyKey && (!anyEra || Below(2) == 0)) {
            Node& node = pick(isEraKey);
            what = fmt::format("the key of {} became {}", node.Path, era);
            *node.Key = std::to_string(era);
        } else {
            Node& node = pick([&](const Node& n) { return anyEra ? isEra(n) : n.Target->IsInteger(); });
            *node.Target = era;
            what = fmt::format("{} became {}", node.Path, era);
        }
        break;
    }
    case Damage::DeepNesting: {
        Node& node = pick([](const Node&) { return true; });
        constexpr int depths[] = {20, 98, 101, 5000, 100'000};
        const int depth = depths[Below(std::size(depths))];
        // The brackets are made as text, so no tree of 100000 levels has to be built or written.
        raw = std::string(depth, '[') + Platform::WriteJson(*node.Target) + std::string(depth, ']');
        *node.Target = k_Marker;
        what = fmt::format("{} was wrapped in {} lists", node.Path, depth);
        break;
    }
    }

    std::string text = Platform::WriteJson(root, Platform::JsonStyle::Indented) + '\n';
    if (!raw.empty()) {
        // The quotes are replaced along with the marker, so that 1e999 stands bare in the file and
        // is not read as a text.
        const std::string marker = fmt::format("\"{}\"", k_Marker);
        text.replace(text.find(marker), marker.size(), raw);
    }
    return {damage, std::move(text), std::move(what)};
}

} // namespace Testing
