#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// Where a value stood in a file. Values made by code have no file.
struct SourceLocation {
    const char* File = nullptr;
    int Line = 0;
};

// A tree of plain data: what content files, saves, preferences and cloud documents are once parsed.
// Maps keep their insertion order, and integers and reals are kept apart.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Map };
    using Entry = std::pair<std::string, Value>;

    Value();
    Value(std::same_as<bool> auto flag) : Value(Kind::Bool) { m_Integer = flag; }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T number) : Value(Kind::Integer) {
        m_Integer = static_cast<std::int64_t>(number);
    }
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    static Value List(std::vector<Value> items = {});
    static Value Map(std::vector<Entry> entries = {});

    // An unquoted word of a hand-written file. It takes the kind that it looks like and still reads back as text.
    static Value FromWord(std::string word);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInteger() const { return m_Kind == Kind::Integer; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }

    // Every accessor throws a DataError that says what was expected when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    const std::string& AsText() const;
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    // Find gives null for a missing key and for a value that is no map; At throws.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    const Value& At(std::string_view key) const;

    // Setting a key of a null value makes it a map, and appending to one makes it a list.
    Value& Set(std::string_view key, Value value);
    Value& Append(Value item);
    std::optional<Value> Take(std::string_view key);

    // A few words for messages: `the text "abc"`, `a list`.
    std::string Summary() const;

    // Compares contents; where the values came from does not count.
    bool operator==(const Value& other) const;

    SourceLocation Location;

private:
    explicit Value(Kind kind);
    void Expect(Kind kind, std::string_view expected) const;

    Kind m_Kind;
    std::int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<Value> m_Items;
    std::vector<Entry> m_Entries;
};

// Data that is malformed or inconsistent. The message starts with "file:line: " when the place is known.
class DataError : public std::runtime_error {
public:
    DataError(SourceLocation where, std::string_view message);
    DataError(const Value& where, std::string_view message) : DataError(where.Location, message) {}

    bool HasLocation() const { return m_HasLocation; }

private:
    bool m_HasLocation;
};

} // namespace Platform
