#pragma once

#include "platform/services/Reply.h"

namespace Platform {

struct CloudUser {
    std::string Id;
    bool IsAnonymous = true;
};

// Proof of a games account, made from the access code that GamesSignIn gives.
struct GamesCredential {
    std::string AccessCode;
};

// Cloud accounts. Whoever is signed in stays so across runs.
class Accounts {
public:
    virtual ~Accounts() = default;

    virtual std::optional<CloudUser> CurrentUser() const = 0;

    // Gives the current user when there is one.
    virtual void SignInAnonymously(Reply<CloudUser> done) = 0;

    // Gives the user that belongs to the games account, making one the first time.
    virtual void SignIn(const GamesCredential& credential, Reply<CloudUser> done) = 0;

    // Ties the current user to the games account, keeping the id. Fails when another user is tied to it.
    virtual void Link(const GamesCredential& credential, Reply<CloudUser> done) = 0;

    virtual void SignOut() = 0;
};

} // namespace Platform
