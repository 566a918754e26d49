#pragma once

#include "game/services/store/EnumInfoExtensions.h"

namespace Tovak {

// What can be bought with money. The values are in save files and the names in store ids, so neither ever changes.
NAMED_ENUM(IAPProduct, GEMS_PACK_1 = 9, GEMS_PACK_2, GEMS_PACK_3, GEMS_PACK_4, GEMS_PACK_5, GEMS_PACK_6,
           OFFLINE_BOOST_1 = 16, PERMANENT_PROFIT_BOOST, PERMANENT_SPEED_BOOST, NO_ADS_LITE, SKIPITS_PACK_1,
           SKIPITS_PACK_2, SKIPITS_PACK_3, STARTUP_BUNDLE_OFFER_1, STARTUP_BUNDLE_OFFER_2, PIGGY_BREAK_1, NO_ADS_ROYAL,
           PERMANENT_PROFIT_BOOST_OFFER_2, TIME_TRAVELLER, VAULT_FASTLANE_OFFER_1, VAULT_FASTLANE_OFFER_2,
           VAULT_FASTLANE_OFFER_3, VAULT_ERA_START_OFFER, VAULT_FASTLANE_BUNDLE_ALL);

// The product's store id, and whether it can be bought again.
InfoAttribute InfoOf(IAPProduct product);

} // namespace Tovak
