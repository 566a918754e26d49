#include "engine/data/NumberText.h"

#include "engine/data/Format.h"
#include "engine/data/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

constexpr int k_FloatDigits = 7;
constexpr int k_DoubleDigits = 15;
constexpr int k_IntegerDigits = 19;
constexpr int k_LowestPlainExponent = -4;

// A number as decimal digits, so that it is rounded as it is read and not as it is stored.
class Decimal {
public:
    // Without a count of digits, the fewest that read back as the same number.
    template <std::floating_point Real>
    static Decimal Of(Real number, std::optional<int> digits) {
        std::array<char, 128> buffer;
        char* const limit = buffer.data() + buffer.size();
        constexpr auto style = std::chars_format::scientific;
        char* const end = digits ? std::to_chars(buffer.data(), limit, std::abs(number), style, *digits - 1).ptr
                                 : std::to_chars(buffer.data(), limit, std::abs(number), style).ptr;
        const std::vector<std::string> parts = Strings::Split({buffer.data(), end}, 'e');
        // The scientific style always writes a whole exponent, and at() and value() throw should it not.
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        return {number < 0, Strings::Replace(parts.at(0), ".", ""), Strings::ParseInt(parts.at(1)).value() + 1};
    }

    static Decimal Of(std::int64_t number) {
        const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
        return {number < 0, digits, static_cast<int>(digits.size())};
    }

    // What rounds to zero has no sign.
    std::string Sign() const { return m_IsNegative && !m_Digits.empty() ? "-" : ""; }
    int Exponent() const { return m_Digits.empty() ? 0 : m_Point - 1; }
    int DigitCount() const { return static_cast<int>(m_Digits.size()); }

    Decimal Shifted(int places) const { return {m_IsNegative, m_Digits, m_Point + places}; }
    Decimal WithDecimals(int decimals) const { return WithDigits(m_Point + decimals); }

    Decimal WithDigits(int count) const {
        if (count >= DigitCount())
            return *this;
        std::string kept = m_Digits.substr(0, static_cast<std::size_t>(std::max(count, 0)));
        if (DigitAt(count) < '5')
            return {m_IsNegative, kept, m_Point};
        kept.erase(kept.find_last_not_of('9') + 1);
        if (kept.empty())
            return {m_IsNegative, "1", m_Point + 1};
        ++kept.back();
        return {m_IsNegative, kept, m_Point};
    }

    // All its digits, without the sign, and padded with zeros to at least that many before and after the point.
    std::string Text(int wholeDigits, int decimals, bool hasThousands = false) const {
        std::string text;
        for (int left = std::max(m_Point, wholeDigits); left > 0; --left) {
            text += DigitAt(m_Point - left);
            if (hasThousands && left > 1 && left % 3 == 1)
                text += ',';
        }
        for (int place = 0; place < std::max(DigitCount() - m_Point, decimals); ++place)
            text.append(place == 0 ? "." : "") += DigitAt(m_Point + place);
        return text;
    }

private:
    Decimal(bool isNegative, std::string digits, int point) : m_IsNegative(isNegative), m_Digits(std::move(digits)) {
        m_Digits.erase(m_Digits.find_last_not_of('0') + 1);
        m_Point = m_Digits.empty() ? 0 : point;
    }

    char DigitAt(int index) const {
        return index >= 0 && index < DigitCount() ? m_Digits[static_cast<std::size_t>(index)] : '0';
    }

    bool m_IsNegative;
    std::string m_Digits; // without zeros at either end
    int m_Point;          // how many of them stand before the point
};

// A letter with an optional precision, such as "F2". No format at all is "G".
struct LetterFormat {
    char Letter = 'G';
    bool IsLowerCase = false;
    std::optional<int> Precision;

    static std::optional<LetterFormat> Parse(std::string_view format) {
        if (format.empty())
            return LetterFormat();
        const char letter = Strings::ToUpper(format.substr(0, 1)).front();
        if (letter < 'A' || letter > 'Z' || format.size() > 3 ||
            format.find_first_not_of("0123456789", 1) != format.npos)
            return std::nullopt;
        return LetterFormat{letter, letter != format.front(), Strings::ParseInt(format.substr(1))};
    }

    bool IsShortest() const { return Letter == 'R' || (Letter == 'G' && Precision.value_or(0) == 0); }
};

std::string Fixed(const Decimal& number, int decimals, bool hasThousands, std::string_view symbol = "") {
    const Decimal rounded = number.WithDecimals(decimals);
    return rounded.Sign().append(symbol) + rounded.Text(1, decimals, hasThousands);
}

