/*
 * Keeps the curve's definition in the object's own space and traces a world-space curve from it
 * when one is asked for. Edits store local points and raise the edit count, which is one part of
 * the version that the kept curve is checked against.
 */
#include "engine/spline/Spline.h"

#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Spline);

void Spline::Describe(Fields& fields) {
    m_Shape.Describe(fields);
}

const Curve& Spline::WorldCurve() const {
    if (m_WorldCurve && m_TracedVersion == Version())
        return *m_WorldCurve;

    CurveShape shape = m_Shape;
    shape.Points = Points();
    // A radius is a single number, so the x scale stands for all axes, without its sign: a radius
    // of 3 under a scale of -2 becomes 6.
    const float scale = std::abs(Object().WorldScale().x);
    shape.Radius *= scale;
    for (auto& [index, radius] : shape.Radii)
        radius *= scale;
    m_TracedVersion = Version();
    return m_WorldCurve.emplace(shape);
}

Vec3 Spline::Point(int index, Space space) const {
    // A negative index turns into a huge one in the cast, so `at` throws for it too.
    const Vec3& local = m_Shape.Points.at(static_cast<std::size_t>(index));
    return space == Space::World ? Object().TransformPoint(local) : local;
}

std::vector<Vec3> Spline::Points(Space space) const {
    std::vector<Vec3> points;
    points.reserve(m_Shape.Points.size());
    for (int index = 0; index < PointCount(); ++index)
        points.push_back(Point(index, space));
    return points;
}

void Spline::SetPoint(int index, const Vec3& position, Space space) {
    m_Shape.Points.at(static_cast<std::size_t>(index)) = ToLocal(position, space);
    ++m_EditCount;
}

void Spline::SetPoints(std::vector<Vec3> positions, Space space) {
    for (Vec3& position : positions)
        position = ToLocal(position, space);
    m_Shape.Points = std::move(positions);
    ++m_EditCount;
}

SplineSample Spline::EvaluateAtPoint(int index) const {
    return Project(Point(index));
}

void Spline::SetShape(CurveShape shape) {
    m_Shape = std::move(shape);
    ++m_EditCount;
}

Vec3 Spline::ToLocal(const Vec3& position, Space space) const {
    return space == Space::World ? Object().InverseTransformPoint(position) : position;
}

} // namespace Engine
