#pragma once

#include "engine/render/ScreenEffect.h"
#include "game/Game.h"

namespace Tovak {

// Drains the colour from its camera's picture, unless content gives it another shader.
class GrayscaleScript : public ScreenEffect {
public:
    void Describe(Fields& fields) override;
    const std::string& Shader() const override { return m_Shader; }

private:
    std::string m_Shader = "vec3 Filter(vec3 color) { return vec3(dot(color, vec3(0.299, 0.587, 0.114))); }";
};

} // namespace Tovak
