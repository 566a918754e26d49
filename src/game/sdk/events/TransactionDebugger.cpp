/*
 * Listens for transactions while the component is enabled; OnDisable passes the same event, object
 * and method as OnEnable, so that it ends that very registration.
 */
#include "game/sdk/events/TransactionDebugger.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"

namespace Tovak {

REGISTER_CLASS(TransactionDebugger);

void TransactionDebugger::OnEnable() {
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this,
                                           &TransactionDebugger::OnTransactionEvent);
}

void TransactionDebugger::OnDisable() {
    // At shutdown the event manager may already be gone.
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this,
                                              &TransactionDebugger::OnTransactionEvent);
}

} // namespace Tovak
