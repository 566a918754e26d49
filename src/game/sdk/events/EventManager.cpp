/*
 * Passes an event first to the listeners in code and then, by its name, to the calls wired in
 * content.
 */
#include "game/sdk/events/EventManager.h"

#include "game/sdk/events/EventDelegateManager.h"

namespace Tovak {

REGISTER_CLASS(EventManager);

void EventManager::Init() {
    // Optional: without this component on the same object, only the listeners in code are called.
    m_EventDelegateManager = GetComponent<EventDelegateManager>();
}

void EventManager::TriggerEvent(Bindings::Events event, const std::any& data) {
    // An event nobody listens to gets an empty signal here, so raising it is harmless.
    m_EventDictionary[event](data);
    if (m_EventDelegateManager)
        m_EventDelegateManager->TriggerEvent(EnumName(event));
}

void EventManager::FillAllAvailableEvents() {
    AllAvailableEvents.clear();
    for (const Bindings::Events event : EnumValues<Bindings::Events>())
        AllAvailableEvents.push_back(EnumName(event));
}

} // namespace Tovak
