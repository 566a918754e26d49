/*
 * Keeps elements in a list, front first, and works out where each one stands from its index in
 * that list. Joining returns the place to the caller, while leaving through one of the notifying
 * calls tells those that remain where to stand now. Plain Dequeue tells nobody, so its caller must
 * notify the line when it should move on.
 */
#include "game/production/items/dormant/QueueSystem.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(QueueSystem);

void QueueSystem::Describe(Fields& fields) {
    fields.Required("m_PointsTMOnQueue", m_PointsTMOnQueue);
    fields("m_ShouldNotifyOnlyNextElement", m_ShouldNotifyOnlyNextElement);
}

void QueueSystem::CachePoints() {
    m_PointsTMOnQueue.clear();
    // The lambda gets itself as an argument so that it can recurse. A parent comes before its
    // children: A with child A1, then B, gives A, A1, B.
    const auto walk = [this](const auto& self, const GameObject& parent) -> void {
        for (const Ref<GameObject>& child : parent.Children()) {
            m_PointsTMOnQueue.push_back(child);
            self(self, *child);
        }
    };
    walk(walk, Object());
}

PosRot QueueSystem::PointOf(int place) const {
    if (m_PointsTMOnQueue.empty())
        throw std::logic_error("a queue needs at least one point: " + Object().Path());
    const int last = static_cast<int>(m_PointsTMOnQueue.size()) - 1;
    // With three points, places 0 to 2 have their own and place 5 gets point 2.
    const GameObject& point = *m_PointsTMOnQueue[static_cast<std::size_t>(std::min(place, last))];
    return {point.Position(), point.Rotation()};
}

PosRot QueueSystem::EnqueueAndGetPosRot(Ref<IQueueElement> element) {
    // Read before the push, so the first element gets place 0.
    const int place = ElementsInQueue();
    m_QueueElements.push_back(element);
    return PointOf(place);
}

Ref<IQueueElement> QueueSystem::Dequeue() {
    if (m_QueueElements.empty())
        return nullptr;
    const Ref<IQueueElement> front = m_QueueElements.front();
    m_QueueElements.pop_front();
    return front;
}

Ref<IQueueElement> QueueSystem::DequeueAndNotifyOthers() {
    const Ref<IQueueElement> front = Dequeue();
    NotifyElementsOnPositionUpdate();
    return front;
}

void QueueSystem::RemoveElementAndNotifyOthers(Ref<IQueueElement> element) {
    // An element that isn't in the line changes nothing here, but the others are still told their
    // places.
    m_QueueElements.remove(element);
    NotifyElementsOnPositionUpdate();
}

void QueueSystem::NotifyElementsOnPositionUpdate() {
    // A copy, as an element may leave the line when it is told.
    const std::vector<Ref<IQueueElement>> line(m_QueueElements.begin(), m_QueueElements.end());
    for (int place = 0; place < static_cast<int>(line.size()); ++place) {
        // An empty entry is skipped yet still uses up its place.
        if (const Ref<IQueueElement>& element = line[static_cast<std::size_t>(place)])
            element->PositionUpdated(*this, PointOf(place));
        if (m_ShouldNotifyOnlyNextElement)
            break;
    }
}

} // namespace Tovak
