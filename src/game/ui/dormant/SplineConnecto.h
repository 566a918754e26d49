#pragma once

#include "game/Game.h"

namespace Tovak {

// How a chain of splines meets: the points of each spline in turn, and between two neighbours a curve from the end of
// the one to the start of the next, bent towards the control point between them. A developer lays it over the scene
// to see where the pieces of a line fail to join.
class SplineConnecto : public Component {
public:
    std::vector<Ref<Spline>> splines;
    std::vector<Vec3> controlPoints;
    int resolution = 20;

    void Describe(Fields& fields) override;

    // The chain in world space, one line from each point to the next. Empty unless there is exactly one spline more
    // than control points.
    std::vector<Vec3> Lines() const;
};

} // namespace Tovak
