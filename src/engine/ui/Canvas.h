#pragma once

#include "engine/data/Enum.h"
#include "engine/ui/UiElement.h"

namespace Engine {

class Camera;

NAMED_ENUM(CanvasSpace, Screen, World);

// What a sign in the scene took on the screen when it was last measured, around all of it and its buttons, from
// the point of the screen where its object stood, and what that size holds for while it has only moved: the tree
// and the rectangles as they were, its object's turn and scale, and every part's own place, turn and scale within
// it.
struct SignExtent {
    struct Part {
        const GameObject* Object = nullptr;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };
    Rect Around;
    std::uint64_t Tree = 0;
    std::uint64_t Reshapes = 0;
    Mat4 Shape{1};
    std::vector<Part> Parts;
};

// The root of a piece of UI. A screen canvas covers the screen, and its world space is screen space; a world canvas
// stands in the scene, seen from its -Z side. A canvas inside another shares that one's space.
//
// Disabling a canvas stops the drawing and the hits of everything below it, and nothing else.
class Canvas final : public UiElement {
public:
    Canvas() { JoinFamily(UiFamily::Canvas); }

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
    void SetSortOrder(std::optional<int> order);

    // A world canvas that stays clear of the screen is neither drawn nor hit while it would lie under the screen's own
    // buttons or texts, or under the notch or the system bars, so that a sign never shows through the HUD.
    bool StaysClearOfScreen() const { return m_StaysClearOfScreen; }
    bool IsTuckedAway() const { return m_IsTuckedAway; }

    // Any other world canvas moves across the screen, at its depth, by as little as takes it off the screen's own
    // buttons and texts and out of the notch and the system bars, while any part of it at rest is on the screen: the
    // HUD never cuts it, and a finger always reaches what the camera shows. The move is an offset on the screen that
    // drawing and hit testing apply; its transform stays where it rests, so whoever moves or reads it meets the rest.
    Vec2 ScreenOffset() const { return m_ScreenOffset; }
    bool IsMovedIntoReach() const { return m_ScreenOffset != Vec2(0); }

    // The move on the screen of the outermost canvas around an object, when that stands in the world.
    static Vec2 ScreenOffsetOf(const GameObject& object);
    // Where the player sees a point of the object, through the camera, with its depth: moved as its sign is. Whatever
    // turns the place of something on a sign into a point of the screen asks this.
    static Vec3 ScreenPointOf(const GameObject& object, const Camera& camera, Vec3 point);
    static Vec3 ScreenPointOf(const GameObject& object, const Camera& camera) {
        return ScreenPointOf(object, camera, object.Position());
    }
    // The place in the scene where the player sees the object, for whoever leads the camera or a finger there.
    static Vec3 SeenPlaceOf(const GameObject& object, const Camera& camera);

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    CanvasSpace m_Space = CanvasSpace::Screen;
    std::optional<int> m_Order;
    bool m_StaysClearOfScreen = false;
    bool m_IsTuckedAway = false;

    Vec2 m_ScreenOffset{0};

    // Where its object stood when it was last measured against the screen's UI; nothing once it is shown anew.
    std::optional<std::uint32_t> m_MeasuredAt;
    // It rests beside the screen's edge, clear of the screen's UI, and so is measured in every frame against the
    // rectangles last surveyed: what sways in it must not carry it past the edge.
    bool m_IsBesideTheEdge = false;

    // What it took when last measured; nothing while it showed nothing, or while a part of it was faded out.
    std::optional<SignExtent> m_Extent;

    // The last move sought for it: what of it was to be cleared, against which rectangles in the way, and the answer.
    struct Placing {
        Rect Whole;
        std::optional<Rect> Reached;
        std::uint64_t Against = 0;
        std::optional<Vec2> Move;
    };
    Placing m_Placing;
};

} // namespace Engine
