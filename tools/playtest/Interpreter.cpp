/*
 * Turns lines of text into calls on the Driver and answers each command with a map. Run works in
 * two stages: Read finds the command in the table and lets its method take the arguments, and the
 * Work that comes back then acts on the game and may add to the answer. Failures travel as
 * exceptions up to Run, which makes them an answer with `ok` false. RunScript feeds Run from a
 * stream until the script ends, a fault stops it or the game no longer runs. Between lines the
 * interpreter itself keeps nothing but its Driver reference and its Monkey.
 */
#include "playtest/Interpreter.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/Strings.h"
#include "engine/ui/UiAudit.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/services/local/LocalServices.h"
#include "playtest/Arguments.h"
#include "playtest/GrownTown.h"
#include "playtest/Look.h"
#include "playtest/Stranger.h"
#include "playtest/autoplay/AutoPlayer.h"

#include <istream>
#include <ostream>

namespace Playtest {

using Platform::Value;
using Tovak::TovakSDK;

namespace {

// One command that lets game time pass plays at most an hour of it, which takes seconds of real time even in a grown
// town: every frame is played, and a longer span, frame for frame, would take many minutes. An absence longer than
// that is `away`.
constexpr double k_LongestWait = 3600;
// The scripted player plays towards a goal: the last era is reached in well under half a game day, which takes some
// twenty minutes of real time. A goal further off is several commands, each of at most half a game day.
constexpr double k_LongestAutoplay = 12 * 3600;
// Holds in both directions, since an absence may be negative. It comes to nearly 32 years.
constexpr double k_LongestAbsence = 1e9;
// The weakest pinch is the inverse, 1 / 20 = 0.05, so zero and negative factors are refused.
constexpr double k_StrongestPinch = 20;
constexpr double k_SecondsPerMinute = 60;
constexpr int k_LastEra = 6;
// A move takes some 20 ms of real time in a grown town, so the most moves of one command take about half an hour.
constexpr int k_MostMoves = 100'000;
// The journey on the map, the loading panel and the new town's first frames.
constexpr double k_LongestJourney = 60;

double ReadSeconds(Arguments& arguments) {
    return arguments.Number("SECONDS", 0, k_LongestWait);
}

// Mixes two units: the time of each era and `lull_ends_at` are divided down to minutes, so 90
// seconds show as 1.5, while both `longest_lull` entries stay in seconds.
void DescribeProgress(const AutoPlayer& player, Value& answer) {
    Value& minutes = answer.Set("minutes", Value::Map());
    for (const auto& [era, seconds] : player.SecondsByEra())
        minutes.Set(std::to_string(era), ToThousandths(seconds / k_SecondsPerMinute));
    Value& levels = answer.Set("levels", Value::Map());
    for (const auto& [zone, level] : ZoneLevels())
        levels.Set(zone, level);
    answer.Set("longest_lull", ToThousandths(player.LongestLull()));

    // `missions` and `gates` are pairs with the part done first and the total second, so 3 claimed
    // out of 5 gives [3, 5].
    Value& eras = answer.Set("eras", Value::Map());
    for (const auto& [era, record] : player.Eras())
        eras.Set(std::to_string(era),
                 Value::Map({{"missions", Value::List({record.MissionsClaimed, record.Missions})},
                             {"missions_left", Value::List({record.MissionsLeft.begin(), record.MissionsLeft.end()})},
                             {"gates", Value::List({record.GatesPassed, record.Gates})},
                             {"travel", record.IsTravelMet},
                             {"maxed", record.IsMaxed},
                             {"longest_lull", ToThousandths(record.LongestLull)},
                             {"lull_ends_at", ToThousandths(record.LongestLullEnd / k_SecondsPerMinute)}}));
}

} // namespace

// A new command needs a row here and a method that returns its Work; Read and the list of names in
// its error message both go by this table. The array is static, so the returned span stays valid
// after the call.
std::span<const Interpreter::Command> Interpreter::Commands() {
    static constexpr Command k_Commands[] = {
        {"wait", "wait SECONDS", &Interpreter::Wait},
        {"tap", "tap X Y, or tap \"NAME\"", &Interpreter::Tap},
        {"hold", "hold X Y SECONDS, or hold \"NAME\" SECONDS", &Interpreter::Hold},
        {"drag", "drag X1 Y1 X2 Y2, or drag \"NAME\" DX DY", &Interpreter::Drag},
        {"pinch", "pinch FACTOR", &Interpreter::Pinch},
        {"until", "until \"TEXT\" SECONDS", &Interpreter::Until},
        {"expect", "expect \"TEXT\"", &Interpreter::Expect},
        {"expect-no", "expect-no \"TEXT\"", &Interpreter::ExpectNo},
        {"expect-tidy", "expect-tidy", &Interpreter::ExpectTidy},
        {"away", "away SECONDS", &Interpreter::Away},
        {"look", "look", &Interpreter::Look},
        {"screenshot", "screenshot FILE.png", &Interpreter::Screenshot},
        {"service", "service NAME OUTCOME", &Interpreter::Service},
        {"allow-error", "allow-error \"TEXT\"", &Interpreter::AllowError},
        {"flag", "flag NAME on|off", &Interpreter::Flag},
        {"grow", "grow", &Interpreter::Grow},
        {"travel", "travel", &Interpreter::Travel},
        {"autoplay", "autoplay ERA MINUTES, autoplay for MINUTES, or autoplay max MINUTES", &Interpreter::Autoplay},
        {"follow", "follow SECONDS", &Interpreter::Follow},
        {"monkey", "monkey COUNT", &Interpreter::PlayAtRandom},
        {"stranger", "stranger SECONDS [\"NAME\"...]", &Interpreter::PlayAsStranger},
        {"stats", "stats", &Interpreter::Measure},
        {"restart", "restart", &Interpreter::Restart},
        {"kill", "kill", &Interpreter::Kill},
        {"quit", "quit", &Interpreter::Quit},
    };
    return k_Commands;
}

// Splitting the line is inside the try as well, so a malformed line becomes an answer like any
// other failure. An exception replaces the whole answer: what a Work had already added to it is
// lost. A Work that must report both results and a failure sets `ok` and `error` itself, as
// Autoplay does.
std::optional<Value> Interpreter::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        if (arguments.IsEmpty())
            return std::nullopt;
        Value answer = Value::Map({{"ok", true}});
        // Read has gone through all arguments before the Work it returns is called. With one
        // argument too many, `tap "NAME" 5` fails in Read and no finger comes down.
        Read(arguments)(answer);
        return answer;
    } catch (const std::exception& error) {
        return Value::Map({{"ok", false}, {"error", error.what()}});
    }
}

