#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {

// Draws canvases into the bound framebuffer, over what is there and without depth. Needs a GL context for all its life.
class UiRenderer {
public:
    struct Counts {
        int DrawCalls = 0;
        int Triangles = 0;
    };

    UiRenderer();
    ~UiRenderer();

    // World canvases from far to near, then screen canvases in their order, into the screen's viewport.
    // Without a camera's matrix only the screen canvases are drawn.
    Counts Draw(const Mat4* worldToClip);

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace Engine
