#pragma once

#include "engine/data/Enum.h"
#include "engine/ui/UiElement.h"

namespace Engine {

NAMED_ENUM(CanvasSpace, Screen, World);

// The root of a piece of UI. A screen canvas covers the screen, and its world space is screen space; a world canvas
// stands in the scene, seen from its -Z side. A canvas inside another shares that one's space.
//
// Disabling a canvas stops the drawing and the hits of everything below it, and nothing else.
class Canvas final : public UiElement {
public:
    // Raised when it is enabled or its object is activated.
    Signal<> OnShown;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    // The outermost canvas around an object, or null.
    static const Canvas* RootOf(const GameObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }
    bool IsInWorld() const { return RootOf(Object())->m_Space == CanvasSpace::World; }

    // Higher is in front, among all canvases of one space. An inner canvas with an order leaves its place in the tree
    // and the masks around it; without one it is drawn where it stands.
    int SortOrder() const { return m_Order.value_or(0); }
    void SetSortOrder(std::optional<int> order) { m_Order = order; }

    // A world canvas that stays clear of the screen is neither drawn nor hit while it would lie under the screen's own
    // buttons or texts, or under the notch or the system bars, so that a sign never shows through the HUD.
    bool StaysClearOfScreen() const { return m_StaysClearOfScreen; }
    bool IsTuckedAway() const { return m_IsTuckedAway; }

protected:
    void OnLoaded() override;
    void OnEnable() override { OnShown(); }

private:
    friend class UiSystem;

    CanvasSpace m_Space = CanvasSpace::Screen;
    std::optional<int> m_Order;
    bool m_StaysClearOfScreen = false;
    bool m_IsTuckedAway = false;
};

} // namespace Engine
