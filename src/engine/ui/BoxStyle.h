#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Fields;

// The look of a rounded box. Outline and lip lie inside its rectangle; only the shadow reaches out.
struct BoxStyle {
    float Radius = 0;
    Color Fill;
    std::optional<Color> FillBottom;

    float Outline = 0;
    Color OutlineColor{0, 0, 0, 1};

    // A darker band along the bottom that makes the box look thick.
    float Lip = 0;
    std::optional<Color> LipColor;

    // How strongly the upper half shines, from 0 to 1.
    float Gloss = 0;

    // How far the shadow falls, and the width of its soft edge.
    float Shadow = 0;
    float ShadowBlur = 0;
    Color ShadowColor{0, 0, 0, 0.3f};

    void Describe(Fields& fields);
};

} // namespace Engine
