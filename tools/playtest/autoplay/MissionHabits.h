#pragma once

namespace Playtest {

class Player;

// A reflex: sees any chest through, from its popup to the end of its reveal.
bool OpenChests(Player& player);

bool ClaimMissions(Player& player);

// A mission that is complete and not yet claimed. Its gems would be lost with the era.
bool HasMissionToClaim();

} // namespace Playtest
