/*
 * Gives a canvas its place in the drawing order and answers where things on it are seen. RootOf
 * finds the outermost canvas, and the point and place queries apply that one's screen offset, so
 * inner canvases move together with the sign they stand in.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/core/TreeVersion.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

REGISTER_CLASS(Canvas);
REGISTER_OBJECT_KEY("canvas", UiShorthand("Canvas", "order"));

void Canvas::Describe(Fields& fields) {
    fields("space", m_Space);
    fields("order", m_Order);
    fields("clearOfScreen", m_StaysClearOfScreen);
    fields.Method("Show", [this] {
        SetEnabled(true);
        Object().SetActive(true);
    });
    fields.Method("Hide", [this] { SetEnabled(false); });
}

void Canvas::SetSortOrder(std::optional<int> order) {
    // Setting the order it already has leaves the tree's version alone.
    if (std::exchange(m_Order, order) != order)
        TreeVersion::Raise();
}

void Canvas::Affect(UiState& state) const {
    if (!m_Order)
        return;
    state.Order = *m_Order;
    state.Clip.reset();
}

// Asked for every rectangle of every frame, up through objects of many components: a canvas is known by its family.
const Canvas* Canvas::RootOf(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent().Get())
        for (const auto& owned : at->Components())
            if (const Component& component = *owned; (component.Family() & UiFamily::Canvas) != 0) {
                root = static_cast<const Canvas*>(&component);
                // This leaves only the loop over components. The walk goes on to the parents and
                // overwrites the result, so the outermost canvas wins.
                break;
            }
    return root;
}

Vec2 Canvas::ScreenOffsetOf(const GameObject& object) {
    const Canvas* root = RootOf(object);
    return root && root->m_Space == CanvasSpace::World ? root->m_ScreenOffset : Vec2(0);
}

Vec3 Canvas::ScreenPointOf(const GameObject& object, const Camera& camera, Vec3 point) {
    return camera.WorldToScreen(point) + Vec3(ScreenOffsetOf(object), 0);
}

Vec3 Canvas::SeenPlaceOf(const GameObject& object, const Camera& camera) {
    const Vec2 offset = ScreenOffsetOf(object);
    const Vec3 seen = camera.WorldToScreen(object.Position());
    // Without an offset the trip to the screen and back would change nothing, and a depth of zero
    // or less gives no place in front of the camera to come back to. Both answer with the object's
    // own position.
    if (offset == Vec2(0) || seen.z <= 0)
        return object.Position();
    return camera.ScreenToWorld(Vec2(seen) + offset, seen.z);
}

// What is shown or hidden may uncover a sign or cover it, so the signs are measured again.
void Canvas::OnEnable() {
    // The old measurements are dropped before OnShown is raised, so they are gone by the time
    // listeners run.
    m_MeasuredAt.reset();
    m_Extent.reset();
    UiSystem::Get().m_IsScreenDirty = true;
    OnShown();
}

void Canvas::OnDisable() {
    UiSystem::Get().m_IsScreenDirty = true;
}

void Canvas::OnLoaded() {
    UiElement::OnLoaded();
    UiSystem::Get().Enlist(*this);
}

} // namespace Engine
