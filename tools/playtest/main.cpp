/*
 * Reads the command line into the options of a playtest, then plays a script, or standard input,
 * on a driver. AddOptions registers checks that run while the arguments are parsed and write
 * straight into the options that main owns. Once parsing is done, main's callback adds the data
 * folder, size and scene, and calls Play. Play turns the script's outcome into an exit code: 0 for
 * success, 1 for failure.
 */
#include "app/CommandLine.h"
#include "engine/content/Yaml.h"
#include "engine/data/DateTime.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "platform/Files.h"
#include "platform/Installation.h"
#include "playtest/Interpreter.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The last era that has a scene: an era's scene is the one whose index in the project's list is the era's number.
int LastEraWithScene() {
    const std::filesystem::path file = Platform::FindContentFolder() / "config/project.yaml";
    const std::optional<std::string> text = Platform::ReadFile(file);
    if (!text)
        throw std::runtime_error("cannot read " + file.string());
    const Platform::Value project = Engine::ParseYaml(*text, "config/project.yaml");
    const Platform::Value* scenes = project.Find("scenes");
    // A missing entry, or one that is not a list, counts as no scenes and gives -1. Six scenes
    // have the indices 0 to 5 and so give 5, unless k_LastEra is lower.
    const int listed = scenes && scenes->IsList() ? static_cast<int>(scenes->Items().size()) : 0;
    return std::min(listed - 1, Tovak::GameLevelManagerV2::k_LastEra);
}

// The parser keeps references to both options and scriptFile and writes through them later, so
// they must outlive the parsing.
void AddOptions(CLI::App& parser, Playtest::Options& options, std::string& scriptFile) {
    const auto setClock = [&options](const std::string& text) {
        const std::optional<Engine::DateTime> time = Engine::DateTime::Parse(text);
        if (!time)
            throw CLI::ValidationError("--clock", "expected a time such as 2030-01-01T09:00:00");
        options.WallTicks = time->Ticks();
    };
    const auto setSeed = [&options](const std::string& text) {
        const char* end = text.data() + text.size();
        const auto [stop, fault] = std::from_chars(text.data(), end, options.Seed);
        // The whole text has to be a number: for "12x" the parse succeeds but stops at the x,
        // short of the end. A minus sign or a number too large for the seed comes back as a fault.
        if (text.empty() || fault != std::errc() || stop != end)
            throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}, not \"{}\"",
                                                             std::numeric_limits<std::uint64_t>::max(), text));
    };
    parser.add_option_function<std::string>("--seed", setSeed, "Where the random numbers start (1)")->type_name("N");
    parser.add_option_function<std::string>("--clock", setClock, "The wall clock at the start (2030-01-01T09:00:00)")
        ->type_name("TIME");
    parser.add_option("--language", options.Language, "The device's language (en)")->type_name("CODE");
    const auto setEra = [&options](int era) {
        // The project file is read here, when an era is given, so a run without --era does not
        // depend on it.
        const int last = LastEraWithScene();
        if (era < Tovak::GameLevelManagerV2::k_FirstEra || era > last)
            throw CLI::ValidationError("--era", fmt::format("expected an era from {} to {}, not {}",
                                                            Tovak::GameLevelManagerV2::k_FirstEra, last, era));
        options.Era = era;
    };
    parser.add_option_function<int>("--era", setEra, "Skips the eras before this one (1)")->type_name("N");
    const auto setSafeInsets = [&options](const std::string& text) {
        int top = 0;
        int bottom = 0;
        char comma = 0;
        std::istringstream words(text);
        // Reading the second number of "80,40" runs into the end of the text, which eof confirms.
        // "80,40px" stops before the end and is refused, and "80.5,40" fails because a point
        // stands where the comma should be. A space after the comma is skipped and does no harm.
        if (!(words >> top >> comma >> bottom) || comma != ',' || !words.eof() || top < 0 || bottom < 0)
            throw CLI::ValidationError("--safe-insets",
                                       "expected the pixels covered at the top and bottom, such as 80,40");
        // Both numbers are stored together after the checks, so a refused text leaves the insets
        // as they were.
        options.SafeInsetTop = top;
        options.SafeInsetBottom = bottom;
    };
    parser
        .add_option_function<std::string>("--safe-insets", setSafeInsets,
                                          "Pixels that a notch and system bars cover at the top and bottom (0,0)")
        ->type_name("TOP,BOTTOM");
    // When left out, scriptFile stays empty, which Play takes as the sign to read standard input.
    parser.add_option("SCRIPT", scriptFile, "One command a line; standard input when left out")
        ->check(CLI::ExistingFile);
}

int Play(const Playtest::Options& options, const std::string& scriptFile) {
    std::ifstream file;
    if (!scriptFile.empty()) {
        file.open(scriptFile);
        // The parser has checked that the file exists, but it may still fail to open, for instance
        // for lack of permission.
        if (!file)
            throw std::runtime_error("cannot read " + scriptFile);
    }
    // Built after the script is open, so an unreadable script fails before a game is started.
    Playtest::Driver driver(options);
    return Playtest::Interpreter(driver).RunScript(scriptFile.empty() ? std::cin : file, std::cout) ? 0 : 1;
}

} // namespace

int main(int argumentCount, char** arguments) {
    // Run reports what reading the options and playing throw; this reports what setting the options up throws.
    try {
        App::CommandLine commandLine("orvalia-playtest",
                                     "Plays Orvalia from a script, without a display. See docs/playtest.md.");
        Playtest::Options options;
        std::string scriptFile;
        AddOptions(commandLine.Parser(), options, scriptFile);
        // These three are copied inside the callback because commandLine has them only after Run
        // has parsed the arguments.
        return commandLine.Run(argumentCount, arguments, [&] {
            options.DataFolder = commandLine.DataFolder;
            options.Size = commandLine.Size;
            options.Scene = commandLine.Scene;
            return Play(options, scriptFile);
        });
    } catch (const std::exception& error) {
        // Errors go to standard error, apart from what the script prints to standard output.
        std::fprintf(stderr, "orvalia-playtest: %s\n", error.what());
    } catch (...) {
        std::fputs("orvalia-playtest: an unknown error\n", stderr);
    }
    // Reached only from the handlers above, since the try block returns by itself.
    return 1;
}
