/*
 * Sends command lines to a played game and checks the JSON that comes back, so the wording and
 * fields of the answers are pinned here as well as their effect. Single lines go through Ask, and
 * whole scripts go through RunScript, which also tells whether the script passed. The positions
 * that look reports are checked by tapping them. Tests that change the shared Options do so before
 * they first ask for the game.
 */
#include "playtest/Interpreter.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/content/Yaml.h"
#include "engine/core/Time.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "support/PlayedGame.h"
#include "support/TestWorld.h"

#include <fstream>
#include <sstream>

namespace Playtest {
namespace {

using Platform::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class InterpreterTest : public Testing::PlayedGame {
protected:
    InterpreterTest() { Options.Scene = "touch"; }

    // A new Interpreter serves each line, so nothing it holds carries over to the next. A line
    // without an answer gives a default Value.
    Value Ask(std::string_view line) { return Interpreter(Game()).Run(line).value_or(Value()); }

    std::vector<std::string> TargetNames() {
        std::vector<std::string> names;
        const Value look = Ask("look");
        for (const Value& target : look.At("targets").Items())
            names.push_back(target.At("name").AsText());
        return names;
    }
};

TEST_F(InterpreterTest, AFaultyLineSaysWhatIsWrongAndDoesNothing) {
    // Only a fragment of each message has to match. The quoted expect line shows that an escaped
    // quote is part of the text and that a # between quotes starts no comment.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command \"jump\""},
        {"wait", "SECONDS is missing; usage: wait SECONDS"},
        {"wait soon", "not \"soon\""},
        {"wait -1", "from 0"},
        {"wait nan", "not \"nan\""},
        {"wait 1 2", "\"2\" is one word too many"},
        {"wait 1000000", "from 0 to 3600"},
        {"tap 10", "Y is missing"},
        {"tap 541 10", "X must be a number from 0 to 540"},
        {"tap \"Bell", "a quote is not closed"},
        {"tap \"7\"", "no finger can reach \"7\"; within reach: Crate, Bell"},
        {"service weather fail", "weather"},
        {"pinch 0", "FACTOR"},
        {"monkey 1.5", "whole number"},
        {"monkey 100001", "from 0 to 100000"},
        {"autoplay 6 721", "from 0 to 720"},
        {"expect \"a \\\"b\\\" # c\"", "contains \"a \"b\" # c\"; there is:"},
        {"expect-no Touch", "a visible text contains"},
    };
    Game();
    // Read after Game(), so that frames which that call may run are not counted.
    const std::int64_t frame = Engine::Time::Frame();
    for (const auto& [line, expected] : cases)
        EXPECT_THAT(Ask(line).At("error").AsText(), HasSubstr(expected)) << line;
    EXPECT_EQ(Engine::Time::Frame(), frame);
}

TEST_F(InterpreterTest, AScriptGoesOnAfterAFailureAndEndsAtQuit) {
    std::istringstream script("# a comment\n\nwait 1 # another\r\nuntil Never 0.5\nquit\nwait 1\n");
    std::ostringstream answers;
    EXPECT_FALSE(Interpreter(Game()).RunScript(script, answers));
    EXPECT_THAT(answers.str(), testing::MatchesRegex(R"(\{"ok":true\}.\{"ok":false,[^}]*"line":4\}.\{"ok":true\}.)"));
}

// A device, a file that never ends a line or one that is no text ends the script at once with a failure that says why,
// instead of growing a line without bound.
TEST_F(InterpreterTest, AScriptLineIsTextOfABoundedLength) {
    // The text with a NUL inside is given an explicit length, because a string made from the bare
    // literal would stop at the NUL.
    const struct {
        std::string Name;
        std::function<std::unique_ptr<std::istream>()> Open;
        std::string Error;
        int Line;
    } cases[] = {
        {"/dev/zero", [] { return std::make_unique<std::ifstream>("/dev/zero"); }, "NUL byte", 1},
        {"an endless line",
         [] {
             return std::make_unique<std::istringstream>("wait 1\n" + std::string(Interpreter::k_LongestLine + 1, 'w'));
         },
         "longer than the 65536 bytes", 2},
        {"a NUL byte", [] { return std::make_unique<std::istringstream>(std::string("wait 1\n\nwa\0it 1\n", 17)); },
         "NUL byte", 3},
    };
    for (const auto& [name, open, error, line] : cases) {
        SCOPED_TRACE(name);
        const std::unique_ptr<std::istream> script = open();
        std::ostringstream answers;
        EXPECT_FALSE(Interpreter(Game()).RunScript(*script, answers));
        EXPECT_THAT(answers.str(), HasSubstr(error));
        EXPECT_THAT(answers.str(), HasSubstr(fmt::format("\"line\":{}}}", line)));
        // The answer must not repeat the 65537 letters of the endless line.
        EXPECT_LT(answers.str().size(), 400u);
        Game().Kill();
    }
}

TEST_F(InterpreterTest, ALoggedErrorIsCountedAndFailsTheScript) {
    // Claims the message, so that the listener in Main.cpp does not fail this test for it.
    const Testing::ExpectedError expected("oops");
    Game();
    Platform::Log::Error("oops");
    EXPECT_EQ(Ask("look").At("errors").AsInteger(), 1);
    // Nothing is wrong with this wait: the script fails because of the error logged before it.
    std::istringstream script("wait 1");
    std::ostringstream answers;
    EXPECT_FALSE(Interpreter(Game()).RunScript(script, answers));
}

TEST_F(InterpreterTest, LookListsOnlyWhatAFingerWouldReachAndWhere) {
    Options.Size = {900, 700};
    EXPECT_THAT(TargetNames(), ElementsAre("Crate", "Bell"));
    const Value crate = Ask("look").At("targets").Items().front();
    Game().Tap({crate.At("x").AsInteger(), crate.At("y").AsInteger()});
    EXPECT_TRUE(IsTextVisible("tap on Crate"));

    const auto spawn = [](const char* yaml) { return Engine::Spawn(Engine::ParseYaml(yaml, "test")); };
    // The Lid takes the touches meant for the Crate, so Crate drops out of the list while Bell
    // stays.
    spawn("{name: Lid, at: [0, 40, -40], layer: Touchable, components: {BoxTrigger: {size: 60}}}");
    EXPECT_THAT(TargetNames(), ElementsAre("Lid", "Bell"));
    spawn("{canvas: 9, children: [{name: Curtain, blocker: true}]}");
    EXPECT_THAT(TargetNames(), ElementsAre());
}

// As after a long pan, when the town's zones lie at the edges of the screen: only the plank's right end is on the
// screen, and its middle and the points around it are off to the left.
TEST_F(InterpreterTest, LookListsAColliderThatTheEdgeOfTheScreenCutsWhereAFingerHitsIt) {
    Game();
    // The box is 180 wide around x -110, so it spans -200 to -20.
    Engine::Spawn(Engine::ParseYaml(
        "{name: Plank, at: [-110, 0, 0], layer: Touchable, components: {BoxTrigger: {size: [180, 4, 20]}}}", "test"));
    // Kept in a variable because targets and plank refer into it.
    const Value look = Ask("look");
    const auto& targets = look.At("targets").Items();
    const auto plank =
        std::ranges::find_if(targets, [](const Value& target) { return target.At("name").AsText() == "Plank"; });
    ASSERT_NE(plank, targets.end()) << Platform::WriteJson(look.At("targets"));
    Game().Tap({plank->At("x").AsInteger(), plank->At("y").AsInteger()});
    EXPECT_TRUE(IsTextVisible("tap on Plank"));
}

TEST_F(InterpreterTest, TheSameSeedPlaysTheSameWhetherOrNotItIsDrawn) {
    const Testing::TemporaryFolder pictures;
    const auto play = [&](std::uint64_t seed, bool draws) {
        Options.Seed = seed;
        Driver driver(Options);
        Interpreter interpreter(driver);
        if (draws)
            driver.Screenshot(pictures.Path() / "shot.png");
        interpreter.Run("monkey 30");
        // The next random number is part of the result, so runs that look alike at the end but
        // drew a different number of random values still differ.
        return Platform::WriteJson(interpreter.Run("look").value()) + std::to_string(Engine::Random::Value());
    };
    EXPECT_EQ(play(7, false), play(7, true));
    // Without this, a seed that had no effect would go unnoticed.
    EXPECT_NE(play(7, false), play(8, false));
    EXPECT_THAT(Platform::ReadFile(pictures.Path() / "shot.png").value_or(""), testing::StartsWith("\x89PNG"));
}

} // namespace
} // namespace Playtest
