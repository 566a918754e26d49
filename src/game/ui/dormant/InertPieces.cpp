/*
 * Registers components without behaviour of their own, and tests whether a navigation agent has
 * arrived.
 */
#include "game/ui/dormant/InertPieces.h"

#include "engine/nav/NavAgent.h"

namespace Tovak {

REGISTER_CLASS(CollectibleManager);
REGISTER_CLASS(UIUnlockPanel);
REGISTER_CLASS(SettingsIngressUI);
REGISTER_CLASS(OnEnableAttachEvents);
REGISTER_CLASS(GachaRoller);
REGISTER_CLASS(Appreciation3DUI);

// A path still being computed counts as not arrived, whatever distance remains.
bool NavigationUtility::HasAgentReachedDestination(const NavAgent& agent) {
    if (agent.PathPending() || agent.RemainingDistance() > agent.StoppingDistance())
        return false;
    return !agent.HasPath() || agent.Velocity() == Vec3(0);
}

} // namespace Tovak