std::string Scientific(const Decimal& number, int decimals, int exponentDigits, bool isLowerCase) {
    const int exponent = number.Exponent();
    return fmt::format("{}{}{}{:+0{}}", number.Sign(), number.Shifted(-exponent).Text(1, decimals),
                       isLowerCase ? 'e' : 'E', exponent, exponentDigits + 1);
}

std::string General(const Decimal& number, int plainDigits, bool isLowerCase) {
    if (number.Exponent() < k_LowestPlainExponent || number.Exponent() >= plainDigits)
        return Scientific(number, 0, 2, isLowerCase);
    return number.Sign() + number.Text(1, 0);
}

std::string ByLetter(const Decimal& number, const LetterFormat& format, int typeDigits) {
    if (format.IsShortest())
        return General(number, std::max(typeDigits, number.DigitCount()), format.IsLowerCase);
    const int precision = format.Precision.value_or(format.Letter == 'E' ? 6 : 2);
    switch (format.Letter) {
    case 'F': return Fixed(number, precision, false);
    case 'N': return Fixed(number, precision, true);
    case 'C': return Fixed(number, precision, true, "$");
    case 'P': return Fixed(number.Shifted(2), precision, true) + " %";
    case 'E': return Scientific(number.WithDigits(precision + 1), precision, 3, format.IsLowerCase);
    case 'G': return General(number.WithDigits(precision), precision, format.IsLowerCase);
    default: throw FormatError(fmt::format("the format {} does not fit this number", format.Letter));
    }
}

// A format such as "+#,0.0# %", split into the places for digits and the text around them.
struct Picture {
    std::string Before, Places, After;
    bool IsPercentage = false;

    explicit Picture(std::string_view format) {
        char openQuote = 0;
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char letter = format[i];
            std::string& literal = Places.empty() ? Before : After;
            if (openQuote != 0 && letter != openQuote) {
                literal += letter;
            } else if (letter == '\'' || letter == '"') {
                openQuote = openQuote == 0 ? letter : '\0';
            } else if (letter == '\\') {
                literal += format.substr(++i, 1);
            } else if (After.empty() && Strings::Contains("0#.,", {&letter, 1})) {
                Places += letter;
            } else {
                IsPercentage |= letter == '%';
                literal += letter;
            }
        }
    }

    std::string Fill(const Decimal& number) const {
        if (Places.empty())
            return Before;
        const std::vector<std::string> sides = Strings::Split(Strings::Replace(Places, ",", "") + '.', '.');
        const std::string& whole = sides[0];
        const std::string& fraction = sides[1];
        const auto wholeDigits = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size()));
        const auto decimals = static_cast<int>(fraction.rfind('0') + 1);
        const Decimal rounded = number.Shifted(IsPercentage ? 2 : 0).WithDecimals(static_cast<int>(fraction.size()));
        return rounded.Sign() + Before + rounded.Text(wholeDigits, decimals, Strings::Contains(Places, ",")) + After;
    }
};

template <std::floating_point Real>
std::string RealText(Real number, std::string_view format, int typeDigits) {
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    const std::optional<LetterFormat> letter = LetterFormat::Parse(format);
    if (!letter)
        return Picture(format).Fill(Decimal::Of(number, typeDigits));
    const auto digits = letter->IsShortest() ? std::nullopt : std::optional(typeDigits);
    return ByLetter(Decimal::Of(number, digits), *letter, typeDigits);
}

} // namespace

std::string NumberText(std::int64_t number, std::string_view format) {
    const Decimal digits = Decimal::Of(number);
    const std::optional<LetterFormat> letter = LetterFormat::Parse(format);
    if (!letter)
        return Picture(format).Fill(digits);
    const int width = std::max(letter->Precision.value_or(1), 1);
    if (letter->Letter == 'D')
        return digits.Sign() + digits.Text(width, 0);
    if (letter->Letter != 'X')
        return ByLetter(digits, *letter, k_IntegerDigits);
    const std::string hexadecimal = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), width);
    return letter->IsLowerCase ? hexadecimal : Strings::ToUpper(hexadecimal);
}

std::string NumberText(float number, std::string_view format) {
    return RealText(number, format, k_FloatDigits);
}

std::string NumberText(double number, std::string_view format) {
    return RealText(number, format, k_DoubleDigits);
}

} // namespace Engine
