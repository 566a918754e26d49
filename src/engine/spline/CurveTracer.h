#pragma once

#include "engine/spline/Curve.h"

namespace Engine {

// The fine polyline of a shape: at least one knot, only two for a straight, and one for every few degrees of a bend.
std::vector<Curve::Knot> TraceCurve(const CurveShape& shape);

} // namespace Engine
