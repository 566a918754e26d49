#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small helpers for UTF-8 text. Case and white space mean those of ASCII, in every locale.
namespace Engine::Strings {

std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view every, std::string_view with);

// Split keeps empty pieces, so Join undoes it.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// Fills up with spaces to a width in characters.
std::string PadLeft(std::string_view text, int width);
std::string PadRight(std::string_view text, int width);

// The whole text as a number, with white space around it allowed; nothing when it is malformed, out of range or not
// finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Engine::Strings
