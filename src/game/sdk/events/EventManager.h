#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"

#include <any>
#include <map>

namespace Tovak {

class EventDelegateManager;

// The older bus, keyed by an enumeration. Listeners are methods that take whatever the raiser passed:
//
//     TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this, &Board::OnTransaction);
//     void Board::OnTransaction(const std::any& data) { const auto* event = std::any_cast<TransactionEvent>(&data); }
class EventManager : public Component, public ITovakManager {
public:
    void Init() override;

    // Stopping removes every registration of that method of that listener.
    template <class T, class Method>
    void StartListening(Bindings::Events event, T* listener, Method method) {
        m_EventDictionary[event].Connect(listener, method);
    }
    template <class T, class Method>
    void StopListening(Bindings::Events event, T* listener, Method method) {
        m_EventDictionary[event].Disconnect(listener, method);
    }

    // Calls the listeners, and then whatever content has wired to the event's name.
    void TriggerEvent(Bindings::Events event, const std::any& data = {});

    // Authoring: the names that content can wire calls to.
    void FillAllAvailableEvents();
    std::vector<std::string> AllAvailableEvents;

private:
    Ref<EventDelegateManager> m_EventDelegateManager;
    std::map<Bindings::Events, Signal<const std::any&>> m_EventDictionary;
};

} // namespace Tovak
