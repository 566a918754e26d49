/*
 * Collects pointer events as they arrive and turns them into fingers once a frame. Queue only
 * stores; Run ages the fingers, handles the stored events in order, advances the wheel's pinch and
 * then reports the fingers that are still down. Press adds to the shared finger list and Lift
 * takes away from it, each telling the interface handler before the signals. A wheel turn that the
 * handler does not use is played by two simulated fingers, so PinchScale needs no case for the
 * wheel.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"

#include <utility>

namespace Engine {

namespace {

using Kind = PointerEvent::Kind;

// The wheel's pinch: how far from the pointer its fingers start, how much one notch spreads them, and how fast.
constexpr float k_WheelFingerReach = 100;
// Notches multiply: two of them spread the fingers to 1.15 * 1.15 = 1.3225 times.
constexpr float k_SpreadPerNotch = 1.15f;
constexpr float k_WheelCatchUpRate = 14;
// The catch-up takes a share of what is left and so never ends by itself; a remainder below this
// ends it.
constexpr float k_SpentNotches = 0.02f;

// The mean distance of the fingers from their centre.
float Spread(std::span<const Finger> fingers, Vec2 Finger::* position) {
    const auto count = static_cast<float>(fingers.size());
    Vec2 centre;
    for (const Finger& finger : fingers)
        centre += finger.*position / count;
    float spread = 0;
    for (const Finger& finger : fingers)
        spread += glm::distance(finger.*position, centre) / count;
    return spread;
}

} // namespace

float Input::PinchScale() const {
    if (m_Fingers.size() < 2)
        return 1;
    const float before = Spread(m_Fingers, &Finger::LastPosition);
    // Fingers that all lay on one point have no spread to divide by. Two fingers that go from 200
    // apart to 230 give 115 / 100 = 1.15.
    return before > 0 ? Spread(m_Fingers, &Finger::Position) / before : 1;
}

bool Input::IsOverUi(Vec2 point) const {
    return m_Handler && m_Handler->IsOverUi(point);
}

void Input::Queue(const PointerEvent& event) {
    if (World::Current().HasFocus())
        m_Queue.push_back(event);
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    // This comes before the events, so that ScaledDelta sums up all the moves of one frame.
    for (Finger& finger : m_Fingers) {
        finger.LastPosition = finger.Position;
        finger.Age += Time::UnscaledDelta();
    }
    // The queue is emptied first: an event queued by a listener waits for the next frame and
    // cannot disturb this loop.
    for (const PointerEvent& event : std::exchange(m_Queue, {}))
        Guarded("a pointer event", [&] { Handle(event); });
    if (IsWheelPinching())
        AdvanceWheelPinch();
    // The loop runs over a copy, because a listener may change the list.
    for (const Finger& finger : std::vector(m_Fingers))
        OnFingerUpdate(finger);
}

void Input::OnFocus(bool hasFocus) {
    if (hasFocus)
        return;
    m_Queue.clear();
    LiftAll();
}

void Input::Handle(const PointerEvent& event) {
    m_PointerPosition = event.Position;
    switch (event.What) {
    case Kind::Down:
        // A real touch ends the wheel's pinch, so real and simulated fingers are not mixed;
        // IsWheelPinching looks at the first finger alone.
        if (IsWheelPinching())
            LiftAll();
        return Press(event);
    case Kind::Move: return Move(event);
    case Kind::Up:
    case Kind::Cancel: return Lift(event);
    case Kind::Wheel: return TurnWheel(event);
    }
}

void Input::Press(const PointerEvent& event) {
    // A second down means that the up got lost.
    Lift({Kind::Cancel, event.Pointer, event.Position});

    for (Finger& other : m_Fingers)
        other.CanTap = false;
    Finger finger{event.Pointer, event.Position, event.Position, event.Position};
    // For the wheel's fingers this is the point under the wheel, not the places 100 units to its
    // sides.
    finger.IsOverUi = finger.StartedOverUi = IsOverUi(m_PointerPosition);
    finger.CanTap = m_Fingers.empty();
    m_Fingers.push_back(finger);

    Forward(event);
    OnFingerDown(finger);
}

void Input::Move(const PointerEvent& event) {
    Finger* finger = Find(event.Pointer);
    if (!finger || finger->Position == event.Position)
        return;
    finger->Position = event.Position;
    finger->IsOverUi = IsOverUi(event.Position);
    // CanTap is not given back: a finger that strays 31 units and returns is still no tap.
    if (glm::length(finger->SwipeScaledDelta()) > k_TapSlop)
        finger->CanTap = false;
    Forward({Kind::Move, event.Pointer, event.Position});
}

void Input::Lift(const PointerEvent& event) {
    // An up may bring a new position, which has to count against the slop before the tap is
    // judged.
    if (event.What == Kind::Up)
        Move(event);
    const Finger* listed = Find(event.Pointer);
    if (!listed)
        return;
    const Finger finger = *listed;

    Forward(event);
    // The finger will be gone when Run sends its updates, so its last movement is reported here.
    if (finger.Position != finger.LastPosition)
        OnFingerUpdate(finger);
    if (event.What == Kind::Up && finger.CanTap && finger.Age <= k_LongestTapSeconds)
        OnFingerTap(finger);
    OnFingerUp(finger);
    std::erase_if(m_Fingers, [&](const Finger& other) { return other.Index == finger.Index; });
}

void Input::LiftAll() {
    m_UnspentNotches = 0;
    // With no movement left over, Lift sends no update before the up.
    for (Finger& finger : m_Fingers)
        finger.LastPosition = finger.Position;
    for (const Finger& finger : std::vector(m_Fingers))
        Lift({Kind::Cancel, finger.Index, finger.Position});
}

void Input::Forward(const PointerEvent& event) const {
    // The simulated fingers have negative indices and are kept from the interface.
    if (m_Handler && event.Pointer >= 0)
        Guarded("the user interface", [&] { m_Handler->OnPointer(event); });
}

Finger* Input::Find(int index) {
    const auto found = std::ranges::find(m_Fingers, index, &Finger::Index);
    return found == m_Fingers.end() ? nullptr : &*found;
}

void Input::TurnWheel(const PointerEvent& event) {
    if (event.Notches == 0 || (m_Handler && m_Handler->OnWheel(event.Position, event.Notches)))
        return;
    if (m_Fingers.empty()) {
        const Vec2 reach(k_WheelFingerReach, 0);
        Press({Kind::Down, -1, event.Position - reach});
        Press({Kind::Down, -2, event.Position + reach});
    }
    // While real fingers are down, the turn is dropped.
    if (IsWheelPinching())
        m_UnspentNotches += event.Notches;
}

// Spends the notches over several frames, so that a wheel zooms as smoothly as fingers do.
void Input::AdvanceWheelPinch() {
    if (std::abs(m_UnspentNotches) < k_SpentNotches)
        return LiftAll();

    // The share depends on the time passed, not on the frame rate: at 1/60 s it is 1 - exp(-14 /
    // 60), about 0.21 of what is left.
    const float notches = m_UnspentNotches * (1 - std::exp(-k_WheelCatchUpRate * Time::UnscaledDelta()));
    m_UnspentNotches -= notches;

    // Each frame starts from the same spread: a wheel can turn for longer than fingers could keep closing in.
    for (Finger& finger : m_Fingers) {
        const Vec2 outward(finger.Index == -1 ? -k_WheelFingerReach : k_WheelFingerReach, 0);
        finger.LastPosition = finger.StartPosition;
        finger.Position = finger.StartPosition + outward * (std::pow(k_SpreadPerNotch, notches) - 1);
    }
}

} // namespace Engine
