/*
 * Free functions that share no state of their own: delayed and one-time actions, texts for
 * counters and times, small conversions, and numbers that wrap around. The countdown texts all
 * come from one formatter that differs only in whether hours are forced, and both wrapping
 * functions rest on LoopBack, each translating its own way of counting into a last value and a
 * period.
 */
#include "game/sdk/support/Helper.h"

#include "engine/core/World.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "game/sdk/TovakSDK.h"
#include "platform/Host.h"
#include "platform/Preferences.h"

namespace Tovak::Helper {

namespace {

// Steps `number` back by `period` until it is at most `last`.
int LoopBack(int number, int last, int period) {
    if (number <= last)
        return number;
    // The extra minus one makes the first number past the end land on the start of the repeating
    // part. With last 10 and period 6, 11 gives 5, 16 gives 10 and 17 gives 5 again. The check on
    // the period also keeps the remainder from dividing by zero.
    return period > 0 ? last - period + 1 + (number - last - 1) % period : last;
}

} // namespace

void ExecuteAfter(float seconds, Action action) {
    TovakSDK::Instance()->After(seconds, std::move(action));
}

Platform::Preferences& Preferences() {
    return World::Current().Host().GetPreferences();
}

void DoItOnce(std::string_view key, const std::function<void()>& action) {
    if (Preferences().HasKey(key))
        return;
    // The key is written after the action, so an action that throws leaves no mark and runs again
    // next time.
    action();
    Preferences().SetInt(key, 1);
    Preferences().Save();
}

void DoIfPresent(std::string_view key, const std::function<void()>& action) {
    if (Preferences().HasKey(key))
        action();
}

std::string ProgressCounter(int count, int target) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return Format("{0}/{1}", std::clamp(count, 0, std::max(target, 0)), target);
}

// Through the time span, which keeps whole milliseconds, so that 7.9999 s of a float reads as the 8 s that it stands
// for.
std::string Countdown(double seconds) {
    return Countdown(TimeSpan::FromSeconds(seconds));
}

namespace {

std::string CountdownText(TimeSpan remaining, bool alwaysHours) {
    // Integer division cuts the fraction, and the max turns overdue time into zero. 129,617
    // seconds give 36 hours, 0 minutes and 17 seconds.
    const std::int64_t whole = std::max<std::int64_t>(0, remaining.Ticks() / TimeSpan::k_TicksPerSecond);
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = whole / 60 % 60;
    if (hours == 0 && !alwaysHours)
        return Format("{0:D2}:{1:D2}", minutes, whole % 60);
    return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, whole % 60);
}

} // namespace

std::string Countdown(TimeSpan remaining) {
    return CountdownText(remaining, false);
}

std::string HoursCountdown(TimeSpan remaining) {
    return CountdownText(remaining, true);
}

std::string FormatTime(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Format("{0:D2}m:{1:D2}s", span.Minutes(), span.Seconds());
}

std::string FormatTimeSimple(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.TotalMinutes() < 1)
        return Format("{0}s", span.Seconds());
    // 120 seconds read "2m" and 125 read "2m:05s".
    return Format(span.Seconds() == 0 ? "{0}m" : "{0}m:{1:D2}s", span.Minutes(), span.Seconds());
}

float SignedAngle(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

Vec3 StringToVector3(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')'))
        text = text.substr(1, text.size() - 2);
    const std::vector<std::string> parts = Strings::Split(text, ',');
    const auto axis = [&](std::size_t index) { return Strings::ParseFloat(parts.at(index)).value(); };
    return {axis(0), axis(1), axis(2)};
}

int GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax) {
    return LoopBack(currentLevelNumber, maxLevelNumber, maxLevelNumber - levelToLoopAfterMax);
}

int GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter) {
    // Indices count from zero, so the last one is the length minus one. With length 5 and a loop
    // from 2, the period is 3 and index 5 gives 2.
    return LoopBack(currentIndex, maxLength - 1, maxLength - indexToLoopAfter);
}

} // namespace Tovak::Helper
