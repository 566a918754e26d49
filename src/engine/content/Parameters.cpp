/*
 * Resolves the placeholders, conditions and repeats in a content definition. FillParameters binds
 * the arguments to a scope, then Substitute walks the definition and passes maps, lists and texts
 * to their own functions, which call it again for nested values. Scopes form a chain through plain
 * pointers, so an outer scope must outlive its inner ones. Names that no scope knows end at the
 * theme, which is filled in on first use and kept.
 */
#include "engine/content/Parameters.h"

#include "engine/content/Content.h"
#include "engine/content/Expression.h"
#include "engine/core/World.h"

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::string_view k_ThemeFile = "ui/theme";
constexpr std::string_view k_Splice = "...";
constexpr int k_MostRepeats = 10'000;

Value Substitute(const Value& value, const ParameterScope& scope);

const Value* Member(const Value& container, std::string_view key) {
    if (!container.IsList())
        return container.Find(key);
    // Lists are indexed by number, so "points.1" reads the second item. A word that is no integer,
    // or an index past the end, gives null, and Get reports it as unknown.
    const Value index = Value::FromWord(std::string(key));
    const bool isInRange = index.IsInteger() && index.AsInteger() < std::ssize(container.Items());
    return isInRange ? &container.Items()[static_cast<std::size_t>(index.AsInteger())] : nullptr;
}

// What the `$` at `position` stands for; moves `position` past it.
Value ReadPlaceholder(const Value& source, std::string_view text, std::size_t& position, const ParameterScope& scope) {
    const std::string_view rest = text.substr(position + 1);
    if (rest.starts_with('{')) {
        const std::size_t close = rest.find('}');
        if (close == std::string_view::npos)
            throw DataError(source, "expected a } to close ${");
        // For "${a+b}" the brace is at 4 in the rest, so the position moves 6, past the whole
        // placeholder. The first closing brace ends the expression.
        position += close + 2;
        return EvaluateExpression(rest.substr(1, close - 1), scope, source.Location);
    }
    const std::size_t length = DottedNameLength(rest);
    if (length == 0) {
        // "$$" is an escaped dollar and uses up both characters. A dollar that no name follows
        // stands for itself.
        position += rest.starts_with('$') ? 2 : 1;
        return "$";
    }
    position += length + 1;
    return scope.Get(rest.substr(0, length), source.Location);
}

Value SubstituteText(const Value& source, std::string_view text, const ParameterScope& scope) {
    std::string joined;
    for (std::size_t position = 0; position < text.size();) {
        if (text[position] != '$') {
            joined += text[position++];
            continue;
        }
        const bool isFirst = position == 0;
        Value part = ReadPlaceholder(source, text, position, scope);
        if (!part.Location.File)
            part.Location = source.Location;
        // A text that is one placeholder and nothing else yields the value itself, so "$items" can
        // become a list or a map. With anything around it, the parts are joined as text.
        if (isFirst && position == text.size())
            return part;
        joined += part.AsText();
    }
    Value result(std::move(joined));
    result.Location = source.Location;
    return result;
}

Value SubstituteMap(const Value& map, const ParameterScope& scope, std::initializer_list<std::string_view> skipped) {
    Value result = Value::Map();
    result.Location = map.Location;
    // Merged entries go in first so that the map's own can replace them: defaults of a 1 and b 2
    // with an own b 3 give a 1 and b 3. A null merge adds nothing.
    if (const Value* merged = map.Find("<<"))
        if (Value defaults = Substitute(*merged, scope); !defaults.IsNull())
            result.Entries() = std::move(defaults.Entries());
    for (const auto& [key, value] : map.Entries()) {
        if (key == "<<" || std::ranges::find(skipped, key) != skipped.end())
            continue;
        const bool isComputed = key.find('$') != std::string::npos;
        result.Set(isComputed ? SubstituteText(value, key, scope).AsText() : key, Substitute(value, scope));
    }
    return result;
}

void AppendIfWanted(const Value& entry, const ParameterScope& scope, Value& list) {
    const Value* condition = entry.Find("if");
    // The rest of the entry is resolved only once the condition holds, so a dropped entry may use
    // names that do not exist. The control keys are left out of the result.
    if (!condition || IsTruthy(Substitute(*condition, scope)))
        list.Append(SubstituteMap(entry, scope, {"if", "each", "as"}));
}

std::vector<Value> RepeatedItems(Value each) {
    if (each.IsNull())
        return {};
    if (each.IsList())
        return std::move(each.Items());
    std::vector<Value> numbers;
    // A number repeats that many times, counting from zero: 3 gives 0, 1, 2.
    for (std::int64_t i = 0, count = Decoding::Integer(each, 0, k_MostRepeats); i < count; ++i)
        numbers.push_back(NumberValue(static_cast<double>(i)));
    return numbers;
}

