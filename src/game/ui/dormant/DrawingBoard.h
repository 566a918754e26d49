#pragma once

#include "game/Game.h"

namespace Tovak {

// What a finished stroke left: the spline built from it, and the line that was drawn.
struct DrawingResult {
    Ref<Spline> BaseSpline;
    Ref<Spline> Line;
};

// A board to draw on with a finger. The stroke follows the finger across the board's layer, and when the finger lifts
// it becomes a smooth spline.
class DrawingBoard : public Component {
public:
    void Describe(Fields& fields) override;

    bool EnableDrawing() const { return m_IsDrawingEnabled; }
    void SetEnableDrawing(bool isEnabled) { m_IsDrawingEnabled = isEnabled; }
    bool IsDrawing() const { return m_IsFingerDown; }

    Signal<const DrawingResult&> OnDrawingComplete;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void HandleFingerDown(const Finger& finger);
    void HandleFingerUp(const Finger& finger);
    void BuildSpline(const std::vector<Vec3>& points);

    LayerMask m_BoardLayer = LayerMask::All();
    Ref<Spline> m_DrawLine;
    bool m_ShouldCreateBaseSpline = true;
    float m_SplinePointSize = 1;
    float m_LineResolution = 0.02f;
    bool m_IsDrawingEnabled = false;
    float m_LineLength = 0;
    Ref<Spline> m_PersistingSpline;
    Vec3 m_LastPoint{0};
    bool m_IsFingerDown = false;
    bool m_ShouldPlayHaptic = true;
    Ref<GameObject> m_SplineParent;
    Vec2 m_Pointer{0};
};

// Lays a tube with round ends along every spline that the board builds.
class DrawingBaseSplineToTubeGenerator : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Generate(const DrawingResult& result);

    Ref<DrawingBoard> m_DrawingBoard;
    Ref<SplineStyle> m_TubeMaterial;
};

} // namespace Tovak
