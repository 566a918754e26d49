/*
 * Drives the world from the window: each frame takes the window's events, matches the screen and
 * the focus to the window, ticks the world, draws if needed and sleeps until the next frame is
 * due. Pointer events are queued for Input, while the others only set flags that the rest of the
 * frame reads. The world's focus decides whether the game runs, and FollowWindow is what keeps it
 * up to date.
 */
#include "app/MainLoop.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/Device.h"
#include "platform/Host.h"

#include <thread>

namespace App {

using namespace Engine;
using Platform::WindowEvent;

namespace {

// A signal does not wake a waiting window, so this is how long a suspended game may take to notice one.
constexpr double k_SuspendedWaitSeconds = 0.2;

void QueuePointer(PointerEvent::Kind kind, const WindowEvent& event) {
    Input::Get().Queue({kind, event.Pointer, Screen::Get().FromPixel({event.X, event.Y}), event.Notches});
}

} // namespace

MainLoop::MainLoop(Platform::Window& window, World& world) : m_Window(window), m_World(world) {
    // Gives Screen its size before the first frame, so a scene loaded between construction and Run
    // can already rely on it.
    FollowWindow();
}

void MainLoop::Run() {
    // Starts the clock here, so that time spent since construction does not count as part of the
    // first frame.
    m_LastFrameAt = m_NextFrameAt = Now();
    try {
        while (!m_WantsToQuit)
            RunFrame();
    } catch (...) {
        m_World.Quit();
        throw;
    }
    m_World.Quit();
}

void MainLoop::RunFrame() {
    for (const WindowEvent& event : m_Window.TakeEvents(m_World.HasFocus() ? 0 : k_SuspendedWaitSeconds))
        Handle(event);
    FollowWindow();

    if (m_World.HasFocus()) {
        const double now = Now();
        // The exchange stores this frame's time and yields the last one: frames at 10.00 and 10.02
        // tick the world by 0.02 seconds.
        m_World.Tick(now - std::exchange(m_LastFrameAt, now));
        m_NeedsDrawing = true;
    }
    // Visibility is tested first, so a hidden window keeps its request to draw until it is shown
    // again.
    if (m_Window.IsVisible() && std::exchange(m_NeedsDrawing, false)) {
        Renderer::Get().DrawFrame();
        m_Window.Present();
    }
    WaitForNextFrame();
}

void MainLoop::Handle(const WindowEvent& event) {
    switch (event.What) {
    case WindowEvent::Kind::PointerDown: return QueuePointer(PointerEvent::Kind::Down, event);
    case WindowEvent::Kind::PointerMove: return QueuePointer(PointerEvent::Kind::Move, event);
    case WindowEvent::Kind::PointerUp: return QueuePointer(PointerEvent::Kind::Up, event);
    case WindowEvent::Kind::Wheel: return QueuePointer(PointerEvent::Kind::Wheel, event);
    case WindowEvent::Kind::FocusGained:
    case WindowEvent::Kind::FocusLost: m_HasFocus = event.What == WindowEvent::Kind::FocusGained; return FollowWindow();
    case WindowEvent::Kind::NeedsDrawing: m_NeedsDrawing = true; return;
    case WindowEvent::Kind::Quit: m_WantsToQuit = true; return;
    }
}

void MainLoop::FollowWindow() {
    const auto [width, height] = m_Window.Size();
    Screen::Get().SetWindowPixels({width, height});
    const Platform::DeviceFacts& device = m_World.Host().GetDevice().Facts();
    Screen::Get().SetSafeInsetPixels(device.SafeInsetTop, device.SafeInsetBottom);

    const bool shouldRun = m_HasFocus && m_Window.IsVisible();
    if (shouldRun != m_World.HasFocus()) {
        m_World.SetFocus(shouldRun);
        // The time spent suspended is dropped here; otherwise the first tick after it would cover
        // the whole pause.
        m_LastFrameAt = Now();
    }
}

// Frames keep to a steady beat, and one that comes late is not made up for.
void MainLoop::WaitForNextFrame() {
    const double now = Now();
    // At 50 frames a second, a frame due at 2.00 sets the next to 2.02. If it is already 2.05,
    // that becomes the new beat and the sleep is zero.
    m_NextFrameAt = std::max(m_NextFrameAt + 1.0 / m_World.Host().GetDevice().TargetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(m_NextFrameAt - now));
}

double MainLoop::Now() const {
    return m_World.Host().GetClock().RealSeconds();
}

} // namespace App
