/*
 * Runs the real game without a player, for tests and scripts. Launch builds the host and world and
 * loads the start scene; after that, time moves only through Step and Away, and gestures queue
 * pointer events that the following frames take in. Drawing is apart from stepping and happens on
 * request, into an offscreen window that is kept across restarts. Step gathers update times and
 * frame counts, which Measure reports and clears.
 */
#include "playtest/Driver.h"

#include "engine/content/Content.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/StartScene.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Installation.h"
#include "playtest/GrownTown.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>

namespace Playtest {

using namespace Engine;
using Kind = PointerEvent::Kind;

namespace {

// Moves in a drag or pinch, one for each frame.
constexpr int k_GestureFrames = 12;

// A drag rests this long before it lifts, so that it flings nothing and a script knows where it ends.
constexpr int k_RestFrames = 6;

// In screen units, from the middle of a pinch to each finger when it is half done.
constexpr float k_PinchReach = 100;
// Frames drawn for a measure; it reports the middle one.
constexpr int k_MeasuredDraws = 7;

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the process holds in memory now; nothing where the system does not tell.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The first two numbers are the total and the resident size, both in pages.
    if (!(status >> totalPages >> residentPages))
        return 0;
    // For example, 25600 pages of 4096 bytes are 100 megabytes.
    return static_cast<double>(residentPages) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int FramesIn(double seconds) {
    constexpr double k_RoundingError = 1e-6;
    // Rounds up, so a wait is never cut short. The small allowance is for division: a quotient of
    // 3.0000000001 would otherwise take 4 frames where 3 are meant.
    return CeilToInt(seconds / Driver::k_FrameSeconds - k_RoundingError);
}

void Touch(Kind kind, Vec2 pixel) {
    // Single touches are pointer 0 and come in window pixels, while a pinch uses pointers 1 and 2
    // and is already in screen units.
    Input::Get().Queue({kind, 0, Screen::Get().FromPixel(pixel)});
}

void TouchBothSides(Kind kind, Vec2 middle, float reach) {
    Input::Get().Queue({kind, 1, middle - Vec2(reach, 0)});
    Input::Get().Queue({kind, 2, middle + Vec2(reach, 0)});
}

// Near the centre of the screen, where neither finger comes down on the user interface if that can be had.
Vec2 FindRoomToPinch(float reach) {
    const Vec2 size = Screen::Get().Size();
    // Tries the middle first, then heights further and further from it. When all are covered, the
    // centre is used all the same.
    for (const float height : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
        const Vec2 middle = size * Vec2(0.5f, height);
        if (!Input::Get().IsOverUi(middle - Vec2(reach, 0)) && !Input::Get().IsOverUi(middle + Vec2(reach, 0)))
            return middle;
    }
    return size * 0.5f;
}

} // namespace

Driver::Driver(Options options)
    : m_Options(std::move(options)), m_ErrorListener([this](Log::Level level, std::string_view message) {
          // Listens before Launch is called, so errors logged while the game starts are counted
          // too.
          if (level == Log::Level::Error)
              CountError(message);
      }),
      m_DataFolder(m_Options.DataFolder ? Platform::DataFolder(*m_Options.DataFolder)
                                        : Platform::DataFolder::ThrowAway()),
      m_Clock(m_Options.WallTicks) {
    Launch();
    if (m_Options.Era > 1)
        SkipToEra(m_Options.Era);
}

void Driver::AllowError(std::string fragment) {
    const std::scoped_lock lock(m_AllowedErrorsMutex);
    m_AllowedErrors.push_back(std::move(fragment));
}

void Driver::CountError(std::string_view message) {
    // Shared with AllowError, so the list cannot change while a message from another thread is
    // compared with it.
    const std::scoped_lock lock(m_AllowedErrorsMutex);
    const auto isInMessage = [message](const std::string& fragment) { return message.find(fragment) != message.npos; };
    // Adds 1 when no allowed fragment is in the message, and otherwise 0.
    m_ErrorCount += std::ranges::none_of(m_AllowedErrors, isInMessage);
}

Driver::~Driver() = default;

void Driver::Launch() {
    // The world holds on to the host, so it has to go first. On the first launch, and after Quit,
    // both are already empty.
    m_World.reset();
    m_Host.reset();
    // A new clock that starts at the old one's wall time, so the date carries on across launches.
    m_Clock = Platform::ManualClock(m_Clock.UtcTicks());

    // Each launch has a seed of its own, yet a repeated run gets the same ones: with Seed 10 the
    // launches use 10, 11 and 12.
    const std::uint64_t seed = m_Options.Seed + m_LaunchCount++;
    auto device =
        std::make_unique<Platform::ScriptedDevice>(Platform::DeviceFacts{.Language = m_Options.Language,
                                                                         .SafeInsetTop = m_Options.SafeInsetTop,
                                                                         .SafeInsetBottom = m_Options.SafeInsetBottom},
                                                   seed);
    m_Host = std::make_unique<Platform::Host>(m_Clock, DataPath(), std::move(device));
    m_World = std::make_unique<Engine::World>(*m_Host, Platform::FindContentFolder(), seed);
    // Added before the start scene loads, so that it can already find them.
    for (const auto& [path, text] : m_Options.ExtraFiles)
        Content::Get().AddFile(path, text);
    Screen::Get().SetWindowPixels({m_Options.Size.Width, m_Options.Size.Height});
    Screen::Get().SetSafeInsetPixels(m_Options.SafeInsetTop, m_Options.SafeInsetBottom);
    Tovak::LoadStartScene(m_Options.Scene);
    Step();
}

World& Driver::World() const {
    // The world is gone after Quit, and every move that needs it then ends in this Failure.
    if (!m_World)
        throw Failure("the game has quit");
    return *m_World;
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_Clock.Advance(k_FrameSeconds);
        // Only the tick is timed; drawing is measured apart.
        m_UpdateMilliseconds += MillisecondsOf([this] { World().Tick(k_FrameSeconds); });
        ++m_MeasuredFrames;
        ++m_PlayedFrames;
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& test, double limitSeconds) {
    // Asks before each frame and once after the last: a limit of 3 frames allows 3 steps and 4
    // questions.
    for (int framesLeft = FramesIn(limitSeconds); !test(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::WaitForText(std::string_view text, double limitSeconds) {
    if (!WaitUntil([&] { return IsTextVisible(text); }, limitSeconds))
        throw Failure(fmt::format("no visible text contains \"{}\"; there is: \"{}\"", text,
                                  fmt::join(VisibleTexts(), "\", \"")));
}

void Driver::Hold(Vec2 pixel, double seconds) {
    Touch(Kind::Down, pixel);
    // At least one frame has to pass between down and up, so that a hold of 0 seconds is a tap and
    // the game sees both.
    Step(std::max(1, FramesIn(seconds)));
    Touch(Kind::Up, pixel);
    Step();
}

// Takes 20 frames in all: 1 for the press, 12 moves, 6 at rest and 1 for the lift.
void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    Touch(Kind::Down, fromPixel);
    Step();
    for (int frame = 1; frame <= k_GestureFrames; ++frame) {
        Touch(Kind::Move, Lerp(fromPixel, toPixel, static_cast<float>(frame) / k_GestureFrames));
        Step();
    }
    Step(k_RestFrames);
    Touch(Kind::Up, toPixel);
    Step();
}

void Driver::Pinch(float factor) {
    const auto reachAt = [&](int frame) {
        // The exponent runs from -0.5 to 0.5, so the fingers end `factor` times as far apart as
        // they began. With a factor of 4 each is 50 from the middle at first, 100 at half time and
        // 200 at the end.
        return k_PinchReach * std::pow(factor, static_cast<float>(frame) / k_GestureFrames - 0.5f);
    };
    // Room is sought for the first reach, since that is where the fingers come down; later they
    // may pass over the user interface.
    const Vec2 middle = FindRoomToPinch(reachAt(0));
    for (int frame = 0; frame <= k_GestureFrames; ++frame) {
        // Frame 0 is the press itself, and the 12 after it are moves.
        TouchBothSides(frame == 0 ? Kind::Down : Kind::Move, middle, reachAt(frame));
        Step();
    }
    TouchBothSides(Kind::Up, middle, reachAt(k_GestureFrames));
    Step();
}

void Driver::Away(double seconds) {
    World().SetFocus(false);
    // The clock jumps while focus is lost, with no frame in between, so the game learns of the
    // absence only on its return.
    m_Clock.Advance(seconds);
    World().SetFocus(true);
    Step();
}

void Driver::Restart() {
    // Needs a running game, so after Quit only Kill can start it again.
    Quit();
    Launch();
}

void Driver::Kill() {
    // Drops the world without World::Quit, so whatever the game does on an orderly exit is left
    // out.
    Launch();
}

void Driver::Quit() {
    World().Quit();
    m_World.reset();
    m_Host.reset();
}

void Driver::Draw() {
    // Made on the first drawing, so a run that never draws opens no window.
    if (!m_Window)
        m_Window = std::make_unique<Platform::Window>(Platform::Window::Mode::Offscreen, m_Options.Size);
    Renderer::Get().DrawFrame();
    Renderer::Get().Finish();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    Draw();
    m_Window->SavePng(file);
}

Stats Driver::Measure() {
    // The first drawing after a pause builds meshes and shaders, which a running game has long done.
    Draw();
    // One frame's time swings with whatever else the machine does; the middle of several is the frame's own cost.
    std::array<double, k_MeasuredDraws> drawTimes{};
    for (double& milliseconds : drawTimes)
        milliseconds = MillisecondsOf([this] { Draw(); });
    // Puts the fourth smallest of the 7 times at index 3, with no need to sort the rest.
    std::ranges::nth_element(drawTimes, drawTimes.begin() + k_MeasuredDraws / 2);
    const double drawMilliseconds = drawTimes[k_MeasuredDraws / 2];
    // Taking the count also clears it, as happens to the milliseconds below, so each measure
    // covers the frames since the last. At least 1, to keep the division defined when none has
    // been stepped.
    const auto frames = static_cast<double>(std::max<std::int64_t>(1, std::exchange(m_MeasuredFrames, 0)));
    const DrawStats& drawn = Renderer::Get().Stats();
    return {Scenes::Get().CountObjects(),
            std::exchange(m_UpdateMilliseconds, 0) / frames,
            drawMilliseconds,
            drawn.DrawCalls,
            drawn.Triangles,
            drawn.ShadowTriangles,
            ResidentMegabytes()};
}

} // namespace Playtest
