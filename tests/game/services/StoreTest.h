#pragma once

#include "engine/core/World.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/LocalStoreView.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "support/UiTest.h"

namespace Testing {

// The first town, bought from as a player buys: a tap on a seller's button, then on a choice of the store's sheet.
class StoreTest : public UiTest {
protected:
    // How long each purchase plays on after the choice, before the test looks: long enough for what it checks, and
    // short enough for what it catches in mid-flight.
    explicit StoreTest(double secondsAfterTheChoice = 0.5) : m_SecondsAfterTheChoice(secondsAfterTheChoice) {}

    Platform::LocalStore& Store() { return World().Host().StandIns().Store; }
    static Engine::Component& Sheet() {
        return *Tovak::TovakSDK::IAP->Object().GetComponentInChildren<Tovak::LocalStoreView>(Engine::Inactive::Include);
    }

    void BuyThroughTheSheet(Engine::Ref<Engine::Button> button, std::string_view choice = "Buy") {
        Tap(button);
        Run(0.5);
        Tap(Part<Engine::Button>(Sheet(), choice));
        Run(m_SecondsAfterTheChoice);
    }

private:
    double m_SecondsAfterTheChoice;
};

} // namespace Testing
