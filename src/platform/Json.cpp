/*
 * Turns JSON text into a Value tree and back. ParseJson feeds the library's parser events to a
 * Reader, which puts each value straight into its place, so no second tree is built. WriteJson
 * lets a Writer walk the tree and append to one string. Both count open containers with
 * CheckDepth, and both report a refusal by throwing a DataError.
 */
#include "platform/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

using Library = nlohmann::json;

// Takes the number of containers already open. A hundred nested lists pass 0 to 99 and are
// accepted; one more passes 100 and throws.
void CheckDepth(std::size_t depth) {
    if (depth >= k_MaxJsonDepth)
        throw DataError(SourceLocation{}, fmt::format("the data nests deeper than {} levels", k_MaxJsonDepth));
}

// Builds the tree straight from the parser's events.
class Reader final : public Library::json_sax_t {
public:
    Value Root;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    // The parser reports integers without a minus sign here. 9223372036854775807 still fits an
    // Integer, while 9223372036854775808 becomes a Real and may lose digits.
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Library::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool key(std::string& name) override {
        m_Key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        // The library's messages start with a bracketed error name. What follows the bracket is
        // kept, up to 200 characters.
        const std::string_view message = error.what();
        throw DataError(SourceLocation{}, message.substr(message.find("] ") + 2, 200));
    }

private:
    // Puts a value at the root, at the end of the innermost list, or under the last key read in
    // the innermost map. The reference given back is to the value in its final place, which Open
    // needs for its stack.
    Value& Place(Value value) {
        if (m_Open.empty())
            return Root = std::move(value);
        Value& parent = *m_Open.back();
        return parent.IsList() ? parent.Append(std::move(value)) : parent.Set(m_Key, std::move(value));
    }
    bool Add(Value value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Value container) {
        CheckDepth(m_Open.size());
        m_Open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    // Only the innermost open container grows, so none of these moves.
    std::vector<Value*> m_Open;
    // One key is enough: a container is placed under its key before any key inside it is read.
    std::string m_Key;
};

// Borrows the library's escaping. Characters beyond ASCII stay as they are, and broken UTF-8 is
// replaced where dump would otherwise throw.
std::string Quoted(const std::string& text) {
    return Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

// A number that formats as "3" becomes "3.0", while "1e+300" already has its exponent and stays.
// Clamping must follow the test for not-a-number, which has no place in an order.
std::string RealText(double number) {
    constexpr double largest = std::numeric_limits<double>::max();
    const std::string text = fmt::format("{}", std::isnan(number) ? 0 : std::clamp(number, -largest, largest));
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

class Writer {
public:
    explicit Writer(JsonStyle style) : m_IsIndented(style == JsonStyle::Indented) {}

    std::string Text;

    void Write(const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null: Text += "null"; break;
        case Value::Kind::Bool: Text += value.AsBool() ? "true" : "false"; break;
        case Value::Kind::Integer: Text += std::to_string(value.AsInteger()); break;
        case Value::Kind::Real: Text += RealText(value.AsReal()); break;
        case Value::Kind::Text: Text += Quoted(value.AsText()); break;
        case Value::Kind::List: WriteAll('[', value.Items(), ']'); break;
        case Value::Kind::Map: WriteAll('{', value.Entries(), '}'); break;
        }
    }

private:
    void Write(const Value::Entry& entry) {
        Text += Quoted(entry.first);
        Text += m_IsIndented ? ": " : ":";
        Write(entry.second);
    }

    template <class Member>
    void WriteAll(char open, const std::vector<Member>& members, char close) {
        // Checks the depth before this container and then counts it, so its members are indented
        // one step further.
        CheckDepth(m_Depth++);
        Text += open;
        for (const Member& member : members) {
            if (&member != &members.front())
                Text += ',';
            BreakLine();
            Write(member);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened the container. An empty one stays on one line, as [] or {}.
        --m_Depth;
        if (!members.empty())
            BreakLine();
        Text += close;
    }

    void BreakLine() {
        if (m_IsIndented)
            Text.append("\n").append(2 * m_Depth, ' ');
    }

    bool m_IsIndented;
    std::size_t m_Depth = 0;
};

} // namespace

Value ParseJson(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos)
        throw DataError(SourceLocation{}, "the text holds a zero byte");
    Reader reader;
    // The result needs no check: parse_error throws, and JSON text never raises the binary event,
    // the only one that gives false.
    Library::sax_parse(text, &reader);
    return std::move(reader.Root);
}

std::string WriteJson(const Value& value, JsonStyle style) {
    Writer writer(style);
    writer.Write(value);
    return std::move(writer.Text);
}

} // namespace Platform
