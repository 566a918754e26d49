/*
 * Extrudes a style along a spline when the mesh is asked for, and keeps the result until the
 * curve, a placement or the palette changes. GetMesh compares what it built from with what holds
 * now, while the setters drop the mesh outright. Compose then fits the draw items to the style's
 * surface.
 */
#include "engine/spline/SplineMesh.h"

#include "engine/content/Fields.h"
#include "engine/spline/Extrusion.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineStyle.h"

namespace Engine {

REGISTER_CLASS(SplineMesh);

namespace {

DrawPass PassFor(SplineStyle::Surface surface, DrawPass solidPass) {
    if (surface == SplineStyle::Surface::Solid)
        return solidPass;
    return surface == SplineStyle::Surface::Paint ? DrawPass::Paint : DrawPass::Water;
}

} // namespace

SplineMesh::SplineMesh() {
    m_IsStatic = true;
}

void SplineMesh::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Required("style", m_Style);
    fields("spline", m_Spline);
    fields("clipFrom", m_ClipFrom);
    fields("clipTo", m_ClipTo);
}

Ref<Spline> SplineMesh::GetSpline() const {
    return m_Spline ? m_Spline : GetComponent<Spline>();
}

void SplineMesh::SetStyle(Ref<SplineStyle> style) {
    m_Style = style;
    DropMesh();
}

void SplineMesh::SetClipRange(double from, double to) {
    m_ClipFrom = from;
    m_ClipTo = to;
    DropMesh();
}

// It is built in world space, where the pieces of different splines can line up, and then brought into the object's.
SharedMesh SplineMesh::GetMesh() {
    const Ref<Spline> spline = GetSpline();
    // A world matrix with determinant 0, as from a scale of 0 on one axis, has no inverse to bring
    // the mesh back with.
    if (!spline || !m_Style || glm::determinant(Object().WorldMatrix()) == 0)
        return nullptr;
    if (!m_Built || m_BuiltCurve != CurveVersion() || m_BuiltPalette != &ColorPalette::Current()) {
        MeshBuilder builder;
        builder.Append(Extrude(spline->WorldCurve(), *m_Style, m_ClipFrom, m_ClipTo),
                       glm::inverse(Object().WorldMatrix()));
        m_Built = builder.Build();
        m_BuiltCurve = CurveVersion();
        m_BuiltPalette = ColorPalette::Current();
    }
    // An empty mesh stays in `m_Built`, so a stretch that shows nothing is not extruded again on
    // the next call.
    return m_Built->Indices.empty() ? nullptr : m_Built;
}

void SplineMesh::Compose(std::vector<DrawItem>& items) {
    MeshRenderer::Compose(items);
    for (DrawItem& item : items) {
        item.Style.Pass = PassFor(m_Style->DrawnAs, item.Style.Pass);
        // The style can take a shadow away here but not add one that the renderer left out.
        item.Style.CastsShadow &= m_Style->CastsShadow;
    }
}

// Includes the curve, so that a change to a spline on another object counts although this object
// stands still.
std::uint64_t SplineMesh::LookVersion() const {
    return MeshRenderer::LookVersion() + CurveVersion();
}

std::uint64_t SplineMesh::CurveVersion() const {
    const Ref<Spline> spline = GetSpline();
    // Both placements matter: the vertices follow the spline in the world but are stored relative
    // to this object.
    return spline ? spline->Version() + Object().PlacementVersion() : 0;
}

// Neither the style nor the clip range is part of the versions that GetMesh compares, so a change
// to them has to come through here.
void SplineMesh::DropMesh() {
    m_Built.reset();
    Invalidate();
}

} // namespace Engine
