/*
 * Moves items along one shared spline: each item's own follower does the travelling, while
 * LateUpdate polls the followers and runs an item's callback once its percent reaches 1.
 */
#include "game/production/resources/ConveyorBelt.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/production/items/ResourceItems.h"

namespace Tovak {

REGISTER_CLASS(ConveyorBelt);

void ConveyorBelt::Describe(Fields& fields) {
    fields.Required("m_ConveyorBelt", m_ConveyorBelt);
    fields.Required("m_ConveyorMoveSpeed", m_ConveyorMoveSpeed);
}

void ConveyorBelt::MoveResourceAlongSpline(Ref<IResourceItem> item, Action onEnd) {
    SplineFollower& follower = *item->SplineFollower();
    follower.Spline = m_ConveyorBelt;
    follower.Speed = m_ConveyorMoveSpeed;
    follower.SetPercent(0);
    follower.IsFollowing = true;
    follower.SetEnabled(true);
    m_MovingItems.push_back({item, std::move(onEnd)});
}

// An arrival may put another item on the belt.
void ConveyorBelt::LateUpdate() {
    // The member list is emptied before the loop, so a callback that sends another item appends to
    // the new list without disturbing this iteration.
    for (MovingItem& moving : std::exchange(m_MovingItems, {})) {
        SplineFollower& follower = *moving.Item->SplineFollower();
        if (follower.Percent() < 1) {
            m_MovingItems.push_back(std::move(moving));
            continue;
        }
        // The follower stops before the callback runs, so a callback that restarts it is not
        // undone.
        follower.IsFollowing = false;
        follower.SetEnabled(false);
        moving.OnResourceReachedEnd();
    }
}

} // namespace Tovak
