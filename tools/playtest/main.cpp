#include "app/CommandLine.h"
#include "engine/data/DateTime.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "playtest/Interpreter.h"

#include <fstream>
#include <iostream>

namespace {

void AddOptions(CLI::App& parser, Playtest::Options& options, std::string& scriptFile) {
    const auto setClock = [&options](const std::string& text) {
        const std::optional<Engine::DateTime> time = Engine::DateTime::Parse(text);
        if (!time)
            throw CLI::ValidationError("--clock", "expected a time such as 2030-01-01T09:00:00");
        options.WallTicks = time->Ticks();
    };
    parser.add_option("--seed", options.Seed, "Where the random numbers start (1)")->type_name("N");
    parser.add_option_function<std::string>("--clock", setClock, "The wall clock at the start (2030-01-01T09:00:00)")
        ->type_name("TIME");
    parser.add_option("--language", options.Language, "The device's language (en)")->type_name("CODE");
    parser.add_option("--era", options.Era, "Skips the eras before this one (1)")
        ->type_name("N")
        ->check(CLI::Range(Tovak::GameLevelManagerV2::k_FirstEra, Tovak::GameLevelManagerV2::k_LastEra));
    parser.add_option("SCRIPT", scriptFile, "One command a line; standard input when left out")
        ->check(CLI::ExistingFile);
}

int Play(const Playtest::Options& options, const std::string& scriptFile) {
    std::ifstream file;
    if (!scriptFile.empty()) {
        file.open(scriptFile);
        if (!file)
            throw std::runtime_error("cannot read " + scriptFile);
    }
    Playtest::Driver driver(options);
    return Playtest::Interpreter(driver).RunScript(scriptFile.empty() ? std::cin : file, std::cout) ? 0 : 1;
}

} // namespace

int main(int argumentCount, char** arguments) {
    App::CommandLine commandLine("orvalia-playtest",
                                 "Plays Orvalia from a script, without a display. See docs/playtest.md.");
    Playtest::Options options;
    std::string scriptFile;
    AddOptions(commandLine.Parser(), options, scriptFile);
    return commandLine.Run(argumentCount, arguments, [&] {
        options.DataFolder = commandLine.DataFolder;
        options.Size = commandLine.Size;
        options.Scene = commandLine.Scene;
        return Play(options, scriptFile);
    });
}
