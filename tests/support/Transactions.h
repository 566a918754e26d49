#pragma once

#include "game/sdk/events/Transaction.h"

namespace Testing {

// Tells the listeners that a zone has reached a level, as its upgrade does, without a zone to upgrade.
inline void RaiseZoneUpgraded(Tovak::ServiceType service, int level) {
    Tovak::Transaction::Data::ZoneUpgraded upgrade;
    upgrade.ServiceType = service;
    upgrade.ZoneLevel = level;
    Tovak::TransactionEvent::Raise(Tovak::Transaction::Type::ZoneUpgraded, upgrade);
}

} // namespace Testing
