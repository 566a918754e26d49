#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

#include <span>
#include <vector>

namespace Engine {

// What a touch screen or a mouse reports, in screen units. The mouse is pointer 0.
struct PointerEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        Cancel, // lifted by the system: an up that is neither a tap nor a click
        Wheel,
    };

    Kind What = Kind::Move;
    int Pointer = 0;
    Vec2 Position;
    float Notches = 0; // of the wheel; positive is away from the player
};

// One touch, from down to up. Positions and movements are in screen units, so they are the same on every device.
struct Finger {
    int Index = 0;
    Vec2 Position;
    Vec2 LastPosition;
    Vec2 StartPosition;
    float Age = 0;
    bool IsOverUi = false;
    bool StartedOverUi = false;
    bool CanTap = true;

    // The movement of this frame, and of the whole touch.
    Vec2 ScaledDelta() const { return Position - LastPosition; }
    Vec2 SwipeScaledDelta() const { return Position - StartPosition; }

    // The two fingers that stand in for the wheel have the indices -1 and -2.
    bool IsSimulated() const { return Index < 0; }
};

// The user interface, as input sees it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual bool IsOverUi(Vec2 point) = 0;

    // Gets each down, move, up and cancel before the finger signals do. Moves come only between a down and its end.
    virtual void OnPointer(const PointerEvent& event) = 0;

    // True when something scrolled; otherwise the turn becomes a pinch.
    virtual bool OnWheel(Vec2 point, float notches) = 0;
};

// Turns pointer events into fingers, at the start of each frame. All fingers are lifted when the focus is lost.
class Input : public System {
public:
    // A touch that lasts longer or strays further is no tap.
    static constexpr float k_LongestTapSeconds = 0.5f;
    static constexpr float k_TapSlop = 30;

    static Input& Get() { return GetSystem<Input>(); }

    // Update comes every frame for every finger that is down. A tap comes just before its up.
    Signal<const Finger&> OnFingerDown;
    Signal<const Finger&> OnFingerUpdate;
    Signal<const Finger&> OnFingerTap;
    Signal<const Finger&> OnFingerUp;

    // In the order in which they came down. A finger is still listed during its up.
    std::span<const Finger> Fingers() const { return m_Fingers; }

    // Where the latest event happened.
    Vec2 PointerPosition() const { return m_PointerPosition; }

    // How much the fingers spread in this frame: above 1 apart, below 1 together, and 1 with fewer than two.
    float PinchScale() const;

    bool IsOverUi(Vec2 point) const;
    void SetPointerHandler(Ref<IPointerHandler> handler) { m_Handler = handler; }

    // The event takes effect in the next frame.
    void Queue(const PointerEvent& event);

    void Run(Phase phase) override;
    void OnFocus(bool hasFocus) override;

private:
    void Handle(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Lift(const PointerEvent& event);
    void LiftAll();
    void Forward(const PointerEvent& event) const;
    Finger* Find(int index);

    void TurnWheel(const PointerEvent& event);
    void AdvanceWheelPinch();
    bool IsWheelPinching() const { return !m_Fingers.empty() && m_Fingers.front().IsSimulated(); }

    Ref<IPointerHandler> m_Handler;
    std::vector<PointerEvent> m_Queue;
    std::vector<Finger> m_Fingers;
    Vec2 m_PointerPosition;
    float m_UnspentNotches = 0;
};

} // namespace Engine
