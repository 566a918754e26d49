#pragma once

#include "platform/Value.h"
#include "playtest/Monkey.h"

#include <iosfwd>

namespace Playtest {

class Arguments;

// The script language of docs/playtest.md.
class Interpreter {
public:
    // The most that a line of a script may hold. A longer one ends the script with a failure, since it is no command.
    static constexpr std::size_t k_LongestLine = 1 << 16;

    explicit Interpreter(Driver& driver) : m_Driver(driver), m_Monkey(driver) {}

    // The answer to one line, with `ok` and perhaps `error`; nothing for a blank line or a comment.
    std::optional<Platform::Value> Run(std::string_view line);

    // Answers line after line in JSON and quits the game at the end. True when no command failed and no error was
    // logged.
    bool RunScript(std::istream& script, std::ostream& answers);

private:
    using Value = Platform::Value;

    // A command reads its arguments and gives what is to be done, so that a faulty line does nothing at all.
    using Work = std::function<void(Value& answer)>;

    struct Command {
        std::string_view Name;
        std::string_view Usage;
        Work (Interpreter::*Read)(Arguments&);
    };

    static std::span<const Command> Commands();
    Work Read(Arguments& arguments);
    Vec2 ReadPixel(Arguments& arguments) const;
    std::function<Vec2()> ReadPlace(Arguments& arguments) const;

    Work Wait(Arguments& arguments);
    Work Tap(Arguments& arguments);
    Work Hold(Arguments& arguments);
    Work Drag(Arguments& arguments);
    Work Pinch(Arguments& arguments);
    Work Until(Arguments& arguments);
    Work Expect(Arguments& arguments);
    Work ExpectNo(Arguments& arguments);
    Work ExpectTidy(Arguments& arguments);
    Work Away(Arguments& arguments);
    Work Look(Arguments& arguments);
    Work Screenshot(Arguments& arguments);
    Work Service(Arguments& arguments);
    Work AllowError(Arguments& arguments);
    Work Flag(Arguments& arguments);
    Work Grow(Arguments& arguments);
    Work Travel(Arguments& arguments);
    Work Autoplay(Arguments& arguments);
    Work Follow(Arguments& arguments);
    Work PlayAtRandom(Arguments& arguments);
    Work PlayAsStranger(Arguments& arguments);
    Work Measure(Arguments& arguments);
    Work Restart(Arguments& arguments);
    Work Kill(Arguments& arguments);
    Work Quit(Arguments& arguments);

    Driver& m_Driver;
    Monkey m_Monkey;
};

} // namespace Playtest
