#include "game/sdk/events/EventManager.h"

namespace Tovak {

REGISTER_CLASS(EventManager);

void EventManager::Init() {
    // TODO(EventDelegateManager): keep the one on this object and call its Init
}

void EventManager::TriggerEvent(Bindings::Events event, const std::any& data) {
    m_EventDictionary[event](data);
    // TODO(EventDelegateManager): pass the event's name to its TriggerEvent
}

void EventManager::FillAllAvailableEvents() {
    AllAvailableEvents.clear();
    for (const Bindings::Events event : EnumValues<Bindings::Events>())
        AllAvailableEvents.push_back(EnumName(event));
}

} // namespace Tovak
