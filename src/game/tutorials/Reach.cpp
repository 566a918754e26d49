#include "game/tutorials/Reach.h"

#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace Tovak::Reach {

namespace {

bool IsOnScreen(Vec2 screenPoint) {
    return Rect{{}, Screen::Get().Size()}.Contains(screenPoint);
}

} // namespace

// The frame's snapshot and survey, without what is on the overlay.
Ref<GameObject> HitBeneath(const GameObject& overlay, Vec2 screenPoint) {
    UiSystem& ui = UiSystem::Get();
    std::vector<UiNode> nodes = ui.VisibleNodes();
    std::erase_if(nodes, [&overlay](const UiNode& node) { return node.Transform->Object().IsInside(overlay); });
    std::vector<ScreenCover> covers = ui.SurveyScreen().Covers;
    std::erase_if(covers, [&overlay](const ScreenCover& cover) { return cover.Object->IsInside(overlay); });
    const UiNode* hit = UiSystem::HitTest(nodes, covers, screenPoint);
    return hit ? &hit->Transform->Object() : nullptr;
}

bool IsWidgetAt(const GameObject& overlay, const GameObject& widget, Vec2 screenPoint) {
    if (!IsOnScreen(screenPoint) || !widget.IsActiveInHierarchy())
        return false;
    const Ref<GameObject> hit = HitBeneath(overlay, screenPoint);
    // A bare spot of the screen, such as where to keep a finger down, is there for the town beneath.
    if (!hit)
        return !widget.GetComponentInParent<Button>();
    // A hit on what holds the widget, such as the list behind a button that the list's mask hides, is no tap on it;
    // one on the button that the widget is part of is.
    const Ref<Button> own = widget.GetComponentInParent<Button>();
    const bool isOnWidget = hit->IsInside(widget) || (own ? hit->IsInside(own->Object()) : widget.IsInside(*hit));
    if (!isOnWidget)
        return false;
    const Ref<Button> button = hit->GetComponentInParent<Button>();
    return !button || button->IsInteractable();
}

// The screen's survey of the frame decides, as it does for the signs, which keep clear of the same UI and of what a
// notch or the system bars cover.
bool IsPlaceAt(const GameObject& overlay, Vec3 seen) {
    if (seen.z <= 0 || !IsOnScreen(Vec2(seen)))
        return false;
    const ScreenSurvey& survey = UiSystem::Get().SurveyScreen();
    return survey.Safe.Contains(Vec2(seen)) && !survey.CoverAt(Vec2(seen), &overlay);
}

bool IsCameraSettled() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraBrain> brain = camera ? camera->Object().GetComponentInParent<CameraBrain>() : nullptr;
    return !brain || !brain->IsBlending();
}

void ScrollIntoView(const GameObject& widget) {
    if (!Input::Get().Fingers().empty())
        return;
    const Ref<ScrollView> list = widget.GetComponentInParent<ScrollView>();
    const Ref<RectTransform> rect = widget.GetComponent<RectTransform>();
    if (list && rect && widget.IsInside(list->Object()))
        list->Reveal(*rect);
}

} // namespace Tovak::Reach
