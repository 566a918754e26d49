/*
 * Holds what the visual steps share: finding the target, entering and leaving the context, and
 * telling whether the target can be reached. The target is looked up afresh for each question, so
 * an answer holds only for the moment. The reach tests run from cheap to costly, with the hit test
 * last.
 */
#include "game/tutorials/framework/VisualStep.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/Reach.h"
#include "game/tutorials/SceneRegistry.h"

namespace Tovak {

namespace {

// A step may wait a long time for a closed panel, and this is far cheaper than a hit test.
bool IsOnShownCanvases(const GameObject& widget) {
    // One disabled canvas among the ancestors is enough to hide the widget, even while every
    // object is active.
    for (Ref<const GameObject> object = widget; object; object = object->Parent())
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
    return widget.IsActiveInHierarchy();
}

} // namespace

Ref<GameObject> TutorialTarget::Find() const {
    const SceneRegistry& registry = *TovakSDK::SceneRegistry;
    // A key that is not registered falls back to m_Target, which is empty for a target made from a
    // key.
    const Ref<Tracked> target = registry.Has(m_RegistryName) ? registry.Get<Tracked>(m_RegistryName) : m_Target;
    const Ref<Component> component = target.As<Component>();
    return component ? component->Object() : target.As<GameObject>();
}

void TutorialTarget::WarnIfMissing() const {
    if (!m_RegistryName.empty())
        TovakSDK::SceneRegistry->Get<Tracked>(m_RegistryName);
}

void VisualStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    m_Context = context;
    m_OnComplete = std::move(onComplete);
    m_Target.WarnIfMissing();
    m_Context->Enter(this);
}

void VisualStep::Cleanup() {
    // Abandoning a sequence also cleans up steps that never started, and those have no context to
    // leave.
    if (m_Context)
        m_Context->Leave(this);
    Object().Destroy();
}

bool VisualStep::IsTargetInReach() const {
    const Ref<GameObject> target = Target();
    // The null check must come first, since TargetPoint dereferences the target.
    if (!target || !IsOnShownCanvases(*target) || !Rect{{}, Screen::Get().Size()}.Contains(TargetPoint()))
        return false;
    const Ref<GameObject> hit = m_Context->HitBehindOverlay(TargetPoint());
    return hit && hit->IsInside(*target);
}

std::optional<Vec3> VisualStep::PlaceInTown() const {
    const Ref<GameObject> target = Target();
    if (!target || !IsOnShownCanvases(*target))
        return std::nullopt;
    const Canvas* canvas = Canvas::RootOf(*target);
    return canvas && canvas->IsInWorld() ? std::optional(Canvas::SeenPlaceOf(*target, *Camera::Main())) : std::nullopt;
}

void VisualStep::ScrollIntoView() const {
    if (const Ref<GameObject> target = Target(); target && IsOnShownCanvases(*target))
        Reach::ScrollIntoView(*target);
}

RectTransform& VisualStep::TargetRect() const {
    return RectTransform::Of(*Target());
}

Vec2 VisualStep::TargetPoint() const {
    return TargetRect().ScreenRect().Center();
}

} // namespace Tovak
