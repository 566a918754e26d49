/*
 * Remembers the number of the loaded level and counts the first customers served, keeping that
 * count in the preferences across sessions.
 */
#include "game/sdk/events/EventLogger.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/support/Helper.h"
#include "game/templates/levels/GameLevelManager.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(EventLogger);

namespace {

constexpr int k_CountedCustomers = 4;

} // namespace

void EventLogger::Awake() {
    m_CurrentServedCount = Helper::Preferences().GetInt(CustomerServedKey);
}

void EventLogger::OnEnable() {
    TransactionDebugger::OnEnable();
    TovakSDK::EventManager->StartListening(Bindings::Events::OnLevelLoaded, this, &EventLogger::OnLevelLoaded);
}

// The event manager may already be gone when this is disabled during shutdown, hence the check.
void EventLogger::OnDisable() {
    TransactionDebugger::OnDisable();
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnLevelLoaded, this, &EventLogger::OnLevelLoaded);
}

// The payload is ignored and the number is read from the level manager. Without one the last
// number stays, which is 1 at first.
void EventLogger::OnLevelLoaded(const std::any&) {
    if (const Ref<GameLevelManager> levels = TovakSDK::Instance()->GetManager<GameLevelManager>())
        m_CurrentLevelNumber = levels->CurrentLevelNumber();
}

void EventLogger::HandleCustomerServed() {
    // From 3 the count goes to 4 and is saved. From then on calls return here and write nothing.
    if (m_CurrentServedCount >= k_CountedCustomers)
        return;
    Helper::Preferences().SetInt(CustomerServedKey, ++m_CurrentServedCount);
    Helper::Preferences().Save();
}

} // namespace Tovak
