/*
 * Joins the splines' points into one list, with a quadratic curve sampled across each gap between
 * neighbours.
 */
#include "game/ui/dormant/SplineConnecto.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"

namespace Tovak {

REGISTER_CLASS(SplineConnecto);

void SplineConnecto::Describe(Fields& fields) {
    fields("splines", splines);
    fields("controlPoints", controlPoints);
    fields("resolution", resolution);
}

std::vector<Vec3> SplineConnecto::Lines() const {
    std::vector<Vec3> lines;
    if (splines.size() != controlPoints.size() + 1)
        return lines;
    for (std::size_t i = 0; i < splines.size(); ++i) {
        const std::vector<Vec3> points = splines[i]->Points();
        lines.insert(lines.end(), points.begin(), points.end());
        // The last spline has no gap after it, and an empty neighbour gives the curve no end to
        // start from or reach.
        if (i + 1 == splines.size() || points.empty() || splines[i + 1]->PointCount() == 0)
            continue;
        const Vec3& from = points.back();
        const Vec3 bend = controlPoints[i];
        const Vec3 to = splines[i + 1]->Point(0);
        // Both ends are included, so a resolution of 20 adds 21 points. At 0 the single point is
        // the next spline's start.
        for (int k = 0; k <= resolution; ++k) {
            const float t = resolution > 0 ? static_cast<float>(k) / static_cast<float>(resolution) : 1;
            lines.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * bend + t * t * to);
        }
    }
    return lines;
}

} // namespace Tovak
