#include "engine/data/Format.h"

#include "engine/data/NumberText.h"
#include "engine/data/Strings.h"

namespace Engine {

namespace {

constexpr int k_WidestField = 1000;

[[noreturn]] void Refuse(std::string_view problem, std::string_view where) {
    throw FormatError(std::string(problem) + ": " + std::string(where));
}

// What stands between a pair of braces, filled in.
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::vector<std::string> numbers = Strings::Split(placeholder.substr(0, colon), ',');
    const std::optional<int> index = Strings::ParseInt(numbers[0]);
    const std::optional<int> width = numbers.size() == 1 ? 0 : Strings::ParseInt(numbers[1]);
    if (!index || !width || numbers.size() > 2 || *width < -k_WidestField || *width > k_WidestField)
        Refuse("malformed placeholder", placeholder);
    if (*index < 0 || *index >= std::ssize(arguments))
        Refuse("no argument for the placeholder", placeholder);

    const std::string_view format = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
    const std::string text = ToText(arguments[static_cast<std::size_t>(*index)], format);
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

} // namespace

std::string ToText(const FormatArgument& value, std::string_view format) {
    const auto write = [format]<class T>(const T& held) {
        if constexpr (std::is_arithmetic_v<T>)
            return NumberText(held, format);
        else if constexpr (std::same_as<T, std::string>)
            return held;
        else
            return held.ToText(format);
    };
    return std::visit(write, value.m_Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[++at];
        } else if (rest.starts_with('{') || rest.starts_with('}')) {
            const std::size_t close = rest.find_first_of("{}", 1);
            if (rest.front() != '{' || close == rest.npos || rest[close] != '}')
                Refuse("unbalanced braces in the pattern", pattern);
            text += FillPlaceholder(rest.substr(1, close - 1), arguments);
            at += close;
        } else {
            text += rest.front();
        }
    }
    return text;
}

} // namespace Engine
