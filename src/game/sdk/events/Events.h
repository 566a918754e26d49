#pragma once

#include "engine/data/SlotSet.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// The main event bus: announces what happened, at once, to whoever listens. A listener's registration ends with it.
class Events : public Component, public ITovakManager {
public:
    void Init() override;

    // Registering twice changes nothing.
    void AddListener(Ref<IEventsListener> listener, const std::vector<TovakEvent>& events);
    void RemoveListenerFromAllEvents(Ref<IEventsListener> listener);

    // Calls those who listened when it began. One that throws is logged and stops no other.
    void TriggerEvent(TovakEvent event, const IEventData& data = EmptyEventData());

    // The catalogue, listed by scope.
    static std::string Stats();

private:
    std::vector<SlotSet<Ref<IEventsListener>>> m_EventToListenersDict;
};

} // namespace Tovak
