/*
 * Parses and evaluates an expression in one pass, without building a tree. Each level of
 * precedence calls the next tighter one, and all share the unread rest of the text, which shrinks
 * as tokens are accepted. Names are looked up in the caller's scope. Because parsing is
 * evaluating, the operands of `?:`, `||` and `&&` are worked out even when their value is then
 * dropped. The first mistake throws a DataError that quotes the expression.
 */
#include "engine/content/Expression.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace Engine {

using Platform::DataError;
using Platform::Value;

namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsNameCharacter(char character) {
    return IsDigit(character) || character == '_' || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

Value Flag(bool isSet) {
    return Value::FromWord(isSet ? "true" : "false");
}

// Recursive descent, one function for each level of precedence, loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, const ParameterScope& scope, Platform::SourceLocation where)
        : m_Text(text), m_Rest(text), m_Scope(scope), m_Where(where) {}

    Value Whole() {
        Value result = Choice();
        SkipBlanks();
        // Text left over is an error: "2 3" stops after the 2 and fails here.
        if (!m_Rest.empty())
            Fail("an operator");
        return result;
    }

private:
    Value Choice() {
        Value condition = Either();
        if (!Accept("?"))
            return condition;
        // Both branches must be read to get past them, so an error in the one not chosen still
        // throws. The recursion groups `a ? b : c ? d : e` as `a ? b : (c ? d : e)`.
        Value whenTrue = Choice();
        Expect(":");
        Value whenFalse = Choice();
        return IsTruthy(condition) ? whenTrue : whenFalse;
    }

    // Gives the first operand that holds, so that `a || b` supplies a default.
    Value Either() {
        Value left = Both();
        // `0 || 5 || 7` gives 5: the 5 replaces the 0, and the 7 is read but dropped.
        while (Accept("||"))
            if (Value right = Both(); !IsTruthy(left))
                left = std::move(right);
        return left;
    }

    Value Both() {
        Value left = Comparison();
        // Gives the first operand that does not hold, else the last: `2 && 0 && 3` gives 0 and `2
        // && 3` gives 3.
        while (Accept("&&"))
            if (Value right = Comparison(); IsTruthy(left))
                left = std::move(right);
        return left;
    }

    Value Comparison() {
        Value left = Sum();
        // At most one comparison is read, so `1 < 2 < 3` fails at the second sign.
        if (Accept("=="))
            return Flag(AreEqual(left, Sum()));
        if (Accept("!="))
            return Flag(!AreEqual(left, Sum()));
        // The longer signs are tried first; `<` would otherwise match the start of `<=` and leave
        // the `=` behind.
        if (Accept("<="))
            return Flag(Number(left) <= Number(Sum()));
        if (Accept(">="))
            return Flag(Number(left) >= Number(Sum()));
        if (Accept("<"))
            return Flag(Number(left) < Number(Sum()));
        if (Accept(">"))
            return Flag(Number(left) > Number(Sum()));
        return left;
    }

    Value Sum() {
        // The loop works from left to right: 10 - 4 - 3 is 3, not 9.
        for (Value left = Product();;) {
            if (Accept("+"))
                left = NumberValue(Number(left) + Number(Product()));
            else if (Accept("-"))
                left = NumberValue(Number(left) - Number(Product()));
            else
                return left;
        }
    }

    Value Product() {
        for (Value left = Unary();;) {
            if (Accept("*"))
                left = NumberValue(Number(left) * Number(Unary()));
            else if (Accept("/"))
                left = NumberValue(Number(left) / Number(Unary()));
            else if (Accept("%"))
                left = NumberValue(std::fmod(Number(left), Number(Unary())));
            else
                return left;
        }
    }

    // An index binds tighter than a sign, so `-a[0]` negates the element, while `!a == b` compares
    // the result of `!a`.
    Value Unary() {
        if (Accept("-"))
            return NumberValue(-Number(Unary()));
        if (Accept("!"))
            return Flag(!IsTruthy(Unary()));
        Value value = Operand();
        while (Accept("["))
            value = Element(value);
        return value;
    }

    // The opening bracket is already taken. A key that a map lacks gives null, which `||` can
    // replace, while a list index below 0 or from the list's size up is an error.
    Value Element(const Value& container) {
        const Value key = Choice();
        Expect("]");
        if (container.IsMap()) {
            const Value* entry = container.Find(key.AsText());
            return entry ? *entry : Value();
        }
        if (!container.IsList() || Number(key) < 0 || Number(key) >= static_cast<double>(container.Items().size()))
            Fail("an index within a list");
        return container.Items()[ToInt<std::size_t>(Number(key))];
    }

    Value Operand() {
        if (Accept("(")) {
            Value inner = Choice();
            Expect(")");
            return inner;
        }
        if (Accept("'")) {
            // Without a closing quote this takes the whole rest, and Expect then fails. There is
            // no escape, so a text cannot hold a single quote.
            Value text(Take(std::min(m_Rest.find('\''), m_Rest.size())));
            Expect("'");
            return text;
        }
        // The dollar is optional. Accept also skips the blanks before a name or number, which the
        // steps below would not do.
        Accept("$");
        if (const std::string_view name = Take(DottedNameLength(m_Rest)); !name.empty()) {
            // These words are tested before the scope, so a parameter with such a name cannot be
            // read here.
            if (name == "true" || name == "false" || name == "null")
                return Value::FromWord(std::string(name));
            return Accept("(") ? Call(name) : m_Scope.Get(name, m_Where);
        }
        double number = 0;
        const auto [end, error] = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), number);
        if (error != std::errc())
            Fail("a number, a name or a bracket");
        Take(static_cast<std::size_t>(end - m_Rest.data()));
        return NumberValue(number);
    }

    Value Call(std::string_view name) {
        using Function = double (*)(double, double);
        // Every entry takes two arguments, and those that need one ignore the second. Angles are
        // in degrees, so sin(30) is 0.5.
        static const std::map<std::string_view, Function> functions{
            {"sin", [](double a, double) { return std::sin(glm::radians(a)); }},
            {"cos", [](double a, double) { return std::cos(glm::radians(a)); }},
            {"abs", [](double a, double) { return std::abs(a); }},
            {"floor", [](double a, double) { return std::floor(a); }},
            {"sqrt", [](double a, double) { return std::sqrt(a); }},
            {"pow", [](double a, double b) { return std::pow(a, b); }},
            {"min", [](double a, double b) { return std::min(a, b); }},
            {"max", [](double a, double b) { return std::max(a, b); }},
        };
        const Value first = Choice();
        const double second = Accept(",") ? Number(Choice()) : 0;
        Expect(")");
        if (name == "len" && first.IsList())
            return NumberValue(static_cast<double>(first.Items().size()));
        if (!functions.contains(name))
            Fail("sin, cos, abs, floor, sqrt, pow, min, max, or len of a list");
        return NumberValue(functions.at(name)(Number(first), second));
    }

    static bool AreEqual(const Value& a, const Value& b) {
        return a.IsNumber() && b.IsNumber() ? a.AsReal() == b.AsReal() : a == b;
    }

    double Number(const Value& value) const {
        if (!value.IsNumber())
            Fail("a number in place of " + value.Summary());
        return value.AsReal();
    }

    // `length` must not exceed what is left, as remove_prefix does not check it; callers therefore
    // clamp the npos of a failed search to the size.
    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_Rest.substr(0, length);
        m_Rest.remove_prefix(length);
        return taken;
    }

    void SkipBlanks() { Take(std::min(m_Rest.find_first_not_of(' '), m_Rest.size())); }

    bool Accept(std::string_view token) {
        SkipBlanks();
        return m_Rest.starts_with(token) && !Take(token.size()).empty();
    }

    void Expect(std::string_view token) {
        if (!Accept(token))
            Fail(token);
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw DataError(m_Where, fmt::format("expected {} in ${{{}}}", expected, m_Text));
    }

    std::string_view m_Text;
    std::string_view m_Rest;
    const ParameterScope& m_Scope;
    Platform::SourceLocation m_Where;
};

} // namespace

