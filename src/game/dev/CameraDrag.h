#pragma once

#include "game/Game.h"

namespace Tovak {

// Moves its object so that the ground stays under a dragging finger, and zooms the view that follows it on a pinch.
class CameraDrag : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void Pan(Vec2 from, Vec2 to);

    Ref<VirtualCamera> m_View;
    Vec2 m_DistanceRange{300, 800};

    // How far it may stray from its parent's origin along each axis.
    float m_Reach = 200;
};

} // namespace Tovak
