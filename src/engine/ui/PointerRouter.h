#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PointerTarget.h"

namespace Engine {

// Hands fingers to the targets under them. The UI follows one finger at a time, so two buttons are never clicked at
// once.
class PointerRouter final : public Tracked, public IPointerHandler {
public:
    bool IsOverUi(Vec2 point) override;
    void OnPointer(const PointerEvent& event) override;
    bool OnWheel(Vec2 point, float notches) override;

private:
    using Handler = void (PointerTarget::*)(const Pointer&);

    struct Press {
        int Finger = 0;
        Pointer Where;
        Ref<GameObject> Object;
        std::vector<Ref<PointerTarget>> Targets;
        Ref<PointerTarget> Dragged;
        bool HasDragged = false;
    };

    void Begin(const PointerEvent& event);
    // A press that ends is out of the router before its handlers hear of it.
    void Move(Press& press);
    void BeginDrag(Press& press);
    static void End(const Press& press, bool mayClick);
    static void Send(const std::vector<Ref<PointerTarget>>& targets, Handler handler, Pointer pointer);

    std::optional<Press> m_Press;
};

} // namespace Engine
