#pragma once

#include "game/Game.h"

namespace Tovak {

// Pieces that scenes may carry and that do nothing of their own.
class CollectibleManager : public Component {};
class UIUnlockPanel : public Component {};
class SettingsIngressUI : public Component {};
class OnEnableAttachEvents : public Component {};
class GachaRoller : public Component {};
class Appreciation3DUI : public Component {};

// A multiplier shown beside a zone of a meter.
struct Zone {
    int multiplier = 0;
    Ref<Label> text;
    int angleToZone = 0;
};

struct CollisionData {
    Vec3 collisionPoint{};
    Ref<GameObject> collisionObject;
};

struct SkipValues {
    float startingZ = 0;
    float endingZ = 0;
};

struct UpdatedValue {
    float totalValue = 0;
    float updatedValue = 0;
};

namespace NavigationUtility {

// True once the agent has no way left to find and stands within its stopping distance, with no path or at rest.
bool HasAgentReachedDestination(const NavAgent& agent);

} // namespace NavigationUtility

} // namespace Tovak
