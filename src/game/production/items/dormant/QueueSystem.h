#pragma once

#include "game/production/items/StockGrid.h"

#include <list>

namespace Tovak {

class QueueSystem;

// Whatever stands in a queue: it is told where to go when the line moves on.
class IQueueElement {
public:
    virtual ~IQueueElement() = default;

    // The place is in the world: PosRot carries a world position and rotation here.
    virtual void PositionUpdated(QueueSystem& queueSystem, const PosRot& newPosRot) = 0;
};

// A line of waiting elements on a row of points, front first. Elements beyond the last point all stand on it.
class QueueSystem : public Component {
public:
    void Describe(Fields& fields) override;

    // Authoring: every object below this one, in the order of the tree, becomes a point.
    void CachePoints();

    PosRot EnqueueAndGetPosRot(Ref<IQueueElement> element);

    // The front element, or none for an empty line.
    Ref<IQueueElement> Dequeue();
    Ref<IQueueElement> DequeueAndNotifyOthers();
    void RemoveElementAndNotifyOthers(Ref<IQueueElement> element);
    void NotifyElementsOnPositionUpdate();

    int ElementsInQueue() const { return static_cast<int>(m_QueueElements.size()); }
    bool IsQueueFull() const { return ElementsInQueue() > static_cast<int>(m_PointsTMOnQueue.size()); }
    Ref<IQueueElement> NextElement() const { return m_QueueElements.empty() ? nullptr : m_QueueElements.front(); }

    // Where the element at `place` (0 at the front) stands.
    PosRot PointOf(int place) const;

private:
    std::vector<Ref<GameObject>> m_PointsTMOnQueue;
    bool m_ShouldNotifyOnlyNextElement = false;
    std::list<Ref<IQueueElement>> m_QueueElements;
};

} // namespace Tovak
