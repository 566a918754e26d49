#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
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

void Canvas::OnLoaded() {
    UiElement::OnLoaded();
    UiSystem::Get().Enlist(*this);
}

} // namespace Engine
