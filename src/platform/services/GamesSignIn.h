#pragma once

#include "platform/services/Reply.h"

namespace Platform {

enum class SignInStatus { Success, Cancelled, Failed };

// The player's games account on this device. Either request may go unanswered, so callers set their own time-outs.
class GamesSignIn {
public:
    virtual ~GamesSignIn() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;

    // A secret code with which Accounts can verify the signed-in player.
    virtual void RequestAccessCode(Reply<std::string> done) = 0;
};

} // namespace Platform
