#pragma once

#include "platform/Value.h"

namespace Platform {

// Lists and maps may nest this deep. Deeper data is refused in both directions, so what is written can be read.
constexpr int k_MaxJsonDepth = 100;

enum class JsonStyle { Compact, Indented };

// Throws a DataError that gives line and column when the text is not one whole JSON value.
Value ParseJson(std::string_view text);

// A real always gets a point or an exponent, so it reads back as a real. What JSON cannot hold becomes the nearest
// thing that it can: an infinity the largest finite number, not-a-number zero, and broken UTF-8 the replacement mark.
std::string WriteJson(const Value& value, JsonStyle style = JsonStyle::Compact);

} // namespace Platform
