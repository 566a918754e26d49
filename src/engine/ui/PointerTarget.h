#pragma once

#include "engine/content/WiredCalls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

namespace Engine {

// A finger on the UI, in screen units.
struct Pointer {
    Vec2 Position;
    Vec2 PressPosition;
};

// Makes its rectangle catch fingers; pictures and texts alone catch none. Every target on the frontmost object under a
// finger hears of the press. This base only keeps the finger from what lies behind, as a panel must.
class PointerTarget : public UiElement {
public:
    PointerTarget() { JoinFamily(UiFamily::Target); }

    void Describe(Fields& fields) override;

    // The enabled targets of an object.
    static std::vector<Ref<PointerTarget>> AllOn(const GameObject& object);
    // Whether a tap on the object is meant to do something: one of its enabled targets is tappable. This is what the
    // tools that look for buttons count as one.
    static bool IsTappableOn(const GameObject& object);

    // An object catches a finger where one of its targets covers the point and none lets it through.
    bool Covers(Vec2 screenPoint) const { return GetRect().ContainsScreenPoint(screenPoint, m_HitPadding); }
    virtual bool LetsThrough(Vec2 /*screenPoint*/) const { return false; }
    // How far beyond its rectangle it catches a finger, in its own units.
    float HitPadding() const { return m_HitPadding; }

    // Whether a tap is meant to do something here, and whether it would now.
    virtual bool IsTappable() const { return false; }
    virtual bool IsInteractable() const { return true; }

protected:
    friend class PointerRouter;

    // Up always follows down, even when the object was hidden meanwhile. Click follows up when the finger lifts over
    // the same object and dragged nothing.
    virtual void HandleDown(const Pointer&) {}
    virtual void HandleUp(const Pointer&) {}
    virtual void HandleClick(const Pointer&) {}

    // A drag or the wheel goes to the nearest target at or above the object that wants its direction. When a target
    // further up takes a drag, the pressed object gets its up at once.
    virtual bool WantsDrag(Dimension) const { return false; }
    virtual void HandleDragBegin(const Pointer&) {}
    virtual void HandleDrag(const Pointer&) {}
    virtual void HandleDragEnd(const Pointer&) {}
    virtual bool HandleWheel(float /*notches*/) { return false; }

private:
    float m_HitPadding = 0;
};

// Tells game code of presses, releases and clicks on its object, whether or not a button there is interactable.
class PointerEvents : public PointerTarget {
public:
    Signal<> OnDown;
    Signal<> OnUp;
    Signal<> OnClick;

    void Describe(Fields& fields) override;
    bool IsTappable() const override { return true; }

protected:
    void HandleDown(const Pointer& pointer) override;
    void HandleUp(const Pointer& pointer) override;
    void HandleClick(const Pointer& pointer) override;

private:
    WiredCalls m_OnDown;
    WiredCalls m_OnUp;
    WiredCalls m_OnClick;
};

} // namespace Engine
