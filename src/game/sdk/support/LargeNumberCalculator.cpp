/*
 * Formatting divides by 1000 until the number fits and picks the suffix by the count of divisions;
 * parsing finds the suffix and multiplies back by the same power. Add and Calculate work on plain
 * doubles between the two, so precision is lost to text only when a result is formatted.
 */
#include "game/sdk/support/LargeNumberCalculator.h"

#include "engine/data/Format.h"
#include "engine/data/Strings.h"

namespace Tovak {

namespace {

constexpr double k_Step = 1000;
// The position in this table is the power of 1000, so reordering or inserting entries changes what
// existing texts mean.
constexpr std::array<std::string_view, 21> k_Suffixes = {"",   "K",  "M",  "B",  "T",  "aa", "ab",
                                                         "ac", "ad", "ae", "af", "ag", "ah", "ai",
                                                         "aj", "ak", "al", "am", "an", "ao", "ap"};

} // namespace

std::string LargeNumberCalculator::FormatNumber(double number, std::string_view formatString) {
    std::size_t index = 0;
    // Stops at the last suffix, after which the number before "ap" simply grows. 1,500,000 is
    // divided twice and reads 1.50M.
    for (; number >= k_Step && index + 1 < k_Suffixes.size(); ++index)
        number /= k_Step;
    return Format(formatString, number, k_Suffixes[index]);
}

double LargeNumberCalculator::ParseNumber(std::string_view input) {
    const std::string text = Strings::Trim(input);
    // Text made only of digits and dots gives npos, which the min turns into the full length. The
    // rest is then empty and matches the first suffix, a factor of 1.
    const std::size_t digitCount = std::min(text.find_first_not_of("0123456789."), text.size());

    const std::string rest = Strings::Trim(text.substr(digitCount));
    const auto suffix = std::ranges::find(k_Suffixes, rest);
    if (suffix == k_Suffixes.end())
        throw std::invalid_argument(fmt::format("Invalid abbreviation '{}'", rest));

    const std::optional<double> number = Strings::ParseDouble(text.substr(0, digitCount));
    if (!number)
        throw std::invalid_argument(fmt::format("'{}' does not begin with a number", text));
    return std::pow(k_Step, static_cast<double>(suffix - k_Suffixes.begin())) * *number;
}

std::string LargeNumberCalculator::Add(std::string_view originalString, std::string_view valueToAdd) {
    // The sum is rounded by the money format: "900" and "200" give "1.10K", but "1.00M" and "1"
    // give "1.00M" again.
    return FormatNumber(ParseNumber(originalString) + ParseNumber(valueToAdd));
}

// The last of the weakest operators is applied last.
double LargeNumberCalculator::Calculate(std::string_view input) {
    // Splitting at the last operator groups from the left: "10-2-3" becomes (10-2)-3, which is 5.
    // "2+3*4" splits at the plus first, so the product is worked out inside the right half and the
    // result is 14.
    std::size_t split = input.find_last_of("+-");
    if (split == std::string_view::npos)
        split = input.find_last_of("*/");
    if (split == std::string_view::npos)
        return ParseNumber(input);

    const double left = Calculate(input.substr(0, split));
    const double right = Calculate(input.substr(split + 1));
    switch (input[split]) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    default:
        if (right == 0)
            throw std::invalid_argument(fmt::format("'{}' divides by zero", input));
        return left / right;
    }
}

} // namespace Tovak
