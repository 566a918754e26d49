/*
 * Builds a tree of values from YAML text by recursive descent over the events of libyaml. The
 * parser holds one current event: Next releases it and fetches the following one, and each parsing
 * method starts on the first event of its node and returns on the last. Finished nodes with an
 * anchor are kept by name for later aliases, for the length of one parse. Errors leave as a
 * DataError with the file and line.
 */
#include "engine/content/Yaml.h"

#include <fmt/format.h>
#include <yaml.h>

#include <map>
#include <set>

namespace Engine {

using Platform::DataError;
using Platform::Value;

namespace {

// The root has depth 0, so a node at depth 100 still passes and one at 101 throws. This bounds the
// recursion of ParseNode and with it the use of the stack.
constexpr int k_DeepestNesting = 100;

// Values point at their file's name, and may be kept for as long as the program runs.
const char* Intern(std::string_view name) {
    // A set never moves its elements, and none is erased here, so the pointers stay valid as more
    // names come in.
    static std::set<std::string> names;
    return names.emplace(name).first->c_str();
}

const char* Characters(const yaml_char_t* text) {
    return reinterpret_cast<const char*>(text);
}

class Parser {
public:
    Parser(std::string_view text, std::string_view fileName) : m_File(Intern(fileName)) {
        yaml_parser_initialize(&m_Parser);
        // The library keeps a pointer to the text and does not copy it, so the text has to outlive
        // the parser. It also refuses a null pointer, which an empty view may hold.
        yaml_parser_set_input_string(&m_Parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    // A copy would release the same buffers a second time.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&m_Event);
        yaml_parser_delete(&m_Parser);
    }

    Value ParseDocument() {
        Next();
        Value document;
        document.Location = {m_File, 1};
        if (Next() == YAML_STREAM_END_EVENT)
            return document;
        Next();
        document = ParseNode(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT)
            throw DataError(Here(), "expected one document in the file");
        return document;
    }

private:
    yaml_event_type_t Next() {
        // This frees the strings of the former event, so whatever is needed from it must be copied
        // out before the next call.
        yaml_event_delete(&m_Event);
        if (!yaml_parser_parse(&m_Parser, &m_Event))
            throw DataError(At(m_Parser.problem_mark), fmt::format("{} {}", m_Parser.problem ? m_Parser.problem : "",
                                                                   m_Parser.context ? m_Parser.context : ""));
        return m_Event.type;
    }

    // The library counts lines from 0.
    Platform::SourceLocation At(yaml_mark_t mark) const { return {m_File, static_cast<int>(mark.line) + 1}; }
    Platform::SourceLocation Here() const { return At(m_Event.start_mark); }

    std::string ScalarText() const { return {Characters(m_Event.data.scalar.value), m_Event.data.scalar.length}; }

    std::string AnchorName() const {
        const yaml_char_t* anchor = m_Event.type == YAML_SCALAR_EVENT           ? m_Event.data.scalar.anchor
                                    : m_Event.type == YAML_SEQUENCE_START_EVENT ? m_Event.data.sequence_start.anchor
                                                                                : m_Event.data.mapping_start.anchor;
        return anchor ? Characters(anchor) : "";
    }

    Value ParseNode(int depth) {
        if (depth > k_DeepestNesting)
            throw DataError(Here(), "nested too deeply");
        if (m_Event.type == YAML_ALIAS_EVENT)
            return ParseAlias();
        // The place and the anchor are taken first, because parsing a list or a map moves on to
        // other events.
        const Platform::SourceLocation location = Here();
        const std::string anchor = AnchorName();
        Value node = m_Event.type == YAML_SCALAR_EVENT           ? ParseScalar()
                     : m_Event.type == YAML_SEQUENCE_START_EVENT ? ParseList(depth)
                                                                 : ParseMap(depth);
        node.Location = location;
        // Stored only once the node is complete, so an alias inside its own anchor's node is
        // unknown and throws. An anchor name used again replaces the earlier node.
        if (!anchor.empty())
            m_Anchors[anchor] = node;
        return node;
    }

    Value ParseAlias() const {
        const auto anchored = m_Anchors.find(Characters(m_Event.data.alias.anchor));
        if (anchored == m_Anchors.end())
            throw DataError(Here(), fmt::format("unknown anchor '{}'", Characters(m_Event.data.alias.anchor)));
        return anchored->second;
    }

    Value ParseScalar() const {
        // Only a plain word is interpreted; a quoted 'true' stays text.
        return m_Event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? Value::FromWord(ScalarText()) : ScalarText();
    }

    Value ParseList(int depth) {
        Value list = Value::List();
        while (Next() != YAML_SEQUENCE_END_EVENT)
            list.Append(ParseNode(depth + 1));
        return list;
    }

    Value ParseMap(int depth) {
        Value map = Value::Map();
        while (Next() != YAML_MAPPING_END_EVENT) {
            if (m_Event.type != YAML_SCALAR_EVENT)
                throw DataError(Here(), "expected a plain key");
            std::string key = ScalarText();
            if (map.Find(key))
                throw DataError(Here(), fmt::format("the key '{}' is given twice", key));
            Next();
            map.Entries().emplace_back(std::move(key), ParseNode(depth + 1));
        }
        // A merge from a parameter has to wait until that is filled in.
        if (const Value* merged = map.Find("<<"); merged && merged->IsMap()) {
            // The map's own entries are laid over the merged ones and win: {<<: {a: 1, b: 2}, b:
            // 3} gives a = 1 and b = 3. Taking '<<' out first keeps it from being copied into the
            // result.
            Value defaults = map.Take("<<").value(); // NOLINT(bugprone-unchecked-optional-access): found just above
            for (auto& [key, value] : map.Entries())
                defaults.Set(key, std::move(value));
            return defaults;
        }
        return map;
    }

    const char* m_File;
    yaml_parser_t m_Parser{};
    yaml_event_t m_Event{};
    std::map<std::string, Value> m_Anchors;
};

} // namespace

Value ParseYaml(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).ParseDocument();
}

} // namespace Engine
