/*
 * Builds, reads and changes the tree of plain data. The kind decides which storage field counts,
 * so the accessors check it through Expect before they hand anything out, and a mismatch becomes a
 * DataError carrying the value's location. Find and Take skip that check: the entries of a value
 * that is no map are empty, so they simply find nothing. Set and Append rely on the checked
 * accessors to refuse values of the wrong kind.
 */
#include "platform/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Platform {

namespace {

template <class Number>
bool ParseWhole(std::string_view word, Number& number) {
    const char* end = word.data() + word.size();
    // It reads up to `end`, and needs no terminator.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be used up: "12ab" stops at the 'a' and is no number.
    return error == std::errc() && stop == end;
}

// Keeps words such as "inf" and "nan" texts.
bool StartsLikeNumber(std::string_view word) {
    const std::size_t first = word.starts_with('-') ? 1 : 0;
    return word.size() > first && (word[first] == '.' || (word[first] >= '0' && word[first] <= '9'));
}

} // namespace

Value::Value() : Value(Kind::Null) {}
Value::Value(Kind kind) : m_Kind(kind) {}
Value::Value(double number) : m_Kind(Kind::Real), m_Real(number) {}
Value::Value(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
    Value list(Kind::List);
    list.m_Items = std::move(items);
    return list;
}

Value Value::Map(std::vector<Entry> entries) {
    Value map(Kind::Map);
    map.m_Entries = std::move(entries);
    return map;
}

// An empty word, "null" and "~" become a plain null that keeps no spelling, so unlike the other
// words they do not read back through AsText.
Value Value::FromWord(std::string word) {
    if (word.empty() || word == "null" || word == "~")
        return {};
    Value value(Kind::Text);
    if (word == "true" || word == "false") {
        value.m_Kind = Kind::Bool;
        value.m_Integer = word == "true";
    } else if (StartsLikeNumber(word)) {
        // Whole numbers are tried first. "12.5" stops at the point and becomes a real, as does a
        // whole number too large for 64 bits, while "1.2.3" fails both and stays a text.
        if (ParseWhole(word, value.m_Integer))
            value.m_Kind = Kind::Integer;
        else if (ParseWhole(word, value.m_Real))
            value.m_Kind = Kind::Real;
    }
    // The spelling is kept for every kind, so "007" counts as the integer 7 and still gives "007"
    // as text.
    value.m_Text = std::move(word);
    return value;
}

void Value::Expect(Kind kind, std::string_view expected) const {
    if (m_Kind != kind)
        throw DataError(*this, fmt::format("expected {}, found {}", expected, Summary()));
}

bool Value::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return m_Integer != 0;
}

std::int64_t Value::AsInteger() const {
    Expect(Kind::Integer, "a whole number");
    return m_Integer;
}

// Integers are accepted too, but beyond 2^53 a double can no longer hold each of them exactly.
double Value::AsReal() const {
    if (m_Kind == Kind::Integer)
        return static_cast<double>(m_Integer);
    Expect(Kind::Real, "a number");
    return m_Real;
}

const std::string& Value::AsText() const {
    // A number or flag made by FromWord has its spelling here and passes without a check. Only an
    // empty text needs the kind, to tell a real empty text from a value that has none.
    if (m_Text.empty())
        Expect(Kind::Text, "a text");
    return m_Text;
}

const std::vector<Value>& Value::Items() const {
    Expect(Kind::List, "a list");
    return m_Items;
}

std::vector<Value>& Value::Items() {
    Expect(Kind::List, "a list");
    return m_Items;
}

const std::vector<Value::Entry>& Value::Entries() const {
    Expect(Kind::Map, "a map");
    return m_Entries;
}

std::vector<Value::Entry>& Value::Entries() {
    Expect(Kind::Map, "a map");
    return m_Entries;
}

const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : m_Entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    Expect(Kind::Map, "a map");
    if (const Value* value = Find(key))
        return *value;
    throw DataError(*this, fmt::format("expected the key '{}'", key));
}

// An existing key keeps its place in the order and only its value changes. The reference given
// back lasts until the entries are next added to or removed.
Value& Value::Set(std::string_view key, Value value) {
    if (IsNull())
        m_Kind = Kind::Map;
    if (Value* existing = Find(key))
        return *existing = std::move(value);
    // For a value that is neither null nor a map, Find gave nothing, and Entries throws here
    // before anything is changed.
    return Entries().emplace_back(key, std::move(value)).second;
}

Value& Value::Append(Value item) {
    if (IsNull())
        m_Kind = Kind::List;
    return Items().emplace_back(std::move(item));
}

// Moves the value out and closes the gap, so the remaining entries keep their order. With
// duplicate keys only the first is taken.
std::optional<Value> Value::Take(std::string_view key) {
    const auto entry = std::ranges::find(m_Entries, key, &Entry::first);
    if (entry == m_Entries.end())
        return std::nullopt;
    Value taken = std::move(entry->second);
    m_Entries.erase(entry);
    return taken;
}

std::string Value::Summary() const {
    switch (m_Kind) {
    case Kind::Null: return "nothing";
    case Kind::Bool: return m_Integer ? "true" : "false";
    case Kind::Integer: return fmt::format("the number {}", m_Integer);
    case Kind::Real: return fmt::format("the number {}", m_Real);
    case Kind::Text: return fmt::format("the text \"{:.60}\"", m_Text);
    case Kind::List: return "a list";
    case Kind::Map: return "a map";
    }
    return {};
}

// Integer 1 and real 1.0 differ because their kinds do. The spelling of a number is ignored, so
// "1.0" equals "1.00", but maps with the same entries in another order are unequal.
bool Value::operator==(const Value& other) const {
    if (m_Kind != other.m_Kind)
        return false;
    switch (m_Kind) {
    case Kind::Null: return true;
    case Kind::Bool:
    case Kind::Integer: return m_Integer == other.m_Integer;
    case Kind::Real: return m_Real == other.m_Real;
    case Kind::Text: return m_Text == other.m_Text;
    case Kind::List: return m_Items == other.m_Items;
    case Kind::Map: return m_Entries == other.m_Entries;
    }
    return false;
}

DataError::DataError(SourceLocation where, std::string_view message)
    : std::runtime_error(where.File ? fmt::format("{}:{}: {}", where.File, where.Line, message) : std::string(message)),
      m_HasLocation(where.File != nullptr) {}

} // namespace Platform
