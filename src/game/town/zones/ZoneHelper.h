#pragma once

#include "game/town/economy/UpgradeProperty.h"

namespace Tovak {

class ZoneUpgradeHandler;

// What every kind of zone does alike.
namespace ZoneHelper {

// Shows the objects one after another, each growing to its size.
void PopIn(const std::vector<Ref<GameObject>>& displays);

// Shows a zone's buildings or, if it has one, what stands in their place.
void ShowDisplays(const std::vector<Ref<GameObject>>& displays, Ref<GameObject> hiddenDisplay, bool isAvailable);

// Tries to buy a level at every interval until it is stopped, as long as an upgrade button is held.
Routine UpgradePropertyEvery(Ref<ZoneUpgradeHandler> handler, UpgradeProperty property);

// One or two coins fly from the HUD to a place in the town. Unless silent, each takes a coin from the wallet.
void FlyUpgradeCoins(Ref<GameObject> target, bool isSilent, Action onLanded);

} // namespace ZoneHelper

} // namespace Tovak