namespace {

// A line of a script, or a fault that ends the script: a line longer than any command, as from a device or a file that
// never ends one, or one that is no text. Nothing at the end of the script.
std::optional<std::string> ReadLine(std::istream& script, std::string& fault) {
    // Reading byte by byte applies the limit while the line grows, so an endless line is given up
    // after 65537 bytes instead of filling the memory. A line of exactly 65536 bytes still passes.
    std::string line;
    for (std::istream::int_type c = script.get(); c != std::istream::traits_type::eof(); c = script.get()) {
        if (c == '\n')
            return line;
        if (c == '\0') {
            fault = "the script holds a NUL byte, so it is no text";
            return std::nullopt;
        }
        line += static_cast<char>(c);
        if (line.size() > Interpreter::k_LongestLine) {
            fault = fmt::format("the line is longer than the {} bytes that a line of a script may hold",
                                Interpreter::k_LongestLine);
            return std::nullopt;
        }
    }
    // A last line without a newline still counts as a line. An empty line before the end was
    // returned above as an empty string, which keeps it apart from the end of the script.
    if (line.empty())
        return std::nullopt;
    return line;
}

} // namespace

// A command that fails does not stop the script; the lines after it still run, and the failure
// shows in the result. A fault from ReadLine does stop it, as there is no telling where the next
// command would start.
bool Interpreter::RunScript(std::istream& script, std::ostream& answers) {
    bool hasFailed = false;
    std::string fault;
    // Blank lines are counted too, because `continue` still raises the number, so the reported
    // line matches the one in the script. The condition ends the loop after a `quit`, whose own
    // answer has been written by then.
    for (int lineNumber = 1; m_Driver.IsRunning(); ++lineNumber) {
        const std::optional<std::string> line = ReadLine(script, fault);
        // Must come before the test of `line`: a fault also gives no line, and would otherwise
        // pass for the normal end of the script.
        if (!fault.empty()) {
            hasFailed = true;
            answers << Platform::WriteJson(Value::Map({{"ok", false}, {"error", fault}, {"line", lineNumber}})) << '\n'
                    << std::flush;
            break;
        }
        if (!line)
            break;
        std::optional<Value> answer = Run(*line);
        if (!answer)
            continue;
        if (!answer->At("ok").AsBool()) {
            hasFailed = true;
            answer->Set("line", lineNumber);
        }
        // Flushed at once, so that a program at the other end of a pipe can read this answer
        // before it sends the next line.
        answers << Platform::WriteJson(*answer) << '\n' << std::flush;
    }
    // A script that ended with `quit` has no game left to quit here. Quitting comes before the
    // error count is read, so errors logged on the way out count against the script as well.
    if (m_Driver.IsRunning())
        m_Driver.Quit();
    return !hasFailed && m_Driver.ErrorCount() == 0;
}

