#pragma once

#include "game/Game.h"

namespace Tovak {

// Turns amounts of any size into short texts such as 1.50K or 4.00ab, and back. A suffix stands for a power of 1000:
// K, M, B, T, and then aa to ap.
namespace LargeNumberCalculator {

constexpr std::string_view k_MoneyFormat = "{0:0.00}{1}";

// In the format, {0} is the scaled number and {1} its suffix. A number below 1000 is left as it is.
std::string FormatNumber(double number, std::string_view formatString = k_MoneyFormat);

// These read unsigned numbers with an optional suffix, and throw std::invalid_argument for anything else.
double ParseNumber(std::string_view input);
std::string Add(std::string_view originalString, std::string_view valueToAdd);

// Such numbers joined by + - * and /, with products before sums.
double Calculate(std::string_view input);

} // namespace LargeNumberCalculator

} // namespace Tovak
