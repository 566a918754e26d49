/*
 * Edits the control points of splines for authoring. Copying and setting share m_newPositions: a
 * copy fills the list from one spline, and a later set writes it into others. Reversing works on
 * the whole curve shape, and the second component pins both ends of the splines below its object.
 */
#include "game/simulation/dormant/SplineHelperFunctions.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "platform/Log.h"

namespace Tovak {

REGISTER_CLASS(SplineHelperFunctions);
REGISTER_CLASS(SplineHelper);

void SplineHelperFunctions::Describe(Fields& fields) {
    fields("m_splinescomputers", m_splinescomputers);
    fields("m_newPositions", m_newPositions);
    fields("m_ChangeBegining", m_ChangeBegining);
    fields("m_CopySpline", m_CopySpline);
    fields("m_CopyBegining", m_CopyBegining);
    fields.Method("SetSplinePoints", [this] { SetSplinePoints(); });
    fields.Method("CopySplinePoints", [this] { CopySplinePoints(); });
}

void SplineHelperFunctions::SetSplinePoints() {
    if (m_splinescomputers.empty() || m_newPositions.empty()) {
        Log::Warning("[SplineHelperFunctions] Invalid input: either spline computers or new positions list is empty.");
        return;
    }
    for (const Ref<Spline>& spline : m_splinescomputers) {
        std::vector<Vec3> points = spline->Points();
        // The shorter list decides how many points are written, so the spline keeps its point
        // count. With 5 points and 3 positions, writing at the end starts at index 2 and replaces
        // 2, 3 and 4.
        const std::size_t count = std::min(points.size(), m_newPositions.size());
        const std::size_t first = m_ChangeBegining ? 0 : points.size() - count;
        for (std::size_t i = 0; i < count; ++i)
            points[first + i] = m_newPositions[i];
        spline->SetPoints(std::move(points));
    }
}

void SplineHelperFunctions::CopySplinePoints() {
    // Cleared before the checks, so after a failed copy the list is empty and SetSplinePoints
    // warns instead of writing old positions.
    m_newPositions.clear();
    if (!m_CopySpline) {
        Log::Warning("[SplineHelperFunctions] Spline is null.");
        return;
    }
    const std::vector<Vec3> points = m_CopySpline->Points();
    if (points.size() < 3) {
        Log::Warning("[SplineHelperFunctions] Spline does not have enough points.");
        return;
    }
    const auto first = m_CopyBegining ? points.begin() : points.end() - 3;
    m_newPositions.assign(first, first + 3);
}

void SplineHelperFunctions::ReverseSplinePoints(Ref<Spline> spline) {
    if (!spline) {
        Log::Warning("[SplineHelperFunctions] Spline is null.");
        return;
    }
    if (spline->PointCount() < 2) {
        Log::Warning("[SplineHelperFunctions] Spline has less than 2 points, cannot reverse.");
        return;
    }
    // A point's own radius goes with it.
    CurveShape shape = spline->Shape();
    std::ranges::reverse(shape.Points);
    // Radii are keyed by point index, so the keys are mirrored: with 4 points, 0 becomes 3 and 1
    // becomes 2. A separate map keeps entries still to be read from being overwritten.
    std::map<int, float> radii;
    for (const auto& [index, radius] : shape.Radii)
        radii[static_cast<int>(shape.Points.size()) - 1 - index] = radius;
    shape.Radii = std::move(radii);
    spline->SetShape(std::move(shape));
}

void SplineHelper::Describe(Fields& fields) {
    fields("m_P1", m_P1);
    fields("m_P2", m_P2);
    fields("m_L1", m_L1);
    fields("m_L2", m_L2);
    fields("m_L3", m_L3);
    fields.Method("Setup", [this] { Setup(); });
}

void SplineHelper::Setup() {
    for (const Ref<Spline>& spline : Object().GetComponentsInChildren<Spline>(Inactive::Include)) {
        // An empty spline has no first or last index to write. With a single point both writes hit
        // index 0, and m_L1 stands.
        if (spline->PointCount() == 0)
            continue;
        spline->SetPoint(0, m_P1);
        spline->SetPoint(spline->PointCount() - 1, m_L1);
    }
}

} // namespace Tovak
