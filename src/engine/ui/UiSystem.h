#pragma once

#include "engine/ui/UiElement.h"

#include <memory>
#include <vector>

namespace Engine {

class Button;
class Canvas;
class Graphic;
class LayoutQueue;
class PointerRouter;

// An active object with a rectangle, on canvases that are all enabled.
struct UiNode {
    RectTransform* Transform = nullptr;
    UiState State;
};

// One graphic to draw.
struct UiDrawItem {
    Graphic* Source = nullptr;
    Mat4 World; // into screen units, or into the scene when IsInWorld
    Rect Area;  // in the graphic's own space
    float Alpha = 1;
    bool IsGreyed = false;
    bool IsInWorld = false;
    std::optional<Rect> Clip; // in screen units
};

// All canvases of the world: their layout, what they show and what a finger on them hits.
class UiSystem final : public System {
public:
    // Raised for every button that a finger clicks, before the button's own listeners.
    Signal<Button&> OnAnyClick;

    UiSystem();
    ~UiSystem() override;

    static UiSystem& Get() { return GetSystem<UiSystem>(); }

    void Run(Phase phase) override;

    // Back to front: world canvases by order and distance, then screen canvases by order. For use on the spot.
    std::vector<UiNode> VisibleNodes();
    std::vector<UiDrawItem> VisibleGraphics();

    // The frontmost object that catches a finger at a point of the screen.
    std::optional<UiNode> HitTest(Vec2 screenPoint);
    static const UiNode* HitTest(const std::vector<UiNode>& nodes, Vec2 screenPoint);
    bool IsOverUi(Vec2 screenPoint) { return HitTest(screenPoint).has_value(); }

    LayoutQueue& Layouts() { return *m_Layouts; }

private:
    friend class Canvas;

    void Enlist(Canvas& canvas);
    void Settle();
    // Tucks away or moves the signs in the scene that the screen's own UI would cover.
    void KeepSignsClearOfScreen();
    std::vector<const Canvas*> ShownRoots() const;

    std::vector<Ref<Canvas>> m_Canvases;
    Vec2 m_ScreenSize;
    std::unique_ptr<LayoutQueue> m_Layouts;
    std::unique_ptr<PointerRouter> m_Pointers;
};

} // namespace Engine
