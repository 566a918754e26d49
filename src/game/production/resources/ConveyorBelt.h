#pragma once

#include "game/Game.h"

namespace Tovak {

class IResourceItem;

// Carries items along a spline, each on its own follower, and tells when they reach the end.
class ConveyorBelt : public Component {
public:
    void Describe(Fields& fields) override;
    void MoveResourceAlongSpline(Ref<IResourceItem> item, Action onEnd = {});

protected:
    void LateUpdate() override;

private:
    struct MovingItem {
        Ref<IResourceItem> Item;
        Action OnResourceReachedEnd;
    };

    Ref<Spline> m_ConveyorBelt;
    float m_ConveyorMoveSpeed = 1;

    std::vector<MovingItem> m_MovingItems;
};

} // namespace Tovak
