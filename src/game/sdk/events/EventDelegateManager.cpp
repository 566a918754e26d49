/*
 * Groups the wired calls by event name when the component is enabled, and runs a name's group when
 * that event is triggered.
 */
#include "game/sdk/events/EventDelegateManager.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(EventDelegateManager);

void EventDelegateManager::EventDelegate::Describe(Fields& fields) {
    fields.Required("eventName", eventName);
    fields.Required("calls", calls);
}

void EventDelegateManager::Describe(Fields& fields) {
    fields("events", events);
}

void EventDelegateManager::OnEnable() {
    // Enabling can happen repeatedly. Without clearing, each time would add the same calls again
    // and they would run twice.
    m_EventDictionary.clear();
    for (const EventDelegate& delegate : events)
        m_EventDictionary[delegate.eventName].push_back(delegate.calls);
}

void EventDelegateManager::TriggerEvent(std::string_view eventName) const {
    // A name without wired calls is normal and simply does nothing.
    const auto listed = m_EventDictionary.find(eventName);
    if (listed == m_EventDictionary.end())
        return;

    // A copy, since a call may enable this component anew.
    for (const WiredCalls& calls : std::vector(listed->second))
        calls();
}

} // namespace Tovak
