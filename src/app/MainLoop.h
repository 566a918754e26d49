#pragma once

#include "platform/Window.h"

namespace Engine {
class World;
}

namespace App {

// Runs a world in a window at the device's target frame rate. While the window is hidden or has no focus, the game is
// suspended and the loop sleeps.
class MainLoop {
public:
    MainLoop(Platform::Window& window, Engine::World& world);

    // Returns when the player quits. The world quits in good order, also when drawing fails.
    void Run();

private:
    void RunFrame();
    void Handle(const Platform::WindowEvent& event);
    void FollowWindow();
    void WaitForNextFrame();
    double Now() const;

    Platform::Window& m_Window;
    Engine::World& m_World;
    double m_LastFrameAt = 0;
    double m_NextFrameAt = 0;
    bool m_HasFocus = true;
    bool m_NeedsDrawing = true;
    bool m_WantsToQuit = false;
};

} // namespace App
