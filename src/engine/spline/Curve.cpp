/*
 * Answers where a percent, a distance or a nearby point lies on a curve, by looking it up in a
 * polyline of knots traced once in the constructor. Evaluate searches the knots by distance, and
 * Project first narrows the search with boxes round runs of segments, then hands its result to
 * Evaluate. The knot list must hold at least one knot and run in order of distance, or the lookups
 * fail.
 */
#include "engine/spline/Curve.h"

#include "engine/content/Fields.h"
#include "engine/spline/CurveTracer.h"

namespace Engine {

namespace {

constexpr std::size_t k_SegmentsPerStretch = 12;

// Positions are floats, so a vehicle placed on an end may stand a hair short of it.
constexpr double k_EndTolerance = 1e-3;

} // namespace

void CurveShape::Describe(Fields& fields) {
    fields("points", Points);
    fields("type", Type);
    fields("closed", IsClosed);
    fields("radius", Radius);
    fields("radii", Radii);
    fields.Check(Radius >= 0, "radius", "a radius of 0 or more");
    for (const auto& [index, radius] : Radii)
        fields.Check(index >= 0 && index < std::ssize(Points) && radius >= 0, "radii",
                     "the index of a point with a radius of 0 or more");
}

Curve::Curve(const CurveShape& shape) : m_Knots(TraceCurve(shape)), m_IsClosed(shape.IsClosed) {
    BoxStretches();
}

SplineSample Curve::Evaluate(double percent) const {
    percent = Confine(percent);
    const double distance = percent * Length();
    // Finds the first knot strictly beyond the distance. The first knot lies at 0, so there is one
    // before it, and the gap divided by below is never 0. At a sharp turn the later of the two
    // knots is taken, which gives the heading after the turn.
    const auto next = std::ranges::upper_bound(m_Knots, distance, {}, &Knot::Distance);
    const Knot& last = *std::prev(next);
    if (next == m_Knots.end())
        return {last.Position, last.Forward, percent};
    const double share = (distance - last.Distance) / (next->Distance - last.Distance);
    return {Vec3(glm::mix(glm::dvec3(last.Position), glm::dvec3(next->Position), share)),
            Normalized(glm::mix(last.Forward, next->Forward, static_cast<float>(share))), percent};
}

double Curve::Travel(double percent, double distance, SplineDirection direction) const {
    // On a curve of length 200, going 40 forward from 0.9 gives 1.1, which becomes 0.1 if closed
    // and 1 if open.
    return Confine(Length() > 0 ? Confine(percent) + distance * static_cast<int>(direction) / Length() : percent);
}

SplineSample Curve::Project(const Vec3& point) const {
    if (Length() <= 0)
        return Evaluate(0);

    const auto gapTo = [&](const Stretch& stretch) { return stretch.SquaredDistanceTo(point); };
    // Searching the closest box first gives a small gap early, so that the loop can skip boxes
    // that lie farther away than that.
    const Stretch& likeliest = *std::ranges::min_element(m_Stretches, {}, gapTo);
    Nearest nearest;
    Search(likeliest, point, nearest);
    for (const Stretch& stretch : m_Stretches)
        if (&stretch != &likeliest && gapTo(stretch) <= nearest.SquaredGap)
            Search(stretch, point, nearest);

    // Both sides of a closed curve's seam give 0, so that one place does not have two percents.
    if (nearest.Distance > Length() - k_EndTolerance)
        return Evaluate(m_IsClosed ? 0 : 1);
    return Evaluate(nearest.Distance < k_EndTolerance ? 0 : nearest.Distance / Length());
}

float Curve::Stretch::SquaredDistanceTo(const Vec3& point) const {
    const Vec3 gap = point - glm::clamp(point, Min, Max);
    return glm::dot(gap, gap);
}

void Curve::BoxStretches() {
    // Neighbouring stretches share a knot, so no segment is lost between them: 30 knots give 0 to
    // 12, 12 to 24 and 24 to 29. A single knot gives no stretch.
    for (std::size_t first = 0; first + 1 < m_Knots.size(); first += k_SegmentsPerStretch) {
        Stretch stretch{first, std::min(first + k_SegmentsPerStretch, m_Knots.size() - 1), m_Knots[first].Position,
                        m_Knots[first].Position};
        for (std::size_t i = first; i <= stretch.Last; ++i) {
            stretch.Min = glm::min(stretch.Min, m_Knots[i].Position);
            stretch.Max = glm::max(stretch.Max, m_Knots[i].Position);
        }
        m_Stretches.push_back(stretch);
    }
}

void Curve::Search(const Stretch& stretch, const Vec3& point, Nearest& nearest) const {
    for (std::size_t i = stretch.First; i < stretch.Last; ++i) {
        const Knot& from = m_Knots[i];
        const Knot& to = m_Knots[i + 1];
        const double length = to.Distance - from.Distance;
        // The two knots of a sharp turn have no length between them and would cause a division by
        // 0.
        if (length <= 0)
            continue;
        const glm::dvec3 segment = glm::dvec3(to.Position) - glm::dvec3(from.Position);
        const glm::dvec3 offset = glm::dvec3(point) - glm::dvec3(from.Position);
        const double share = Clamp01(glm::dot(offset, segment) / (length * length));
        const glm::dvec3 gap = offset - segment * share;
        if (const double squaredGap = glm::dot(gap, gap); squaredGap < nearest.SquaredGap)
            nearest = {squaredGap, from.Distance + length * share};
    }
}

double Curve::Confine(double percent) const {
    // Infinity goes to the matching end, and NaN, which fails the comparison, to 0.
    if (!std::isfinite(percent))
        return percent > 0 ? 1 : 0;
    // A closed curve turns -0.25 into 0.75 but leaves exactly 1 alone, so the end can still be
    // told from the start.
    return m_IsClosed && (percent < 0 || percent > 1) ? percent - std::floor(percent) : Clamp01(percent);
}

} // namespace Engine
