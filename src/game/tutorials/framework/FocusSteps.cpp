/*
 * Draws the dark overlay by giving the focus image the centre and size of its hole. FollowTarget
 * measures the target anew at each call, so the hole and the marker keep up with a moving button.
 * The base step handles showing, following and hiding, and the two derived steps add how it ends:
 * by a click in the hole or by a timer.
 */
#include "game/tutorials/framework/FocusSteps.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/tutorials/HighlightUI.h"
#include "game/tutorials/UIRectHole.h"

namespace Tovak {

REGISTER_CLASS(FocusAndHighlightAtStep);
REGISTER_CLASS(FocusAndDefocusAtStep);

namespace {

// The hole is this much larger than its target at the end, and larger again at the start.
constexpr float k_HolePadding = 20;
// Comes to 2000, added to both width and height when the hole starts to narrow.
constexpr float k_HoleEnlargement = k_HolePadding * 100;

constexpr float k_LingerSeconds = 0.5f;

// The target with the texts that belong to it, such as a button's name below its picture.
Rect WithItsTexts(const RectTransform& target) {
    // Grows the target's own rectangle until it also covers its visible labels. Labels that are
    // switched off or empty are passed over, as they would widen the hole around nothing.
    Rect area = target.ScreenRect();
    for (const Ref<Label>& label : target.Object().GetComponentsInChildren<Label>()) {
        if (!label->IsActiveAndEnabled() || label->PlainText().empty())
            continue;
        const Rect text = label->GetRect().ScreenRect();
        area = {glm::min(area.Min, text.Min), glm::max(area.Max, text.Max)};
    }
    return area;
}

} // namespace

void FocusStep::Describe(Fields& fields) {
    fields.Required("m_FocusCanvas", m_FocusCanvas);
    fields.Required("m_FocusImage", m_FocusImage);
    fields.Required("m_HighlightUI", m_HighlightUI);
}

void FocusStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    // The base has to receive onComplete before Complete can report a missing target.
    VisualStep::StartStep(context, std::move(onComplete));
    if (!Target())
        Complete();
}

void FocusStep::Show() {
    m_FocusCanvas->SetEnabled(true);
    m_FocusImage->Object().SetActive(true);
    m_ShownAt = Time::Now();
    // Forgetting the area makes the next FollowTarget start the marker again, even if the target
    // hasn't moved since the last showing.
    m_MarkedArea.reset();
}

// A button that has just been unlocked may still be on its way in.
void FocusStep::FollowTarget() {
    const Rect area = WithItsTexts(TargetRect());
    // The exchange stores the new area and returns the old one, so the marker restarts only on a
    // change. An empty optional differs from any area, which covers the first call.
    if (std::exchange(m_MarkedArea, area) != area)
        m_HighlightUI->StartHighlight(TargetRect());
    AnimateHoleNarrowing(area);
}

void FocusStep::AnimateHoleNarrowing(const Rect& area) {
    // Falls from 1 to 0 and is squared below, so the hole closes quickly and then slows down.
    // After 0.25 seconds it is 0.5, which adds 2000 * 0.25 = 500 to the size. From 0.5 seconds on
    // it stays 0 and only the padding of 20 is left.
    const float left = std::max(0.f, 1 - static_cast<float>(Time::Now() - m_ShownAt) / k_NarrowingSeconds);
    const Vec2 size = area.Size() + k_HolePadding + k_HoleEnlargement * left * left;
    m_FocusImage->SetVector("_HoleCenter", {area.Center(), 0, 0});
    m_FocusImage->SetVector("_HoleSize", {size, 0, 0});
}

void FocusStep::Hide() {
    m_FocusCanvas->SetEnabled(false);
    m_FocusImage->Object().SetActive(false);
    m_HighlightUI->StopHighlight();
}

void FocusAndHighlightAtStep::Describe(Fields& fields) {
    FocusStep::Describe(fields);
    fields.Required("m_UIRectHoleRaycastCatcher", m_UIRectHoleRaycastCatcher);
}

void FocusAndHighlightAtStep::Show() {
    FocusStep::Show();
    m_UIRectHoleRaycastCatcher->OnClickedInsideHole.Connect(this, &FocusAndHighlightAtStep::OnClickedInsideHole);
}

void FocusAndHighlightAtStep::FollowTarget() {
    FocusStep::FollowTarget();
    m_UIRectHoleRaycastCatcher->Target = TargetRect();
}

void FocusAndHighlightAtStep::Hide() {
    FocusStep::Hide();
    m_UIRectHoleRaycastCatcher->OnClickedInsideHole.Disconnect(this);
    m_UIRectHoleRaycastCatcher->ResetHoleRect();
}

void FocusAndHighlightAtStep::OnClickedInsideHole() {
    // The overlay has taken the click, so it is passed on to the button by hand. A target without
    // a Button just ends the step.
    if (const Ref<Button> button = m_UIRectHoleRaycastCatcher->Target->GetComponent<Button>()) {
        UiSystem::Get().OnAnyClick(*button);
        button->Click();
    }
    Complete();
}

void FocusAndDefocusAtStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    // Ends the step 0.5 + 0.5 = 1 second after its start, whether or not the target has been
    // shown. It is set first because the base start may complete the step at once.
    After(k_NarrowingSeconds + k_LingerSeconds, [this] { Complete(); });
    FocusStep::StartStep(context, std::move(onComplete));
}

} // namespace Tovak
