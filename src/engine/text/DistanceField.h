#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// How far each texel is from the edge of a shape, in texels and negative inside. Row 0 is the bottom one.
struct DistanceField {
    glm::ivec2 Size;
    Vec2 Corner; // of the bottom left texel, in the shape's own space
    std::vector<float> Distances;

    // From how much of each texel the shape covers.
    static DistanceField FromCoverage(glm::ivec2 size, const std::vector<float>& coverage);

    // The same shape with texels twice as large.
    DistanceField Halved() const;

    // The texel, or the nearest one on the border.
    float At(int x, int y) const;

    // At any point of the shape's space.
    float Sample(Vec2 point) const;
};

} // namespace Engine
