#pragma once

namespace Playtest {

class Player;

// A reflex: sees any chest through, from its popup to the end of its reveal.
bool OpenChests(Player& player);

bool ClaimMissions(Player& player);

} // namespace Playtest
