#pragma once

#include "engine/core/Component.h"

namespace Engine {

// On a camera's object: while it is enabled, the camera's picture passes through a shader, and the canvases do not.
class ScreenEffect : public Component {
public:
    // GLSL that defines `vec3 Filter(vec3 color)`.
    virtual const std::string& Shader() const = 0;
};

} // namespace Engine
