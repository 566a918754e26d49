/*
 * Raises the transaction on the older bus as a std::any holding a copy, which shares the data
 * record and which DataOf unpacks.
 */
#include "game/sdk/events/Transaction.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"

namespace Tovak {

void TransactionEvent::Raise() const {
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnTransaction, *this);
}

} // namespace Tovak
