#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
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

void Canvas::Affect(UiState& state) const {
    if (!m_Order)
        return;
    state.Order = *m_Order;
    state.Clip.reset();
}

const Canvas* Canvas::RootOf(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent().Get())
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>())
            root = canvas.Get();
    return root;
}

void Canvas::ComeToRest() {
    if (!m_Rest)
        return;
    if (Object().LocalPosition() == m_Rest->MovedTo)
        Object().SetLocalPosition(m_Rest->At);
    m_Rest.reset();
}

void Canvas::MoveAcrossScreen(Vec2 move, const Camera& camera) {
    const Vec3 seen = camera.WorldToScreen(Object().Position());
    if (seen.z <= 0)
        return;
    const Vec3 rest = Object().LocalPosition();
    Object().SetPosition(camera.ScreenToWorld(Vec2(seen) + move, seen.z));
    m_Rest = Rest{rest, Object().LocalPosition()};
}

void Canvas::OnLoaded() {
    UiElement::OnLoaded();
    UiSystem::Get().Enlist(*this);
}

} // namespace Engine