Interpreter::Work Interpreter::Read(Arguments& arguments) {
    const std::string name = arguments.Text("the command");
    const std::span<const Command> commands = Commands();
    const auto command = std::ranges::find(commands, name, &Command::Name);
    if (command == commands.end()) {
        std::vector<std::string_view> names;
        std::ranges::transform(commands, std::back_inserter(names), &Command::Name);
        throw Failure(fmt::format("unknown command \"{}\"; there are: {}", name, fmt::join(names, ", ")));
    }
    // Failures from reading the arguments get the usage added. Those from the Work do not, since
    // it runs later, in Run, when the syntax is known to be right. Other exceptions pass through
    // unchanged.
    try {
        Work work = (this->*command->Read)(arguments);
        arguments.ExpectNoMore();
        return work;
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}; usage: {}", failure.what(), command->Usage));
    }
}

// The bounds come from the size in the driver's options, so a pixel outside the screen is refused
// while the line is read. Braces evaluate from left to right, which makes the first number X.
Vec2 Interpreter::ReadPixel(Arguments& arguments) const {
    const auto [width, height] = m_Driver.GetOptions().Size;
    return {arguments.Number("X", 0, width), arguments.Number("Y", 0, height)};
}

// A pixel is settled here, but a name is looked up when the returned function is called. A target
// that is not there is therefore a failure of the Work, reported without the usage.
std::function<Vec2()> Interpreter::ReadPlace(Arguments& arguments) const {
    if (arguments.IsNumberNext())
        return [pixel = ReadPixel(arguments)] { return pixel; };
    return [name = arguments.Text("the place")] { return FindTarget(name).Pixel; };
}

Interpreter::Work Interpreter::Wait(Arguments& arguments) {
    return [this, seconds = ReadSeconds(arguments)](Value&) { m_Driver.Wait(seconds); };
}

Interpreter::Work Interpreter::Tap(Arguments& arguments) {
    return [this, place = ReadPlace(arguments)](Value&) { m_Driver.Tap(place()); };
}

Interpreter::Work Interpreter::Hold(Arguments& arguments) {
    // Read in a statement of its own, ahead of SECONDS: arguments are consumed in the order of the
    // calls, and the order in which captures are initialized should not decide it. Drag, Until and
    // Service do the same with their first argument.
    const auto place = ReadPlace(arguments);
    return [this, place, seconds = ReadSeconds(arguments)](Value&) { m_Driver.Hold(place(), seconds); };
}

// From a target, the distance is in screen units, so that a script drags as far at any size.
Interpreter::Work Interpreter::Drag(Arguments& arguments) {
    if (!arguments.IsNumberNext()) {
        const std::string name = arguments.Text("NAME");
        // Offsets may be negative, to drag left or up, unlike pixels, which start at 0.
        const double reach = Engine::Screen::k_GreatestHeight;
        const Vec2 distance(arguments.Number("DX", -reach, reach), arguments.Number("DY", -reach, reach));
        return [this, name, distance](Value&) {
            const Vec2 from = FindTarget(name).Pixel;
            // The scale is asked for when the drag happens. At 2 pixels per unit, a DX of 100
            // moves the finger 200 pixels.
            m_Driver.Drag(from, from + distance * Engine::Screen::Get().PixelsPerUnit());
        };
    }
    const Vec2 from = ReadPixel(arguments);
    return [this, from, to = ReadPixel(arguments)](Value&) { m_Driver.Drag(from, to); };
}

Interpreter::Work Interpreter::Pinch(Arguments& arguments) {
    const auto factor = static_cast<float>(arguments.Number("FACTOR", 1 / k_StrongestPinch, k_StrongestPinch));
    return [this, factor](Value&) { m_Driver.Pinch(factor); };
}

