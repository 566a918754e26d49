#pragma once

#include "game/sdk/events/Events.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "support/SdkTest.h"

namespace Testing {

// Keeps the identifiers of the events it hears, in order.
class EventRecorder : public Engine::Tracked, public Tovak::IEventsListener {
public:
    explicit EventRecorder(const std::vector<Tovak::TovakEvent>& events) {
        Tovak::TovakSDK::Events->AddListener(this, events);
    }

    void OnEvent(Tovak::TovakEvent event, const Tovak::IEventData&) override { Heard.emplace_back(event.Id()); }

    // What came since the last call.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
};

// The SDK object together with the stand-ins that it talks to. Actions made by Note write to Calls.
class ServicesTest : public SdkTest {
protected:
    Platform::LocalServices& StandIns() { return World().Host().StandIns(); }

    // One detail of each journal line of that call.
    std::vector<std::string> Journal(std::string_view service, std::string_view call, std::string_view detail) {
        std::vector<std::string> texts;
        for (const Platform::Value& line : StandIns().Journal.Read(service, call))
            texts.push_back(line.At(detail).AsText());
        return texts;
    }

    Engine::Action Note(std::string call) {
        return {&Owner, [this, call = std::move(call)] { Calls.push_back(call); }};
    }

    Engine::Tracked Owner;
    std::vector<std::string> Calls;
};

} // namespace Testing
