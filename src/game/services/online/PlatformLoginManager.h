#pragma once

#include "game/services/online/Completion.h"
#include "platform/services/Accounts.h"

namespace Tovak {

NAMED_ENUM(AuthState, NotStarted, PlatformAuthenticating, PlatformAuthenticated, FirebaseAuthenticating,
           FirebaseAuthenticated, Failed);

// One run of signing in to the cloud. It prefers the player's games account, links an anonymous account to that rather
// than replace it, and falls back on an anonymous account when the games account is refused, absent or too slow.
class PlatformLoginManager : public Tracked {
public:
    static constexpr double UI_AUTH_TIMEOUT_SECONDS = 45;
    static constexpr double NETWORK_TIMEOUT_SECONDS = 10;

    // Never throws. Afterwards there is a FirebaseUser, unless even the anonymous sign-in failed.
    Routine AuthenticateAsync(bool userPreviouslyDismissed);

    AuthState CurrentState() const { return m_CurrentState; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::optional<Platform::CloudUser>& FirebaseUser() const { return m_FirebaseUser; }

    // The player backed out of the games sign-in, and should not be asked at the next start.
    Signal<> OnUserDismissedPlatformAuth;

    // Takes whoever is signed in already, if anyone is.
    std::optional<Platform::CloudUser> CheckExistingAuth();
    void SignOut();

private:
    // Each step leaves what it obtained in a field: m_IsPlayGamesSignedIn, m_Credential or m_FirebaseUser.
    Routine KeepAnonymousAccount(Platform::CloudUser account, bool mayLink);
    Routine UseGamesAccount(std::optional<Platform::CloudUser> existing);
    Routine AuthenticatePlayGamesAsync();
    Routine RequestCredential(bool isForLinking);
    Routine ExchangeForFirebaseAuthAsync();
    Routine GetPlatformCredentialAsync();
    Routine LinkAnonymousAccountAsync();
    Routine FallbackAnonymousAuthAsync();

    void Accept(Platform::CloudUser user);
    void Fail(std::string message);

    AuthState m_CurrentState = AuthState::NotStarted;
    std::string m_ErrorMessage;
    std::optional<Platform::CloudUser> m_FirebaseUser;
    std::optional<Platform::GamesCredential> m_Credential;
    bool m_IsPlayGamesSignedIn = false;
};

} // namespace Tovak
