/*
 * Turns the points of a shape into knots that carry a position, a heading and the distance run so
 * far. Tracer first drops repeated points, then walks the edges in order and lays a straight, an
 * arc or a Bezier for each. The knots pass through Add, which measures each from the one before,
 * so they must arrive in the order of travel. Corner and edge numbers may run past either end: a
 * closed curve wraps them and an open one mirrors its points.
 */
#include "engine/spline/CurveTracer.h"

#include <array>

namespace Engine {

namespace {

constexpr float k_RadiansPerKnot = glm::radians(1.5f);
constexpr float k_SamePlace = 1e-3f;
constexpr float k_SameHeading = 1e-3f;

// Stays precise for nearly parallel directions, where an arc cosine does not.
float Turn(const Vec3& from, const Vec3& to) {
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
}

// A turn of 10 degrees takes 7 steps, as 10 / 1.5 is rounded up. No turn at all still takes one.
int StepsFor(float turn) {
    return std::max(1, CeilToInt(turn / k_RadiansPerKnot));
}

class Tracer {
public:
    explicit Tracer(const CurveShape& shape) : m_Type(shape.Type), m_IsClosed(shape.IsClosed) {
        for (int index = 0; const Vec3& point : shape.Points) {
            // The index moves on for dropped points too, so that the keys of Radii keep to the
            // points as listed. Of repeated points the first one's radius counts.
            const auto own = shape.Radii.find(index++);
            if (m_Corners.empty() || glm::distance(m_Corners.back().Position, point) > k_SamePlace)
                m_Corners.push_back({point, own == shape.Radii.end() ? shape.Radius : own->second});
        }
        // A closed curve returns to its first point by itself, so a last point that repeats it
        // would add an edge without length.
        if (m_IsClosed && Count() > 1 && glm::distance(Point(0), Point(Count() - 1)) <= k_SamePlace)
            m_Corners.pop_back();
    }

    std::vector<Curve::Knot> Trace() && {
        if (Count() < 2)
            return {{m_Corners.empty() ? Vec3() : m_Corners.front().Position, Axis::Forward}};
        // Three points make three edges when closed, the last leading back to the first, and two
        // when open.
        for (int edge = 0; edge < (m_IsClosed ? Count() : Count() - 1); ++edge)
            AddEdge(edge);
        return std::move(m_Knots);
    }

private:
    struct Corner {
        Vec3 Position;
        float Radius;
    };

    int Count() const { return static_cast<int>(m_Corners.size()); }
    const Corner& CornerAt(int index) const {
        // The remainder of a negative number is negative, so the count is added: with 4 corners,
        // -1 becomes 3.
        return m_Corners[static_cast<std::size_t>((index % Count() + Count()) % Count())];
    }

    // An open curve carries straight on past its ends, so that they need no special cases.
    Vec3 Point(int index) const {
        const int last = Count() - 1;
        if (m_IsClosed || (index >= 0 && index <= last))
            return CornerAt(index).Position;
        return index < 0 ? 2.f * Point(0) - Point(-index) : 2.f * Point(last) - Point(2 * last - index);
    }
    Vec3 Heading(int edge) const { return Normalized(Point(edge + 1) - Point(edge)); }
    float EdgeLength(int edge) const { return glm::distance(Point(edge), Point(edge + 1)); }

    void AddEdge(int edge) {
        const Vec3 from = Point(edge);
        const Vec3 to = Point(edge + 1);
        switch (m_Type) {
        case CurveType::Linear: return AddStraight(from, to, Heading(edge));
        case CurveType::Rounded:
            AddStraight(from + Heading(edge) * Setback(edge), to - Heading(edge) * Setback(edge + 1), Heading(edge));
            // The last edge of a closed curve rounds corner 0 here and ends where the first
            // straight began. At an open end the setback is 0 and no arc is added.
            return AddArc(edge + 1);
        case CurveType::Smooth: {
            const float reach = EdgeLength(edge) / 3;
            return AddBezier({from, from + HeadingThrough(edge) * reach, to - HeadingThrough(edge + 1) * reach, to});
        }
        case CurveType::BSpline:
            return AddBezier({Pulled(edge), (2.f * from + to) / 3.f, (from + 2.f * to) / 3.f, Pulled(edge + 1)});
        }
    }

    // Both edges at a corner use this same heading, which lets a smooth curve pass through without
    // a kink.
    Vec3 HeadingThrough(int corner) const { return Normalized(Heading(corner - 1) + Heading(corner)); }
    // At an open end the mirrored neighbour cancels the real one, so the result is the end point
    // itself.
    Vec3 Pulled(int corner) const { return (Point(corner - 1) + 4.f * Point(corner) + Point(corner + 1)) / 6.f; }

