/*
 * Finds each UI component's rectangle once and keeps it, and scales drawn pictures through the
 * inherited state.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

RectTransform& UiElement::GetRect() const {
    if (!m_Rect)
        m_Rect = RectTransform::Of(Object());
    return *m_Rect;
}

void UiElement::ScalePicture(UiState& state, float scale) const {
    if (scale == 1)
        return;
    const Vec3 center = Object().TransformPoint(Vec3(GetRect().LocalRect().Center(), 0));
    // Keeps the centre in place: at scale 0.5, a centre at x = 100 shifts by 50, and 100 * 0.5 +
    // 50 is 100 again. A flourish already in the state applies after this one.
    const Mat4 shifted = glm::translate(state.Flourish.value_or(Mat4(1)), center * (1 - scale));
    state.Flourish = glm::scale(shifted, Vec3(scale));
}

ObjectGenerator UiShorthand(std::string component, std::string mainField) {
    return [describe = ComponentShorthand(std::move(component), std::move(mainField))](const Value& description) {
        Value keys = describe(description);
        // Relies on the shorthand's result holding "components".
        keys.Find("components")->Set("RectTransform", Value::Map());
        return keys;
    };
}

} // namespace Engine
