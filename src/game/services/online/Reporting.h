#pragma once

#include "game/Game.h"
#include "platform/Value.h"
#include "platform/services/OnlineServices.h"

// What everything that talks to an outside service shares.
namespace Tovak::Reporting {

const Platform::OnlineServices& Services();

// "Android", "iOS" or "Desktop".
std::string_view PlatformName();

// Whole minutes of play since the install.
int PlayMinutes();

// The common event parameters, as they stand now.
Platform::Value::Entry CurrentLevel();
Platform::Value::Entry LifetimeDays();
Platform::Value::Entry PlaytimeMinutes();
Platform::Value::Entry PlaytimeSeconds();

// A failing service never stops the game: the first of these logs the prefix and the message, the second says nothing.
template <class Call>
void Attempt(std::string_view errorPrefix, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}{}", errorPrefix, error.what());
    }
}
template <class Call>
void AttemptQuietly(Call&& call) {
    try {
        call();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): quietly is what the caller asked for
    }
}

} // namespace Tovak::Reporting
