#pragma once

#include "engine/core/Math.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Window.h"
#include "playtest/View.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Platform {
class Host;
}

namespace Engine {
class World;
}

namespace Playtest {

struct Options {
    std::optional<std::filesystem::path> DataFolder; // a throw-away one when left out
    std::uint64_t Seed = 1;
    std::int64_t WallTicks = Platform::ManualClock::k_DefaultStart;
    Platform::PixelSize Size;
    std::string Language = "en";
    std::string Scene;
    int Era = 1;          // a save that is not yet there skips to it
    int SafeInsetTop = 0; // in pixels, as a phone's notch and system bars would cover them
    int SafeInsetBottom = 0;

    // Content of a test's own, by path.
    std::map<std::string, std::string> ExtraFiles;
};

// Something that was asked for could not be done, or did not happen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Stats {
    int Objects = 0;
    double UpdateMilliseconds = 0;
    double DrawMilliseconds = 0;
    int DrawCalls = 0;
    int Triangles = 0;
    int ShadowTriangles = 0;
    double ResidentMegabytes = 0;
};

// Plays the real game with scripted fingers, on a clock of its own and as fast as it can. It needs no display, and no
// GL until something is drawn. Points are screenshot pixels from the top left.
class Driver {
public:
    static constexpr double k_FrameSeconds = 1.0 / 30;

    // Starts the game and runs its first frame. Throws when it cannot start.
    explicit Driver(Options options);
    ~Driver();

    // Time passes in whole frames. WaitUntil gives false when the time runs out first.
    void Step(int frames = 1);
    void Wait(double seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& test, double limitSeconds);

    // Over all starts of the game, whatever its time scale.
    double SecondsPlayed() const { return static_cast<double>(m_PlayedFrames) * k_FrameSeconds; }

    // Throws a Failure when no visible text has come to contain `text` in time.
    void WaitForText(std::string_view text, double limitSeconds);

    // Gestures end with all fingers lifted. A name that no finger could reach throws a Failure.
    void Tap(Vec2 pixel) { Hold(pixel, 0); }
    void Tap(std::string_view name) { Hold(name, 0); }
    void Hold(Vec2 pixel, double seconds);
    void Hold(std::string_view name, double seconds) { Hold(FindTarget(name).Pixel, seconds); }
    void Drag(Vec2 fromPixel, Vec2 toPixel);
    void Pinch(float factor);

    // Focus is lost, the wall clock moves on or back, and focus returns.
    void Away(double seconds);

    // Restart quits in good order and Kill does not; both start the game again on the same data folder.
    void Restart();
    void Kill();
    void Quit();
    bool IsRunning() const { return m_World != nullptr; }

    // Both draw a frame. The update time is the mean since the last measurement.
    void Screenshot(const std::filesystem::path& file);
    Stats Measure();

    // An error that contains an allowed text is not counted.
    void AllowError(std::string fragment);
    int ErrorCount() const { return m_ErrorCount; }

    const Options& GetOptions() const { return m_Options; }
    const std::filesystem::path& DataPath() const { return m_DataFolder.Path(); }
    Platform::ManualClock& Clock() { return m_Clock; }
    Engine::World& World() const;

private:
    void Launch();
    void Draw();
    void CountError(std::string_view message);

    Options m_Options;
    std::mutex m_AllowedErrorsMutex;
    std::vector<std::string> m_AllowedErrors;
    std::atomic<int> m_ErrorCount = 0;
    Platform::Log::Listener m_ErrorListener;
    Platform::DataFolder m_DataFolder;
    Platform::ManualClock m_Clock;
    std::uint64_t m_LaunchCount = 0;
    double m_UpdateMilliseconds = 0;
    std::int64_t m_MeasuredFrames = 0;
    std::int64_t m_PlayedFrames = 0;

    std::unique_ptr<Platform::Window> m_Window;
    std::unique_ptr<Platform::Host> m_Host;
    std::unique_ptr<Engine::World> m_World;
};

} // namespace Playtest
