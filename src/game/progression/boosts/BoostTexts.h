#pragma once

#include "game/cards/vault/data/VaultItem.h"
#include "game/progression/boosts/PowerUp.h"

namespace Tovak {

// The vault cards that strengthen and lengthen a boost; NONE for a boost that has none.
VaultItem VaultValueCardFor(PowerUp powerUp);
VaultItem VaultDurationCardFor(PowerUp powerUp);

// What the boosts' popup and buttons write. A figure that a vault card has raised is in the vault's colour.
namespace BoostTexts {

// The boost's multiplier with its card's, as "3"; and one activation's time with its card's, as "5m" or "5m 30s".
std::string Multiplier(PowerUp powerUp);
std::string ActivationTime(PowerUp powerUp);

// What the owned vault cards add: a factor on the boost's multiplier (1 without one), and seconds to each activation.
float GetVaultDisplayMultiplier(PowerUp powerUp);
float GetVaultDurationSeconds(PowerUp powerUp);

// The same as the popup shows them.
std::string GetMultiplierText(PowerUp powerUp);
std::string GetAddTimeText(PowerUp powerUp);

// The card's picture and a blank, when the player owns it.
std::string VaultIconPrefix(VaultItem card);

} // namespace BoostTexts

} // namespace Tovak
