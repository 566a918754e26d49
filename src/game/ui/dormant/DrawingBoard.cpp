/*
 * Turns a finger drag across a board into a line and, on release, into a flattened B-spline that a
 * listener dresses with a mesh. A press clears and shows the line, Update casts a ray from the
 * pointer and appends the hits, and the lift hides the line and sends OnDrawingComplete. The
 * stroke's points live in the draw line itself, which these steps share along with the finger-down
 * flag. The tube generator hears the signal while it is enabled.
 */
#include "game/ui/dormant/DrawingBoard.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineStyle.h"

namespace Tovak {

REGISTER_CLASS(DrawingBoard);
REGISTER_CLASS(DrawingBaseSplineToTubeGenerator);

namespace {

constexpr float k_RayLength = 200;
// A stroke needs more points than this to become a spline.
constexpr size_t k_FewestPoints = 2;

} // namespace

void DrawingBoard::Describe(Fields& fields) {
    fields("m_BoardLayer", m_BoardLayer);
    fields.Required("m_DrawLine", m_DrawLine);
    fields("m_ShouldCreateBaseSpline", m_ShouldCreateBaseSpline);
    fields("m_SplinePointSize", m_SplinePointSize);
    fields("m_LineResolution", m_LineResolution);
    fields("m_IsDrawingEnabled", m_IsDrawingEnabled);
    fields("m_ShouldPlayHaptic", m_ShouldPlayHaptic);
    fields.Method<bool>("SetEnableDrawing", [this](bool isEnabled) { SetEnableDrawing(isEnabled); });
}

void DrawingBoard::OnEnable() {
    Input::Get().OnFingerDown.Connect(this, &DrawingBoard::HandleFingerDown);
    Input::Get().OnFingerUp.Connect(this, &DrawingBoard::HandleFingerUp);
}

void DrawingBoard::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this, &DrawingBoard::HandleFingerDown);
    Input::Get().OnFingerUp.Disconnect(this, &DrawingBoard::HandleFingerUp);
}

void DrawingBoard::HandleFingerDown(const Finger& finger) {
    if (finger.IsOverUi || !m_IsDrawingEnabled)
        return;
    if (m_ShouldCreateBaseSpline) {
        m_SplineParent = GameObject::Create("SplineParent");
        m_SplineParent->SetParent(Object(), Keep::Local);
    }
    // Update appends to whatever the line holds, so without this the new stroke would carry on
    // from the old one.
    m_DrawLine->SetPoints({});
    m_DrawLine->Object().SetActive(true);
    m_LastPoint = Vec3(0);
    m_Pointer = finger.Position;
    m_IsFingerDown = true;
}

void DrawingBoard::Update() {
    if (!m_IsFingerDown)
        return;
    // With no finger reported, the last known position stands; with several, the last in the list
    // leads the stroke.
    if (const std::span<const Finger> fingers = Input::Get().Fingers(); !fingers.empty())
        m_Pointer = fingers.back().Position;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenToRay(m_Pointer), k_RayLength, m_BoardLayer);
    if (!hit)
        return;
    std::vector<Vec3> points = m_DrawLine->Points();
    const Vec3 step = hit->Point - m_LastPoint;
    const float squared = glm::dot(step, step);
    // The limit applies to the squared distance: at 0.02, a step of 0.1 gives 0.01 and is dropped,
    // while a step of 0.2 gives 0.04 and is kept. The first two points skip the test.
    if (points.size() >= 2 && squared < m_LineResolution)
        return;
    points.push_back(hit->Point);
    m_DrawLine->SetPoints(std::move(points));
    m_LastPoint = hit->Point;
    m_LineLength += squared;
}

void DrawingBoard::HandleFingerUp(const Finger& finger) {
    if (finger.IsOverUi || !m_IsFingerDown)
        return;
    m_IsFingerDown = false;
    const std::vector<Vec3> points = m_DrawLine->Points();
    if (points.size() > k_FewestPoints && m_ShouldCreateBaseSpline)
        BuildSpline(points);
    // Hiding the line keeps its points, so listeners can still read the stroke until the next
    // press clears it.
    m_DrawLine->Object().SetActive(false);
    OnDrawingComplete({m_PersistingSpline, m_DrawLine});
}

void DrawingBoard::BuildSpline(const std::vector<Vec3>& points) {
    const Ref<GameObject> holder = GameObject::Create("LineToSpline");
    holder->SetParent(m_SplineParent ? m_SplineParent : Ref<GameObject>(Object()), Keep::World);
    std::vector<Vec3> flat;
    flat.reserve(points.size());
    for (const Vec3& point : points)
        flat.emplace_back(point.x, point.y, 0);
    m_PersistingSpline =
        holder->AddComponent<Spline>([](Spline& spline) { spline.SetShape({.Type = CurveType::BSpline}); });
    m_PersistingSpline->SetPoints(std::move(flat));
}

void DrawingBaseSplineToTubeGenerator::Describe(Fields& fields) {
    fields.Required("m_DrawingBoard", m_DrawingBoard);
    fields.Required("m_TubeMaterial", m_TubeMaterial);
}

void DrawingBaseSplineToTubeGenerator::OnEnable() {
    m_DrawingBoard->OnDrawingComplete.Connect(this, &DrawingBaseSplineToTubeGenerator::Generate);
}

void DrawingBaseSplineToTubeGenerator::OnDisable() {
    m_DrawingBoard->OnDrawingComplete.Disconnect(this, &DrawingBaseSplineToTubeGenerator::Generate);
}

void DrawingBaseSplineToTubeGenerator::Generate(const DrawingResult& result) {
    // A stroke too short for a spline still sends the signal, with an earlier spline or none, so
    // an absent spline and one that already has its mesh are passed over.
    if (!result.BaseSpline || result.BaseSpline->Object().GetComponent<SplineMesh>())
        return;
    result.BaseSpline->Object().AddComponent<SplineMesh>([this](SplineMesh& mesh) { mesh.SetStyle(m_TubeMaterial); });
}

} // namespace Tovak
