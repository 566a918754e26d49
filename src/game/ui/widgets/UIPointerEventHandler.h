#pragma once

#include "engine/ui/PointerTarget.h"
#include "game/Game.h"

namespace Tovak {

// Tells of a finger going down on its object and lifting again: first the calls that content wired, then the listeners.
class UIPointerEventHandler : public PointerTarget {
public:
    Signal<> OnPointerDownListener;
    Signal<> OnPointerUpListener;

    void Describe(Fields& fields) override;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void HandleDown(const Pointer&) override { OnPointerDown(); }
    void HandleUp(const Pointer&) override { OnPointerUp(); }

private:
    WiredCalls m_DownCalls;
    WiredCalls m_UpCalls;
};

} // namespace Tovak
