#pragma once

#include "engine/content/WiredCalls.h"
#include "game/Game.h"

namespace Tovak {

// Runs the calls that content wires to the events of the older bus. It sits on the object of the EventManager.
//
//     EventDelegateManager: {events: [{eventName: OnGameStart, calls: {call: Banner.SetActive, with: true}}]}
class EventDelegateManager : public Component {
public:
    void Describe(Fields& fields) override;

    // In the order they are listed. Nothing runs before the component has first been enabled.
    void TriggerEvent(std::string_view eventName) const;

protected:
    void OnEnable() override;

private:
    struct EventDelegate {
        std::string eventName;
        WiredCalls calls;

        void Describe(Fields& fields);
    };

    std::vector<EventDelegate> events;
    std::map<std::string, std::vector<WiredCalls>, std::less<>> m_EventDictionary;
};

} // namespace Tovak
