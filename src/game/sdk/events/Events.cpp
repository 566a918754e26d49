/*
 * Keeps one set of listeners for each catalogued event, found by the event's number, and calls
 * them synchronously.
 */
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(Events);

void Events::Init() {
    // Sized from the catalogue, so Init has to run before listeners are added: until then at()
    // throws. Running it again drops all registrations.
    m_EventToListenersDict.assign(TovakEvent::GetAll().size(), {});
}

void Events::AddListener(Ref<IEventsListener> listener, const std::vector<TovakEvent>& events) {
    for (const TovakEvent event : events) {
        if (listener)
            m_EventToListenersDict.at(event.m_Number).Add(listener);
        else
            Log::Error("EventsV2: Listener not cleared for event name - {}", event.Id());
    }
}

void Events::RemoveListenerFromAllEvents(Ref<IEventsListener> listener) {
    for (SlotSet<Ref<IEventsListener>>& listeners : m_EventToListenersDict)
        listeners.Remove(listener);
}

void Events::TriggerEvent(TovakEvent event, const IEventData& data) {
    // Works on a copy of the set, because a listener may add or remove registrations while it is
    // being called.
    for (const Ref<IEventsListener>& listener : m_EventToListenersDict.at(event.m_Number).ToVector()) {
        try {
            if (listener)
                listener->OnEvent(event, data);
            else
                RemoveListenerFromAllEvents(listener);
        } catch (const std::exception& error) {
            Log::Error("EventsV2: Error calling listener - {} (on {})", error.what(), event.Id());
        }
    }
}

// "XP.Updated" becomes " - Updated" under the heading "XP". For an identifier without a point,
// npos + 1 wraps to 0 and the whole identifier is printed.
std::string Events::Stats() {
    std::string text;
    std::string_view lastScope;
    for (const TovakEvent event : TovakEvent::GetAll()) {
        const std::size_t point = event.Id().find('.');
        const std::string_view scope = point == std::string_view::npos ? "ScopeLess" : event.Id().substr(0, point);
        // The exchange stores the new scope and compares the previous one, so a heading appears
        // wherever the scope changes. A scope split up in the catalogue would get several
        // headings.
        if (std::exchange(lastScope, scope) != scope)
            text += fmt::format("\n{}\n", scope);
        text += fmt::format(" - {}\n", event.Id().substr(point + 1));
    }
    return text;
}

} // namespace Tovak
