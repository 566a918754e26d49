#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

class Curve;
class SplineStyle;

// A style built along the stretch of a curve between two percents, which stop at its ends. Nothing is built when `to`
// is not past `from`, and whatever the stretch, each piece stands in the same place.
Mesh Extrude(const Curve& curve, const SplineStyle& style, double from = 0, double to = 1);

} // namespace Engine
