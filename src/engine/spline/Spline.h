#pragma once

#include "engine/core/Component.h"
#include "engine/spline/Curve.h"

#include <optional>

namespace Engine {

// A curve that moves with its object. It answers in world space, also while the object is inactive.
class Spline : public Component {
public:
    enum class Space { World, Local };

    void Describe(Fields& fields) override;

    // As on Curve.
    double Length() const { return WorldCurve().Length(); }
    bool IsClosed() const { return m_Shape.IsClosed; }
    SplineSample Evaluate(double percent) const { return WorldCurve().Evaluate(percent); }
    SplineSample Project(const Vec3& point) const { return WorldCurve().Project(point); }
    double Travel(double percent, double distance, SplineDirection direction = SplineDirection::Forward) const {
        return WorldCurve().Travel(percent, distance, direction);
    }
    const Curve& WorldCurve() const;

    // The control points. An edit counts at once, and a bad index throws.
    int PointCount() const { return static_cast<int>(m_Shape.Points.size()); }
    Vec3 Point(int index, Space space = Space::World) const;
    std::vector<Vec3> Points(Space space = Space::World) const;
    void SetPoint(int index, const Vec3& position, Space space = Space::World);
    void SetPoints(std::vector<Vec3> positions, Space space = Space::World);

    // Where the curve passes a control point.
    SplineSample EvaluateAtPoint(int index) const;

    // The whole definition, in the object's own space.
    const CurveShape& Shape() const { return m_Shape; }
    void SetShape(CurveShape shape);

    // Grows with every edit and every move, so that others can cache on it.
    std::uint64_t Version() const { return m_EditCount + Object().PlacementVersion(); }

private:
    Vec3 ToLocal(const Vec3& position, Space space) const;

    CurveShape m_Shape;
    std::uint64_t m_EditCount = 0;
    mutable std::optional<Curve> m_WorldCurve;
    mutable std::uint64_t m_TracedVersion = 0;
};

} // namespace Engine