Interpreter::Work Interpreter::Until(Arguments& arguments) {
    const std::string text = arguments.Text("TEXT");
    return [this, text, seconds = ReadSeconds(arguments)](Value&) { m_Driver.WaitForText(text, seconds); };
}

// The same check as Until with a limit of 0, so the text gets no time to appear. A script that has
// to wait for it uses `until`.
Interpreter::Work Interpreter::Expect(Arguments& arguments) {
    return [this, text = arguments.Text("TEXT")](Value&) { m_Driver.WaitForText(text, 0); };
}

// Looks at one moment and does not wait, so a text that is still fading out or about to come needs
// a `wait` before this.
Interpreter::Work Interpreter::ExpectNo(Arguments& arguments) {
    return [text = arguments.Text("TEXT")](Value&) {
        if (IsTextVisible(text))
            throw Failure(fmt::format("a visible text contains \"{}\"", text));
    };
}

// The audit is taken when the Work runs, and all that it describes goes into one error, joined by
// semicolons.
Interpreter::Work Interpreter::ExpectTidy(Arguments&) {
    return [](Value&) {
        const Engine::UiAudit audit = Engine::UiAudit::Take();
        if (!audit.IsClean())
            throw Failure(Engine::Strings::Join(audit.Describe(), "; "));
    };
}

Interpreter::Work Interpreter::Away(Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", -k_LongestAbsence, k_LongestAbsence);
    return [this, seconds](Value&) { m_Driver.Away(seconds); };
}

Interpreter::Work Interpreter::Look(Arguments&) {
    return [this](Value& answer) {
        // The qualified name is needed, because inside the class `Look` means the member. The
        // entries are moved into the answer next to `ok` rather than nested under a key of their
        // own.
        Value look = Playtest::Look(m_Driver);
        for (auto& [key, value] : look.Entries())
            answer.Set(key, std::move(value));
    };
}

Interpreter::Work Interpreter::Screenshot(Arguments& arguments) {
    return [this, file = arguments.Text("FILE")](Value&) { m_Driver.Screenshot(file); };
}

Interpreter::Work Interpreter::Service(Arguments& arguments) {
    const std::string name = arguments.Text("NAME");
    return [this, name, outcome = arguments.Text("OUTCOME")](Value&) {
        m_Driver.World().Host().StandIns().SetNextOutcome(name, outcome);
    };
}

Interpreter::Work Interpreter::AllowError(Arguments& arguments) {
    return [this, text = arguments.Text("TEXT")](Value&) { m_Driver.AllowError(text); };
}

// The name is looked up and the state checked while reading, so a wrong state leaves the flag as
// it was. The Work holds a reference to the flag, not a copy, so Force acts on the flag that was
// found.
Interpreter::Work Interpreter::Flag(Arguments& arguments) {
    const Tovak::ABFlag& flag = Tovak::ABTestManager::FlagNamed(arguments.Text("NAME"));
    const std::string state = arguments.Text("on or off");
    if (state != "on" && state != "off")
        throw Failure(fmt::format("a flag is on or off, not \"{}\"", state));
    return [&flag, isOn = state == "on"](Value&) { flag.Force(isOn); };
}

// The restart shows the town as it was saved, without the fanfare of all that has just opened.
Interpreter::Work Interpreter::Grow(Arguments&) {
    return [this](Value&) {
        // Throws when no town is loaded, and then the restart does not happen.
        GrowTown();
        m_Driver.Restart();
    };
}

// As the map's travel button does, though the town need not have earned it.
Interpreter::Work Interpreter::Travel(Arguments&) {
    return [this](Value& answer) {
        // Taken before the journey starts, as arrival is recognized by a greater number: from era
        // 2, the wait ends once LoadedEra gives 3. An era of 0 stands for no town.
        const int era = LoadedEra();
        if (era == 0 || !TovakSDK::SagaMap)
            throw Failure("there is no town to leave");
        if (!TovakSDK::SagaMap->HasNextTown())
            throw Failure(fmt::format("era {} has no way on", era));
        TovakSDK::SagaMap->TravelToNextEra();
        if (!m_Driver.WaitUntil([era] { return LoadedEra() > era; }, k_LongestJourney))
            throw Failure(fmt::format("the town of era {} was not loaded in {} seconds", era + 1, k_LongestJourney));
        DescribeGame(answer);
    };
}

