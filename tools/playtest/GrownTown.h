#pragma once

namespace Playtest {

// Builds the loaded town without playing it: every line, substation, zone and station is opened, each secondary upgrade
// takes the value of its dearest offer, and the zones collect by themselves. Levels stay as they are. Throws a Failure
// outside a town.
void GrowTown();

// Saves the onboarding as complete, for the towns that load from now on.
void SkipOnboarding();

// Counts every feature tutorial of this era as completed, from now on.
void SkipTutorials();

// On the splash: the town that loads is that of `era`, unless the save is beyond it.
void SkipToEra(int era);

} // namespace Playtest
