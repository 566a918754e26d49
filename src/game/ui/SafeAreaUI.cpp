/*
 * Anchors a rectangle to the screen's safe area on Awake, after finding the rectangle if none was
 * set.
 */
#include "game/ui/SafeAreaUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Tovak {

REGISTER_CLASS(SafeAreaUI);

void SafeAreaUI::Describe(Fields& fields) {
    fields("m_RectTransform", m_RectTransform);
}

void SafeAreaUI::Awake() {
    if (!m_RectTransform)
        Cache();
    ApplySafeArea();
}

void SafeAreaUI::Cache() {
    m_RectTransform = RectTransform::Of(Object());
}

void SafeAreaUI::ApplySafeArea() {
    const Screen& screen = Screen::Get();
    // Anchors are fractions of the screen: at a height of 2000, 100 to 1900 becomes 0.05 to 0.95.
    m_RectTransform->SetAnchors({screen.SafeArea().Min / screen.Size(), screen.SafeArea().Max / screen.Size()});
}

} // namespace Tovak