Value EvaluateExpression(std::string_view expression, const ParameterScope& scope, Platform::SourceLocation where) {
    return Evaluator(expression, scope, where).Whole();
}

bool IsTruthy(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null: return false;
    case Value::Kind::Bool: return value.AsBool();
    case Value::Kind::Integer:
    case Value::Kind::Real: return value.AsReal() != 0;
    case Value::Kind::Text: return !value.AsText().empty();
    case Value::Kind::List: return !value.Items().empty();
    case Value::Kind::Map: return true;
    }
    return false;
}

// Fourteen digits drop the noise of binary fractions: 0.1 + 0.2 gives 0.3, and 6 / 2 gives 3
// without a point.
Value NumberValue(double number) {
    return Value::FromWord(fmt::format("{:.14g}", number));
}

std::size_t DottedNameLength(std::string_view text) {
    if (text.empty() || IsDigit(text[0]) || !IsNameCharacter(text[0]))
        return 0;
    std::size_t length = 1;
    // A dot counts only with a name character after it: "size.0" gives 6, "size." gives 4 and "2x"
    // gives 0.
    while (length < text.size() && (IsNameCharacter(text[length]) || (text[length] == '.' && length + 1 < text.size() &&
                                                                      IsNameCharacter(text[length + 1]))))
        ++length;
    return length;
}

} // namespace Engine
