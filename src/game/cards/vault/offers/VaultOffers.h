#pragma once

#include "engine/data/TimeSpan.h"
#include "game/sdk/Bindings.h"
#include "game/services/store/ui/RewardCardManager.h"
#include "platform/services/StoreService.h"

// What the two paid offers of the vault have in common.
namespace Tovak::VaultOffers {

// The store's price times a factor, written the way the store writes its price: "$9.98" for twice "$4.99".
std::string Times(const Platform::StoreProduct& entry, int factor);

// A reward card of an offer, with its title and toast in the player's language.
RewardEntry Reward(RewardSpriteKey key, double amount, std::string_view title, std::string_view toastText);

// Credits the amount at once, and then flies ten icons from `from` to the currency's counter in the top bar, for show.
void PayAndFly(Bindings::Currency currency, Ref<GameObject> from, double amount);

} // namespace Tovak::VaultOffers
