#pragma once

#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/services/local/LocalServices.h"
#include "support/SdkTest.h"

namespace Testing {

// The SDK object, with the stand-ins and their journal at hand.
class OnlineTest : public SdkTest {
protected:
    using Value = Platform::Value;

    Platform::LocalServices& StandIns() { return World().Host().StandIns(); }
    void Script(std::string_view service, std::string_view outcome) { StandIns().SetNextOutcome(service, outcome); }

    // Long enough for every service that answers promptly to have started.
    void Settle() { Run(1.5); }

    // Starts again after the game was closed for that long.
    void ComeBackAfterHours(double hours) {
        Restart();
        Clock.Advance(hours * 3600);
        StartSdk();
        Settle();
    }

    std::vector<Value> Calls(std::string_view service, std::string_view call) {
        return StandIns().Journal.Read(service, call);
    }
    std::vector<Value> EventsNamed(std::string_view name, std::string_view service = "analytics") {
        std::vector<Value> events = Calls(service, "event");
        std::erase_if(events, [&](const Value& event) { return event.At("name").AsText() != name; });
        return events;
    }

    // Of the latest cloud event of that name, as JSON.
    std::string ParametersOf(std::string_view name) {
        const std::vector<Value> events = EventsNamed(name);
        return events.empty() ? "no such event" : Platform::WriteJson(events.back().At("parameters"));
    }
};

} // namespace Testing
