#pragma once

#include "platform/Window.h"
#include "support/TestWorld.h"

namespace Testing {

struct OffscreenWindow {
    Platform::Window Window{Platform::Window::Mode::Offscreen, {540, 960}};
};

// A world that can be drawn. The window comes first, so that it outlives the world's GL objects.
class DrawnWorld : protected OffscreenWindow, public TestWorld {};

} // namespace Testing