void AppendRepeated(const Value& entry, const Value& each, const ParameterScope& scope, Value& list) {
    const Value* alias = entry.Find("as");
    int index = 0;
    for (Value& item : RepeatedItems(Substitute(each, scope))) {
        // Each item gets a fresh scope, so nothing carries over from one to the next, and the
        // entry's own `if` can test the item.
        ParameterScope inner(&scope);
        inner.Set(alias ? alias->AsText() : "item", std::move(item));
        // With `as: row` the names are $row and $rowIndex. The index counts the source items,
        // including those that `if` drops.
        inner.Set(alias ? alias->AsText() + "Index" : "index", NumberValue(index++));
        AppendIfWanted(entry, inner, list);
    }
}

Value SubstituteList(const Value& source, const ParameterScope& scope) {
    Value list = Value::List();
    list.Location = source.Location;
    for (const Value& entry : source.Items()) {
        // Tested before the plain map case, because a repeated entry is a map as well and its `if`
        // has to run once for each item.
        if (const Value* each = entry.Find("each")) {
            AppendRepeated(entry, *each, scope, list);
        } else if (entry.IsMap()) {
            AppendIfWanted(entry, scope, list);
        } else if (entry.IsText() && entry.AsText().starts_with('$') && entry.AsText().ends_with(k_Splice)) {
            // "$items..." puts the items of the list in one by one, where "$items" alone would add
            // the list as a single entry. Null adds nothing.
            const std::string_view text = entry.AsText();
            Value spliced = SubstituteText(entry, text.substr(0, text.size() - k_Splice.size()), scope);
            if (!spliced.IsNull())
                std::ranges::move(spliced.Items(), std::back_inserter(list.Items()));
        } else {
            list.Append(Substitute(entry, scope));
        }
    }
    return list;
}

Value Substitute(const Value& value, const ParameterScope& scope) {
    if (value.IsMap())
        return SubstituteMap(value, scope, {});
    if (value.IsList())
        return SubstituteList(value, scope);
    if (value.IsText() && value.AsText().find('$') != std::string::npos)
        return SubstituteText(value, value.AsText(), scope);
    return value;
}

ParameterScope BindParameters(const Value& definition, const Value& arguments) {
    const Value* parameters = definition.Find("params");
    // Unknown names are rejected before anything is bound, so a misspelt argument is reported
    // itself and not as a missing parameter.
    if (!arguments.IsNull())
        for (const auto& [name, argument] : arguments.Entries())
            if (!parameters || !parameters->Find(name))
                throw DataError(argument, fmt::format("unknown parameter '{}'; expected one of: {}", name,
                                                      parameters ? Decoding::KeyList(*parameters) : ""));
    ParameterScope scope;
    if (!parameters)
        return scope;
    // Parameters are bound in the order written, so a default can use those above it: with w at 2,
    // a default of "$w" for h gives 2. Arguments go in as given, without substitution. The text
    // "required" marks a parameter that has no default.
    for (const auto& [name, fallback] : parameters->Entries()) {
        if (const Value* argument = arguments.Find(name))
            scope.Set(name, *argument);
        else if (fallback == Value("required"))
            throw DataError(arguments.Location.File ? arguments : fallback,
                            fmt::format("expected the parameter '{}' under `with`", name));
        else
            scope.Set(name, Substitute(fallback, scope));
    }
    return scope;
}

// The theme with its own parameters filled in. An entry may use those above it.
class Theme : public System {
public:
    const Value& Entries() {
        if (m_Entries.IsNull()) {
            // Set to an empty map before the filling starts. A $theme placeholder inside the theme
            // file calls this method again, and must find the entries made so far instead of
            // starting over.
            m_Entries = Value::Map();
            const Value& file = Content::Get().Require(k_ThemeFile);
            const ParameterScope scope = BindParameters(file, {});
            for (const auto& [key, value] : file.Entries())
                m_Entries.Set(key, Substitute(value, scope));
        }
        return m_Entries;
    }

private:
    Value m_Entries;
};

} // namespace

const Value* ParameterScope::FindRoot(std::string_view name) const {
    if (const Value* value = m_Values.Find(name))
        return value;
    if (m_Outer)
        return m_Outer->FindRoot(name);
    // Asked last, so a parameter called "theme" hides the real one, and the theme file is read
    // only when something needs it.
    return name == "theme" ? &GetSystem<Theme>().Entries() : nullptr;
}

const Value& ParameterScope::Get(std::string_view dottedName, Platform::SourceLocation usedAt) const {
    std::size_t dot = dottedName.find('.');
    const Value* value = FindRoot(dottedName.substr(0, dot));
    // For "theme.colors.ink" the root is "theme", then each round steps into one member, "colors"
    // and "ink". A null on the way ends the loop early.
    while (value && dot != std::string_view::npos) {
        const std::size_t start = dot + 1;
        dot = dottedName.find('.', start);
        value = Member(*value, dottedName.substr(start, dot - start));
    }
    if (!value)
        throw DataError(usedAt, fmt::format("unknown parameter '${}'", dottedName));
    return *value;
}

Value FillParameters(const Value& definition, const Value& arguments) {
    const ParameterScope scope = BindParameters(definition, arguments);
    // Only the `params` at the top of the definition is left out; one nested deeper is kept like
    // any other key.
    return definition.IsMap() ? SubstituteMap(definition, scope, {"params"}) : Substitute(definition, scope);
}

} // namespace Engine