// A number sets `era`, `max` sets `isToMax`, and `for` sets neither, which leaves a run without a
// goal. MINUTES goes up to 12 * 3600 / 60 = 720.
Interpreter::Work Interpreter::Autoplay(Arguments& arguments) {
    std::optional<int> era;
    bool isToMax = false;
    if (arguments.IsNumberNext())
        era = arguments.Count("ERA", 1, k_LastEra);
    else if (const std::string word(arguments.Text("ERA")); word == "max")
        isToMax = true;
    else if (word != "for")
        throw Failure("ERA must be a number, \"for\" or \"max\"");
    const double minutes = arguments.Number("MINUTES", 0, k_LongestAutoplay / k_SecondsPerMinute);

    return [this, era, isToMax, minutes](Value& answer) {
        AutoPlayer player(m_Driver);
        // Without a goal `era` is empty and this stays false, so the player goes on until the time
        // is up. The test of `era` also guards the dereference after it.
        const auto hasArrived = [era, isToMax] { return isToMax ? IsTownMaxed() : era && LoadedEra() >= *era; };
        const bool isInTime = player.PlayUntil(hasArrived, minutes * k_SecondsPerMinute);
        DescribeProgress(player, answer);
        // Running out of time is a failure only if there was a goal. It is written into the answer
        // instead of thrown, because Run would drop the progress described above along with the
        // rest of the answer.
        if (!isInTime && (era || isToMax)) {
            answer.Set("ok", false);
            answer.Set("error", era ? fmt::format("era {} was not reached in {} minutes", *era, minutes)
                                    : fmt::format("the town was not maxed in {} minutes", minutes));
        }
    };
}

Interpreter::Work Interpreter::Follow(Arguments& arguments) {
    // The player is made for this command and gone after it, so no record of one `follow` reaches
    // the next.
    return [this, seconds = ReadSeconds(arguments)](Value&) { AutoPlayer(m_Driver, {}).Play(seconds); };
}

Interpreter::Work Interpreter::PlayAtRandom(Arguments& arguments) {
    // Unlike the other players, the monkey is a member, so whatever state it keeps carries over
    // from one `monkey` command to the next.
    return [this, moves = arguments.Count("COUNT", 0, k_MostMoves)](Value&) { m_Monkey.Play(moves); };
}

Interpreter::Work Interpreter::PlayAsStranger(Arguments& arguments) {
    const double seconds = ReadSeconds(arguments);
    std::vector<std::string> shunned;
    // Takes all that is left on the line, so the check for surplus arguments in Read finds
    // nothing. With no names the list is empty.
    while (!arguments.IsEmpty())
        shunned.push_back(arguments.Text("NAME"));
    return [this, seconds, shunned](Value& answer) {
        const Stranger::Outcome outcome = Stranger(m_Driver, shunned).Play(seconds);
        // What did not happen in the time given becomes an empty Value, so the key is in the
        // answer either way.
        const auto when = [](std::optional<double> time) { return time ? Value(ToThousandths(*time)) : Value(); };
        answer.Set("first_coins", when(outcome.FirstCoins));
        answer.Set("onboarded", when(outcome.Onboarded));
        answer.Set("hints_followed", outcome.HintsFollowed);
        answer.Set("random_taps", outcome.RandomTaps);
        answer.Set("asides", outcome.Asides);
    };
}

Interpreter::Work Interpreter::Measure(Arguments&) {
    return [this](Value& answer) {
        // The update time is a mean since the last measurement, so one `stats` before a stretch of
        // play and one after it give the figure for that stretch alone.
        const Stats stats = m_Driver.Measure();
        answer.Set("objects", stats.Objects);
        answer.Set("update_ms", ToThousandths(stats.UpdateMilliseconds));
        answer.Set("draw_ms", ToThousandths(stats.DrawMilliseconds));
        answer.Set("draw_calls", stats.DrawCalls);
        answer.Set("triangles", stats.Triangles);
        answer.Set("shadow_triangles", stats.ShadowTriangles);
        answer.Set("memory_mb", ToThousandths(stats.ResidentMegabytes));
    };
}

Interpreter::Work Interpreter::Restart(Arguments&) {
    // The Driver outlives the game it restarts, so the references held here and in the Monkey
    // remain valid.
    return [this](Value&) { m_Driver.Restart(); };
}

Interpreter::Work Interpreter::Kill(Arguments&) {
    return [this](Value&) { m_Driver.Kill(); };
}

Interpreter::Work Interpreter::Quit(Arguments&) {
    // In a script this is the last command to run: RunScript sees that the game has stopped and
    // reads no further line.
    return [this](Value&) { m_Driver.Quit(); };
}

} // namespace Playtest
