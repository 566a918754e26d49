#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

class ColorPalette;
class Spline;
class SplineStyle;

// Shows a style along a spline, by default that of its own object. The mesh is built only when it is drawn.
class SplineMesh : public MeshRenderer {
public:
    SplineMesh();

    void Describe(Fields& fields) override;

    Ref<Spline> GetSpline() const;
    void SetStyle(Ref<SplineStyle> style);

    // The stretch that is shown, in percents of the spline. The values are kept as given: they may be equal, crossed,
    // or beyond the ends.
    double ClipFrom() const { return m_ClipFrom; }
    double ClipTo() const { return m_ClipTo; }
    void SetClipFrom(double percent) { SetClipRange(percent, m_ClipTo); }
    void SetClipTo(double percent) { SetClipRange(m_ClipFrom, percent); }
    void SetClipRange(double from, double to);

    SharedMesh GetMesh() override;

protected:
    void Compose(std::vector<DrawItem>& items) override;
    std::uint64_t LookVersion() const override;

private:
    std::uint64_t CurveVersion() const;
    void DropMesh();

    Ref<Spline> m_Spline;
    Ref<SplineStyle> m_Style;
    double m_ClipFrom = 0;
    double m_ClipTo = 1;

    SharedMesh m_Built;
    std::uint64_t m_BuiltCurve = 0;
    Ref<const ColorPalette> m_BuiltPalette;
};

} // namespace Engine
