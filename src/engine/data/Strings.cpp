/*
 * Text helpers that work on bytes yet leave UTF-8 intact, because they look for ASCII characters
 * or whole substrings. Trimmed serves trimming, the blank test and number parsing, while
 * MapAlphabet serves both case changes and the comparison that ignores case. The four parsers
 * share one template and report failure as an empty optional.
 */
#include "engine/data/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Strings {

namespace {

constexpr std::string_view k_WhiteSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(k_WhiteSpace);
    // Text of nothing but white space needs its own case, since there is no first character to cut
    // from.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(k_WhiteSpace) - first + 1);
}

std::string MapAlphabet(std::string_view text, char fromA, char toA) {
    std::string result(text);
    // Bytes of multi-byte characters lie outside both ASCII alphabets, so an accented letter
    // passes through unchanged.
    for (char& letter : result)
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = static_cast<char>(letter - fromA + toA);
    return result;
}

std::string Padding(std::string_view text, int width) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
    // has length 1. A width at or below the length, even a negative one, gives no padding.
    const auto length = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    return std::string(static_cast<std::size_t>(width > length ? width - length : 0), ' ');
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and
    // thus fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping before the end rejects text such as "12a". The finite test is needed because
    // std::from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string ToLower(std::string_view text) {
    return MapAlphabet(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return MapAlphabet(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded, so accented letters that differ in case count as different.
    return ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view every, std::string_view with) {
    std::string result;
    // The search resumes behind each match and never sees inserted text: replacing "aa" with "b"
    // in "aaa" gives "ba". An empty `every` would match forever without consuming anything, so it
    // leaves the text as it is.
    for (std::size_t at = text.find(every); !every.empty() && at != text.npos; at = text.find(every)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + every.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means that empty text gives a single empty piece, and "a,,b" gives
    // "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

std::string PadLeft(std::string_view text, int width) {
    return Padding(text, width).append(text);
}

std::string PadRight(std::string_view text, int width) {
    return std::string(text) + Padding(text, width);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

} // namespace Engine::Strings
