#pragma once

#include "engine/data/DateTime.h"

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <variant>

namespace Engine {

// A malformed pattern, or a placeholder without an argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Anything that can fill a placeholder. Flags read "True" and "False", and enums give their names.
class FormatArgument {
public:
    FormatArgument(std::same_as<bool> auto flag) : m_Value(std::string(flag ? "True" : "False")) {}
    FormatArgument(std::same_as<char> auto letter) : m_Value(std::string(1, letter)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArgument(T number) : m_Value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : m_Value(number) {}
    FormatArgument(double number) : m_Value(number) {}
    FormatArgument(NamedEnum auto member) : m_Value(EnumName(member)) {}
    FormatArgument(std::string text) : m_Value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(const char* text) : m_Value(std::string(text)) {}
    FormatArgument(DateTime moment) : m_Value(moment) {}
    FormatArgument(TimeSpan span) : m_Value(span) {}

private:
    friend std::string ToText(const FormatArgument& value, std::string_view format);

    std::variant<std::int64_t, float, double, std::string, DateTime, TimeSpan> m_Value;
};

// One value as text, the same in every locale. Texts ignore the format; DateTime and TimeSpan describe their own.
// For numbers:
//
//     none, G, R   the shortest text that reads back as the same number: 0.1, 1500, 1E+21
//     F2  N0  P0   fixed decimals: 1234.50    with thousands: 1,235    as a percentage: 50 %
//     C   E2       as a price: $1,234.50      with an exponent: 1.23E+003
//     D2  X2       whole numbers only, padded with zeros: 07, and in hexadecimal
//     0.## #,0 00  a picture: 0 is a digit, # a digit unless it is an idle zero, and other characters are kept
//
// Numbers are rounded as people read them: first to 15 digits (7 for a float), then with halves away from zero, so that
// 2.675 gives 2.68.
std::string ToText(const FormatArgument& value, std::string_view format = {});

// Fills the placeholders {index}, {index:format} and {index,width:format}; a negative width pads on the right, and
// doubled braces stand for themselves. Spare arguments are fine. Throws a FormatError.
//
//     Format("{0:0.00}{1}", 1.5, "K")      Format("{0:D2}:{1:D2}", minutes, seconds)      Format(R"({0:mm\:ss})", left)
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace Engine
