/*
 * Signs the player in to the cloud through a chain of coroutines that pass their results on in
 * fields rather than return them. AuthenticateAsync picks the route by the account found: an
 * anonymous one is kept and, if allowed, linked, while otherwise the games sign-in is tried unless
 * the player dismissed it before. The games route gets a sign-in, then an access code, then a
 * cloud user. An empty m_FirebaseUser at the end means that no route succeeded, and the anonymous
 * sign-in follows.
 */
#include "game/services/online/PlatformLoginManager.h"

#include "game/services/online/Reporting.h"
#include "platform/services/Analytics.h"
#include "platform/services/GamesSignIn.h"

namespace Tovak {

using Platform::CloudUser;
using Platform::SignInStatus;
using Reporting::Services;

namespace {

// Quiet, so that a failing analytics call cannot throw into the sign-in and change its outcome.
void ReportFailure(std::string_view eventName) {
    Reporting::AttemptQuietly([&] { Services().Analytics.LogEvent(eventName, {}); });
}

} // namespace

Routine PlatformLoginManager::AuthenticateAsync(bool userPreviouslyDismissed) {
    try {
        const std::optional<CloudUser> existing = Services().Accounts.CurrentUser();
        if (existing && existing->IsAnonymous)
            co_await KeepAnonymousAccount(*existing, !userPreviouslyDismissed);
        else if (!userPreviouslyDismissed)
            co_await UseGamesAccount(existing);
    } catch (const std::exception& error) {
        Fail(error.what());
        Log::Error("[PlatformLoginManager] Authentication failed: {}", error.what());
    }
    // This stands after the try block because C++ forbids co_await inside a handler. It tests the
    // user rather than the state, so it covers steps that threw and steps that simply returned
    // without a user.
    if (!m_FirebaseUser)
        co_await FallbackAnonymousAuthAsync();
}

std::optional<CloudUser> PlatformLoginManager::CheckExistingAuth() {
    std::optional<CloudUser> user = Services().Accounts.CurrentUser();
    if (user)
        Accept(*user);
    return user;
}

void PlatformLoginManager::SignOut() {
    Services().Accounts.SignOut();
    m_FirebaseUser.reset();
    m_CurrentState = AuthState::NotStarted;
}

// The account is taken by value, so the coroutine holds its own copy while it is suspended.
Routine PlatformLoginManager::KeepAnonymousAccount(CloudUser account, bool mayLink) {
    if (mayLink)
        co_await LinkAnonymousAccountAsync();
    // Linking that failed or gave no credential leaves the field empty, and the player then stays
    // on the anonymous account.
    if (!m_FirebaseUser)
        Accept(account);
}

Routine PlatformLoginManager::UseGamesAccount(std::optional<CloudUser> existing) {
    m_CurrentState = AuthState::PlatformAuthenticating;
    co_await AuthenticatePlayGamesAsync();
    if (!m_IsPlayGamesSignedIn)
        co_return;
    m_CurrentState = AuthState::PlatformAuthenticated;
    // An existing account that gets here is not anonymous, since AuthenticateAsync sends those to
    // KeepAnonymousAccount, so it is accepted without an exchange.
    if (existing)
        Accept(*existing);
    else
        co_await ExchangeForFirebaseAuthAsync();
}

Routine PlatformLoginManager::AuthenticatePlayGamesAsync() {
    // A player who is already signed in skips the request and its wait of up to 45 seconds.
    m_IsPlayGamesSignedIn = Services().SignIn.IsAuthenticated();
    if (m_IsPlayGamesSignedIn)
        co_return;

    const Completion<SignInStatus> status;
    Services().SignIn.Authenticate(status);
    co_await status.ArrivalWithin(UI_AUTH_TIMEOUT_SECONDS);
    // The wait also ends on timeout, and Get throws without an answer, so this test must come
    // first. A reply that comes later lands in the shared Completion and is not read.
    if (!status.HasArrived()) {
        Log::Warning("[PlatformLoginManager] Play Games auth timed out.");
        ReportFailure("auth_timeout_playgames");
        co_return;
    }
    m_IsPlayGamesSignedIn = status.Get() == SignInStatus::Success;
    // Only a cancellation raises the signal; a timeout or another failure does not count as the
    // player's refusal.
    if (status.Get() == SignInStatus::Cancelled)
        OnUserDismissedPlatformAuth();
}

Routine PlatformLoginManager::RequestCredential(bool isForLinking) {
    // Cleared first, so that a credential from an earlier request cannot pass for the result of
    // this one.
    m_Credential.reset();
    const Answer<std::string> code;
    Services().SignIn.RequestAccessCode(code);
    co_await code.ArrivalWithin(NETWORK_TIMEOUT_SECONDS);
    if (!code.HasArrived()) {
        Log::Warning("[PlatformLoginManager] RequestServerSideAccess timed out{}.", isForLinking ? " (linking)" : "");
        ReportFailure(isForLinking ? "auth_timeout_server_access_link" : "auth_timeout_server_access");
    } else if (code.Get() && !ValueOf(code).empty()) {
        // The reply is tested before ValueOf, which throws on a failure. A failed reply and an
        // empty code both end with no credential.
        m_Credential = {ValueOf(code)};
    }
}

Routine PlatformLoginManager::ExchangeForFirebaseAuthAsync() {
    m_CurrentState = AuthState::FirebaseAuthenticating;
    co_await RequestCredential(false);
    if (!m_Credential)
        co_return;
    const Answer<CloudUser> user;
    Services().Accounts.SignIn(*m_Credential, user);
    co_await user.Arrival();
    // A refused sign-in is logged rather than thrown, which leaves m_FirebaseUser as it was for
    // AuthenticateAsync to test.
    Reporting::Attempt("[PlatformLoginManager] Firebase sign-in failed: ", [&] { Accept(ValueOf(user)); });
}

Routine PlatformLoginManager::GetPlatformCredentialAsync() {
    m_Credential.reset();
    co_await AuthenticatePlayGamesAsync();
    if (m_IsPlayGamesSignedIn)
        co_await RequestCredential(true);
}

// Catches its own errors, so that a failed link does not reach the handler in AuthenticateAsync
// and KeepAnonymousAccount can go on with the unlinked account.
Routine PlatformLoginManager::LinkAnonymousAccountAsync() {
    try {
        co_await GetPlatformCredentialAsync();
        if (!m_Credential)
            co_return;
        const Answer<CloudUser> user;
        Services().Accounts.Link(*m_Credential, user);
        co_await user.Arrival();
        Accept(ValueOf(user));
    } catch (const std::exception& error) {
        Log::Error("[PlatformLoginManager] Account linking failed: {}", error.what());
    }
}

Routine PlatformLoginManager::FallbackAnonymousAuthAsync() {
    try {
        const Answer<CloudUser> user;
        Services().Accounts.SignInAnonymously(user);
        co_await user.Arrival();
        Accept(ValueOf(user));
    } catch (const std::exception& error) {
        Log::Error("[PlatformLoginManager] Anonymous auth failed: {}", error.what());
        ReportFailure("auth_fail_anonymous");
        // No route is left after this one, so the run ends as Failed with this message.
        Fail(error.what());
    }
}

// Sets the user and the state together. The error message is not cleared, so after a successful
// fallback it can still hold an earlier failure; CurrentState tells the outcome.
void PlatformLoginManager::Accept(CloudUser user) {
    m_FirebaseUser = std::move(user);
    m_CurrentState = AuthState::FirebaseAuthenticated;
}

void PlatformLoginManager::Fail(std::string message) {
    m_ErrorMessage = std::move(message);
    m_CurrentState = AuthState::Failed;
}

} // namespace Tovak
