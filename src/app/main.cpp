/*
 * Starts the desktop game: parses the options, then builds the clock, data folder, window, host
 * and world, loads the first scene and runs the loop. Play runs only after parsing succeeds, so
 * asking for help opens no window. Whatever it throws travels up to CommandLine::Run, which turns
 * it into a message and an exit code.
 */
#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/text/FontFile.h"
#include "game/StartScene.h"
#include "platform/DataFolder.h"
#include "platform/DesktopDevice.h"
#include "platform/Host.h"
#include "platform/Installation.h"
#include "platform/SystemClock.h"

#include <fmt/ranges.h>

#include <random>

namespace {

using namespace Platform;

// A scene that is entered from the side must not touch the player's save.
DataFolder OpenDataFolder(const App::CommandLine& options) {
    // A folder that was asked for wins, even together with a scene.
    if (options.DataFolder)
        return DataFolder(*options.DataFolder);
    return options.Scene.empty() ? DataFolder(DataFolder::DefaultPath()) : DataFolder::ThrowAway();
}

int Play(const App::CommandLine& options) {
    Log::SetConsoleLevel(Log::Level::Warning);
    // Locals are destroyed in reverse order, so the loop and the world go before the host, and the
    // host before the clock. Keep each one below what it is built on.
    SystemClock clock;
    const DataFolder dataFolder = OpenDataFolder(options);
    Window window(Window::Mode::OnScreen, options.Size, "Orvalia");
    Host host(clock, dataFolder.Path(), std::make_unique<DesktopDevice>());
    const std::filesystem::path contentFolder = FindContentFolder();
    Log::Info("content from {}", contentFolder.string());
    Engine::World world(host, contentFolder, std::random_device()());
    if (const std::vector<std::string> missing = Engine::FontLibrary::Get().FindMissing(); !missing.empty())
        throw std::runtime_error(
            fmt::format("these fonts are not installed: {}; ./play installs them", fmt::join(missing, ", ")));

    // Built before the scene is loaded, because its constructor passes the window's size to
    // Screen.
    App::MainLoop loop(window, world);
    Engine::Audio::Get().ConnectSpeaker();
    Tovak::LoadStartScene(options.Scene);
    loop.Run();
    return 0;
}

} // namespace

int main(int argumentCount, char** arguments) {
    App::CommandLine options("orvalia", "Orvalia: build a railway town, and let it earn while you are away.");
    return options.Run(argumentCount, arguments, [&] { return Play(options); });
}
