#pragma once

#include "game/Game.h"

#include <optional>

namespace Tovak {

// Leads a player back to what a guide points at in the town once the player's own pan or pinch has put it out of sight:
// off the screen, near enough off it, or under the screen's own UI. An arrow at the edge of the screen turns towards
// it, and a tap on the arrow slides the map there, where the guide's own hand shows again.
//
// Each guide tells it once a frame what it points at: a place that its hand cannot show at now (Lead), or that its hand
// shows (Shown), which keeps the arrow away. The arrow shows only in calm moments, with no finger down, no camera move
// under way and no panel open, and never moves the camera by itself.
class WayBack : public Component {
public:
    // How long the place is out of sight in calm moments, which need not follow one another, before the arrow shows.
    static constexpr float k_WaitSeconds = 1;
    static constexpr float k_SlideSeconds = 0.6f;

    void Describe(Fields& fields) override;

    void Lead(Vec3 place);
    void Shown() { m_IsHandShown = true; }

    // Where a finger taps the arrow, in screen units, while it shows.
    std::optional<Vec2> ArrowPoint() const;

    // Whether the place shows where a finger can get at it, clear of the screen's edge and of its own UI.
    bool IsInSight(Vec3 place) const;

    // Slides the point that the map camera follows to a place, or onto the place along the ground.
    static void SlideMapTo(Vec3 place);

    // A moment in which the camera may move: no finger down, no camera move under way and no panel over the town.
    bool IsCalm() const;

protected:
    void Awake() override;

private:
    void Update() override;
    bool IsPressed() const;
    void PlaceArrow(Vec3 place);
    void SetShown(bool isShown);
    void GoThere();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Arrow;
    Ref<GameObject> m_Pointer;

    // What the guides said since the last frame, and the place that the arrow leads to.
    std::optional<Vec3> m_Asked;
    bool m_IsHandShown = false;
    std::optional<Vec3> m_Place;
    float m_LostSeconds = 0;
};

} // namespace Tovak
