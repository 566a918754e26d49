/*
 * Turns the events of one finger into down, up, click and drag calls on pointer targets. Begin
 * records the press and its targets, Move looks for a target that wants the drag, and End sends
 * the closing calls; all of them go through Send.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

constexpr float k_DragThreshold = 24;

// The nearest target at or above an object that passes the test.
template <class Test>
Ref<PointerTarget> FindUpwards(Ref<GameObject> object, Test test) {
    for (; object; object = object->Parent())
        for (const Ref<PointerTarget>& target : PointerTarget::AllOn(*object))
            if (test(*target))
                return target;
    return {};
}

Ref<GameObject> InteractableAt(Vec2 point) {
    const std::optional<UiNode> hit = UiSystem::Get().HitTest(point);
    // Null also when the object hit is not interactable; nothing behind it is tried.
    return hit && hit->State.IsInteractable ? &hit->Transform->Object() : nullptr;
}

} // namespace

bool PointerRouter::IsOverUi(Vec2 point) {
    return UiSystem::Get().IsOverUi(point);
}

void PointerRouter::OnPointer(const PointerEvent& event) {
    if (!m_Press && event.What == PointerEvent::Kind::Down) {
        Begin(event);
        return;
    }
    if (!m_Press || m_Press->Finger != event.Pointer)
        return;

    Press& press = *m_Press;
    press.Where.Position = event.Position;
    if (event.What == PointerEvent::Kind::Move) {
        Move(press);
        return;
    }
    const Press ended = std::move(press);
    m_Press.reset();
    // Any kind other than a move ends the press, but only an up may click.
    End(ended, event.What == PointerEvent::Kind::Up);
}

bool PointerRouter::OnWheel(Vec2 point, float notches) {
    // The test itself does the scrolling, so the search stops at the first target that returns
    // true.
    const auto scrolls = [&](PointerTarget& target) { return target.HandleWheel(notches); };
    return static_cast<bool>(FindUpwards(InteractableAt(point), scrolls));
}

void PointerRouter::Begin(const PointerEvent& event) {
    const Ref<GameObject> object = InteractableAt(event.Position);
    if (!object)
        return;
    const Press& press =
        m_Press.emplace(Press{event.Pointer, {event.Position, event.Position}, object, PointerTarget::AllOn(*object)});
    Send(press.Targets, &PointerTarget::HandleDown, press.Where);
}

void PointerRouter::Move(Press& press) {
    if (!press.HasDragged)
        BeginDrag(press);
    // Until a target takes the drag this reference is empty, and Send skips it.
    Send({press.Dragged}, &PointerTarget::HandleDrag, press.Where);
}

void PointerRouter::BeginDrag(Press& press) {
    // Each axis is compared alone: a travel of (30, 10) asks only for horizontal drags, and (20,
    // 20) for none.
    const Vec2 travel = glm::abs(press.Where.Position - press.Where.PressPosition);
    press.Dragged = FindUpwards(press.Object, [&](const PointerTarget& target) {
        return (travel.x > k_DragThreshold && target.WantsDrag(Horizontal)) ||
               (travel.y > k_DragThreshold && target.WantsDrag(Vertical));
    });
    if (!press.Dragged)
        return;

    press.HasDragged = true;
    // Emptying the list keeps End from sending a second up. If the drag stays on the pressed
    // object, its targets keep their up for the end.
    if (press.Object != &press.Dragged->Object())
        Send(std::exchange(press.Targets, {}), &PointerTarget::HandleUp, press.Where);
    Send({press.Dragged}, &PointerTarget::HandleDragBegin, press.Where);
}

// The check of press.Object is needed because an emptied reference would equal an empty hit.
void PointerRouter::End(const Press& press, bool mayClick) {
    // Decided first, since a listener of the up may hide the object.
    const bool isClick =
        mayClick && !press.HasDragged && press.Object && InteractableAt(press.Where.Position) == press.Object;
    Send(press.Targets, &PointerTarget::HandleUp, press.Where);
    Send({press.Dragged}, &PointerTarget::HandleDragEnd, press.Where);
    if (isClick)
        Send(press.Targets, &PointerTarget::HandleClick, press.Where);
}

// The pointer is taken by value, so a handler that changes the press does not alter what later
// targets receive.
void PointerRouter::Send(const std::vector<Ref<PointerTarget>>& targets, Handler handler, Pointer pointer) {
    for (const Ref<PointerTarget>& target : targets)
        if (target)
            Guarded("a pointer handler", [&] { (target.Get()->*handler)(pointer); });
}

} // namespace Engine
