/*
 * Splits a script line into words once, in the constructor, and then hands them out from left to
 * right. Text moves the position on, Number builds on Text and Count on Number, so every check of
 * a narrower kind includes the wider ones. IsNumberNext and ExpectNoMore look without taking.
 */
#include "playtest/Arguments.h"

#include "engine/data/Strings.h"
#include "playtest/Driver.h"

namespace Playtest {

namespace Strings = Engine::Strings;

namespace {

constexpr std::string_view k_Spaces = " \t\r\n";

// Both take their word off the front of the line.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    // Starts at 1 to pass over the opening quote.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // A backslash gives way to the character after it, whichever that is, so "a\"b" is read as
        // a"b and the inner quote does not end the word.
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        text += line[i];
    }
    throw Failure("a quote is not closed");
}

std::string TakeBare(std::string_view& line) {
    // Without a further space the search gives npos, and substr then takes the whole rest.
    std::string text(line.substr(0, line.find_first_of(k_Spaces)));
    line.remove_prefix(text.size());
    return text;
}

} // namespace

Arguments::Arguments(std::string_view line) {
    while (true) {
        // A line of nothing but spaces gives npos, which the minimum turns into the line's length,
        // so it ends up empty.
        line.remove_prefix(std::min(line.find_first_not_of(k_Spaces), line.size()));
        if (line.empty() || line.front() == '#')
            return;
        // Noted before the word is taken, since taking it moves the front of the line.
        const bool isQuoted = line.front() == '"';
        m_Words.push_back({isQuoted ? TakeQuoted(line) : TakeBare(line), isQuoted});
    }
}

bool Arguments::IsNumberNext() const {
    return !IsEmpty() && !m_Words[m_Next].IsQuoted && Strings::ParseDouble(m_Words[m_Next].Text);
}

std::string Arguments::Text(std::string_view name) {
    // An empty pair of quotes counts as missing too.
    if (IsEmpty() || m_Words[m_Next].Text.empty())
        throw Failure(fmt::format("{} is missing", name));
    return m_Words[m_Next++].Text;
}

double Arguments::Number(std::string_view name, double lowest, double highest) {
    const std::string text = Text(name);
    const std::optional<double> number = Strings::ParseDouble(text);
    if (!number || *number < lowest || *number > highest)
        throw Failure(fmt::format("{} must be a number from {} to {}, not \"{}\"", name, lowest, highest, text));
    return *number;
}

int Arguments::Count(std::string_view name, int lowest, int highest) {
    const double number = Number(name, lowest, highest);
    // Number has already checked the range, so this only turns away fractions: 2.5 differs from
    // its floor, 2.
    if (number != std::floor(number))
        throw Failure(fmt::format("{} must be a whole number, not {}", name, number));
    return Engine::ToInt(number);
}

void Arguments::ExpectNoMore() const {
    if (!IsEmpty())
        throw Failure(fmt::format("\"{}\" is one word too many", m_Words[m_Next].Text));
}

} // namespace Playtest
