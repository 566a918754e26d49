#pragma once

#include "engine/core/Math.h"
#include "engine/data/Enum.h"

#include <map>
#include <span>
#include <vector>

namespace Engine {

class Fields;

// Linear joins the points with straight lines and Rounded turns its corners into arcs. Smooth bends through every
// point; BSpline is only drawn toward them, but still reaches both ends.
NAMED_ENUM(CurveType, Linear, Rounded, Smooth, BSpline);

NAMED_ENUM(SplineDirection, Forward = 1, Backward = -1);

// What a curve is made from.
struct CurveShape {
    std::vector<Vec3> Points;
    CurveType Type = CurveType::Rounded;
    bool IsClosed = false;

    // Of rounded corners: the usual radius, and exceptions by point index. An arc shrinks where it has too little room.
    float Radius = 0;
    std::map<int, float> Radii;

    void Describe(Fields& fields);
};

// A place on a curve and the heading there.
struct SplineSample {
    Vec3 Position;
    Vec3 Forward = Axis::Forward;
    double Percent = 0;

    // Curves never bank: up is as near to the world's as the slope allows.
    Quat Rotation() const { return LookRotation(Forward); }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
};

// A path through space, as a plain value. A percent is a share of its length, from 0 to 1; beyond that range it stops
// at the ends of an open curve and goes round a closed one. A curve with fewer than two points is a single place.
class Curve {
public:
    // A corner of the fine polyline that stands for the curve. A sharp turn is two knots in one place.
    struct Knot {
        Vec3 Position;
        Vec3 Forward;
        double Distance = 0;
    };

    Curve() : Curve(CurveShape()) {}
    explicit Curve(const CurveShape& shape);

    double Length() const { return m_Knots.back().Distance; }
    bool IsClosed() const { return m_IsClosed; }
    std::span<const Knot> Knots() const { return m_Knots; }

    SplineSample Evaluate(double percent) const;

    // The percent reached after `distance` units; a negative distance goes the other way.
    double Travel(double percent, double distance, SplineDirection direction = SplineDirection::Forward) const;

    // The nearest place to `point`. At and beyond the ends of an open curve its percent is exactly 0 or 1.
    SplineSample Project(const Vec3& point) const;

private:
    // The box round a run of segments, which lets a projection pass over most of the curve.
    struct Stretch {
        std::size_t First = 0;
        std::size_t Last = 0;
        Vec3 Min;
        Vec3 Max;

        float SquaredDistanceTo(const Vec3& point) const;
    };
    struct Nearest {
        double SquaredGap = std::numeric_limits<double>::infinity();
        double Distance = 0;
    };

    void BoxStretches();
    void Search(const Stretch& stretch, const Vec3& point, Nearest& nearest) const;
    double Confine(double percent) const;

    std::vector<Knot> m_Knots;
    std::vector<Stretch> m_Stretches;
    bool m_IsClosed = false;
};

} // namespace Engine
