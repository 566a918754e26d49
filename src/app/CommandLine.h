#pragma once

#include "platform/Window.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace App {

// The options that the game and the playtest tool share, and the way both report a failure. A program adds its own
// options through Parser().
class CommandLine {
public:
    CommandLine(std::string program, std::string description);

    std::optional<std::filesystem::path> DataFolder;
    Platform::PixelSize Size;
    std::string Scene;

    CLI::App& Parser() { return m_Parser; }

    // Reads the arguments and gives the exit code of `run`. Help and the version end the program before that with 0,
    // and a bad option with 2; an exception becomes one line on standard error and 1.
    int Run(int argumentCount, char** arguments, const std::function<int()>& run);

private:
    CLI::App m_Parser;
};

} // namespace App
