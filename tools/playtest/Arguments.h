#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

// The words of one script line, taken from the left. Quotes keep spaces and know \" and \\; an unquoted # that starts
// a word begins a comment. Whatever is missing, malformed or out of range throws a Failure that names it.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return m_Next == m_Words.size(); }

    // A quoted number is a text.
    bool IsNumberNext() const;

    std::string Text(std::string_view name);
    double Number(std::string_view name, double lowest, double highest);
    int Count(std::string_view name, int lowest, int highest);

    void ExpectNoMore() const;

private:
    struct Word {
        std::string Text;
        bool IsQuoted = false;
    };

    std::vector<Word> m_Words;
    std::size_t m_Next = 0;
};

} // namespace Playtest
