#pragma once

#include "platform/DurableFile.h"
#include "platform/services/Accounts.h"
#include "platform/services/GamesSignIn.h"
#include "platform/services/local/StandIn.h"

namespace Platform {

// One games account, which signs in without asking.
class LocalSignIn final : public GamesSignIn, public StandIn {
public:
    explicit LocalSignIn(const StandInContext& context) : StandIn(context, "sign-in") {}

    // Whether this run gave the code out.
    bool Issued(const std::string& accessCode) const { return !accessCode.empty() && accessCode == m_AccessCode; }

    bool IsAuthenticated() const override { return !m_AccessCode.empty(); }
    void Authenticate(std::function<void(SignInStatus)> done) override;
    void RequestAccessCode(Reply<std::string> done) override;

private:
    std::string m_AccessCode;
};

// Keeps the current user, and the one tied to the games account, in "accounts.json".
class LocalAccounts final : public Accounts, public StandIn {
public:
    LocalAccounts(const StandInContext& context, const LocalSignIn& signIn);

    std::optional<CloudUser> CurrentUser() const override;
    void SignInAnonymously(Reply<CloudUser> done) override;
    void SignIn(const GamesCredential& credential, Reply<CloudUser> done) override;
    void Link(const GamesCredential& credential, Reply<CloudUser> done) override;
    void SignOut() override;

private:
    std::string Stored(std::string_view key) const;
    void Verify(const GamesCredential& credential) const;

    // An empty id makes a new user. Throws, and changes nothing, when the file cannot be written.
    CloudUser Become(std::string id, bool isLinked);

    const LocalSignIn& m_SignIn;
    DurableFile m_File;
    Value m_State;
};

} // namespace Platform
