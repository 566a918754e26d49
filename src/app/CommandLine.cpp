/*
 * Registers the shared options, then parses the arguments and runs the program's work inside one
 * set of exception handlers. The option values reach the public members while Run parses, so they
 * hold their defaults until `run` is called. Options added through Parser() must be there before
 * Run.
 */
#include "app/CommandLine.h"

#include "platform/Device.h"

#include <fmt/format.h>

namespace App {

CommandLine::CommandLine(std::string program, std::string description) : m_Parser(std::move(description), program) {
    m_Parser.set_version_flag("--version", fmt::format("{} {}", program, Platform::AppVersion()));

    const auto setDataFolder = [this](const std::string& path) {
        // An empty argument would otherwise still fill DataFolder, which counts as a folder given.
        if (path.empty())
            throw CLI::ValidationError("--data-dir", "expected a folder");
        DataFolder = path;
    };
    m_Parser
        .add_option_function<std::string>("--data-dir", setDataFolder, "Where saves, settings and the log are kept")
        ->type_name("DIR");

    const auto setSize = [this](const std::string& text) {
        const std::optional<Platform::PixelSize> size = Platform::PixelSize::Parse(text);
        if (!size)
            throw CLI::ValidationError("--size", "expected pixels such as 540x960, each from 64 to 8192");
        Size = *size;
    };
    m_Parser.add_option_function<std::string>("--size", setSize, "The picture's size in pixels (540x960)")
        ->type_name("WxH");

    m_Parser.add_option("--scene", Scene, "Start in this scene, on a throw-away data folder unless one is given")
        ->type_name("NAME");
}

int CommandLine::Run(int argumentCount, char** arguments, const std::function<int()>& run) {
    try {
        m_Parser.parse(argumentCount, arguments);
        // Called inside the try block, so that what the program throws is reported like a parsing
        // error.
        return run();
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, and that from std::exception, so the handlers must go
        // from the most derived to the least.
        return m_Parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", m_Parser.get_name(), error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", m_Parser.get_name(), error.what());
        return 1;
    }
}

} // namespace App
