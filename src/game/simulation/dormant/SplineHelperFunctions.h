#pragma once

#include "game/Game.h"

namespace Tovak {

// Authoring aids that edit the control points of splines, in world space: set the first or last points of several
// splines to given positions, copy the first or last three points of one, or reverse one. Nothing calls them while
// the game runs.
class SplineHelperFunctions : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSplinePoints();
    void CopySplinePoints();
    void ReverseSplinePoints(Ref<Spline> spline);

    const std::vector<Vec3>& NewPositions() const { return m_newPositions; }

private:
    std::vector<Ref<Spline>> m_splinescomputers;
    std::vector<Vec3> m_newPositions;
    bool m_ChangeBegining = false;
    Ref<Spline> m_CopySpline;
    bool m_CopyBegining = false;
};

// Moves the first and the last control point of every spline below its object to two given world positions.
class SplineHelper : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup();

private:
    Vec3 m_P1{0};
    Vec3 m_P2{0};
    Vec3 m_L1{0};
    Vec3 m_L2{0};
    Vec3 m_L3{0};
};

} // namespace Tovak
