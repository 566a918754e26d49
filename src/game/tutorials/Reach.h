#pragma once

#include "game/Game.h"

namespace Tovak {

// Whether a finger could get at what a tutorial points out. The hand of the onboarding and the steps of the feature
// tutorials show only while it can, so that no hand ever asks for a tap that would not count.
namespace Reach {

// The frontmost widget that a finger would hit at a point of the screen if the overlay, and all that is on it, were not
// there.
Ref<GameObject> HitBeneath(const GameObject& overlay, Vec2 screenPoint);

// A finger at the point hits the widget, or the button that it is part of, and that button is not greyed out: a button
// that a scroll view's mask hides there is out of reach, though the list behind it catches the finger. A spot that is
// no button is in reach also where nothing of the screen's UI covers it.
bool IsWidgetAt(const GameObject& overlay, const GameObject& widget, Vec2 screenPoint);

// A place in the town is on the screen, clear of a notch and the system bars, and under none of the screen's own
// widgets. Signs in the town do not count: they are not in the way for long.
bool IsPlaceAt(const GameObject& overlay, Vec3 seen);

// No camera shot is under way, so that what the screen shows is where things will stay.
bool IsCameraSettled();

// A widget that the player has scrolled out of its list comes back into view, once no finger is down.
void ScrollIntoView(const GameObject& widget);

} // namespace Reach

} // namespace Tovak
