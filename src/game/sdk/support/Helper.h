#pragma once

#include "engine/data/TimeSpan.h"
#include "game/Game.h"

namespace Platform {
class Preferences;
}

namespace Tovak::Helper {

// Runs the action after that much game time, never within this call. It outlasts a scene switch if its owner does.
void ExecuteAfter(float seconds, Action action);

// The small settings that are kept apart from the save file.
Platform::Preferences& Preferences();

// Run the action, on the spot, only the first time ever on this device; and only when the preference exists.
void DoItOnce(std::string_view key, const std::function<void()>& action);
void DoIfPresent(std::string_view key, const std::function<void()>& action);

// How a counter of progress towards a target reads, "3/5": on the screen it stops at the target (and at zero), though
// the count that it shows goes on as it is kept.
std::string ProgressCounter(int count, int target);

// How every countdown of the game reads the time left: "04:58" below an hour, and from an hour on the whole hours
// before the minutes, "36:00:17", never folded into days. Seconds are cut, not rounded, and nothing below zero shows.
std::string Countdown(double seconds);
std::string Countdown(TimeSpan remaining);

// The same for a countdown of a window of hours (the offers, the shop's chests and free gems), which always shows its
// hours, also the last hour: "00:59:59", "23:59:59", "36:00:17".
std::string HoursCountdown(TimeSpan remaining);

// "01m:05s": the minutes and seconds of a short wait, such as a field's growth. It leaves out whole hours.
std::string FormatTime(float seconds);

// The shortest of "45s", "2m" and "2m:05s": a length of time, not a countdown. It leaves out whole hours.
std::string FormatTimeSimple(float seconds);

// From 0..360 to -180..180.
float SignedAngle(float angle);

// Reads "(1, 2.5, 3)", with or without the brackets. Throws for anything else.
Vec3 StringToVector3(std::string_view text);

// Bring a number that has run past the end back into the part that repeats. An empty such part gives the last one.
int GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax);
int GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter);

} // namespace Tovak::Helper