    // How far before and after its corner an arc would begin and end. A turn straight back cannot be rounded.
    float WantedSetback(int corner) const {
        const float turn = Turn(Heading(corner - 1), Heading(corner));
        const bool isEnd = !m_IsClosed && (corner <= 0 || corner >= Count() - 1);
        if (isEnd || turn < k_SameHeading || turn > glm::pi<float>() - k_SameHeading)
            return 0;
        // With a radius of 10, a right angle wants 10 and a turn of 60 degrees about 5.8. Near a
        // full reversal the tangent would grow without bound, hence the check above.
        return CornerAt(corner).Radius * std::tan(turn / 2);
    }

    // Two arcs that want more than the edge between them share it in proportion.
    float Setback(int corner) const {
        const float wanted = WantedSetback(corner);
        if (wanted <= 0)
            return 0;
        // If corners wanting 10 and 6 share an edge of 12, both shrink by 12 / 16 to 7.5 and 4.5,
        // which just fill it. The tighter of the two edges decides.
        return wanted * std::min({1.f, EdgeLength(corner - 1) / (wanted + WantedSetback(corner - 1)),
                                  EdgeLength(corner) / (wanted + WantedSetback(corner + 1))});
    }

    void AddStraight(const Vec3& from, const Vec3& to, const Vec3& heading) {
        Add(from, heading);
        Add(to, heading);
    }

    void AddArc(int corner) {
        const float setback = Setback(corner);
        if (setback <= 0)
            return;
        const Vec3 ahead = Heading(corner - 1);
        // The part of the new heading at right angles to the old one, which points from the arc's
        // start to its centre.
        const Vec3 inward = Normalized(Heading(corner) - ahead * glm::dot(ahead, Heading(corner)));
        const Vec3 start = Point(corner) - ahead * setback;
        const float turn = Turn(ahead, Heading(corner));
        // Worked back from the setback in use, so that a shrunk arc gets a smaller radius and
        // still meets both straights.
        const float radius = setback / std::tan(turn / 2);
        const int steps = StepsFor(turn);
        // The straight has already added the arc's start. Its end is placed from the corner below,
        // free of the rounding in the sines.
        for (int step = 1; step < steps; ++step) {
            const float angle = turn * static_cast<float>(step) / static_cast<float>(steps);
            Add(start + (ahead * std::sin(angle) + inward * (1 - std::cos(angle))) * radius,
                ahead * std::cos(angle) + inward * std::sin(angle));
        }
        Add(Point(corner) + Heading(corner) * setback, Heading(corner));
    }

    void AddBezier(const std::array<Vec3, 4>& hull) {
        const std::array legs{hull[1] - hull[0], hull[2] - hull[1], hull[3] - hull[2]};
        const int steps = StepsFor(Turn(legs[0], legs[1]) + Turn(legs[1], legs[2]));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // Blends neighbouring points of the hull again and again. The last pair spans the
            // tangent, so one pass gives both place and heading.
            const Vec3 early = glm::mix(hull[0] + legs[0] * t, hull[1] + legs[1] * t, t);
            const Vec3 late = glm::mix(hull[1] + legs[1] * t, hull[2] + legs[2] * t, t);
            const Vec3 heading = Normalized(late - early);
            // Where the last pair falls together there is no tangent, and the line from end to end
            // stands in.
            Add(glm::mix(early, late, t), heading == Vec3() ? Normalized(hull[3] - hull[0]) : heading);
        }
    }

    // A knot in a new place is added, a new heading in the same place becomes the second knot of a
    // sharp turn, and a plain repeat is dropped. The second knot copies the distance exactly,
    // because others find sharp turns by comparing distances for equality.
    void Add(const Vec3& position, const Vec3& heading) {
        if (m_Knots.empty())
            return m_Knots.push_back({position, heading});
        const Curve::Knot last = m_Knots.back();
        const double step = glm::distance(glm::dvec3(last.Position), glm::dvec3(position));
        if (step > k_SamePlace)
            m_Knots.push_back({position, heading, last.Distance + step});
        else if (Turn(last.Forward, heading) > k_SameHeading)
            m_Knots.push_back({last.Position, heading, last.Distance});
    }

    CurveType m_Type;
    bool m_IsClosed;
    std::vector<Corner> m_Corners;
    std::vector<Curve::Knot> m_Knots;
};

} // namespace

std::vector<Curve::Knot> TraceCurve(const CurveShape& shape) {
    return Tracer(shape).Trace();
}

} // namespace Engine
